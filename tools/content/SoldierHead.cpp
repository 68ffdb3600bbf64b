/*
 * Draws a soldier's head facing right, from a style that gives gear, colours, rank and whether the
 * mouth is covered. The face goes down first, then goggles and mouth guard, and the headgear last
 * so that it overlaps them. A full mask brings its own lens, so the separate goggles and guard are
 * skipped for it. Most coordinates are fixed and fitted to the skull, so moving the skull means
 * moving them too.
 */
#include "SoldierParts.h"
#include "SoldierStyles.h"

#include <cmath>

namespace content::soldier {

namespace {

// The skull and the domes follow this centre, but most other shapes use plain numbers that do not.
constexpr double kCx = 8, kCy = -112; // centre of the skull

void Goggles(cairo_t* cr, const HeadStyle& s) {
    // Strap around the head, then the frame and the glossy lens in front.
    cairo_move_to(cr, -56, -112);
    cairo_curve_to(cr, -20, -100, 20, -98, 40, -104);
    SetColour(cr, kInk);
    cairo_set_line_width(cr, 16);
    cairo_stroke(cr);
    // The frame covers the front end of the strap, so it has to come after it.
    RoundedRect(cr, 30, -124, 52, 34, 13);
    FillAndInk(cr, Hex(0x37474f), kLine);
    RoundedRect(cr, 36, -119, 42, 24, 9);
    // The shading range matches the lens, which runs from y = -119 to -95, so the full gradient
    // shows.
    SetShade(cr, s.lens, -119, -95, 0.45, 0.35);
    cairo_fill(cr);
    Gloss(cr, 50, -112, 12, 5, 0.8);
    // From rank 4 the lens also glows in its own colour.
    if (s.rank >= 4) Glow(cr, 60, -107, 34, s.lens.Alpha(0.45));
}

void MouthGuard(cairo_t* cr, const HeadStyle& s) {
    cairo_move_to(cr, 26, -88);
    cairo_curve_to(cr, 50, -92, 74, -90, 84, -84);
    cairo_curve_to(cr, 86, -66, 78, -52, 64, -44);
    cairo_curve_to(cr, 46, -40, 30, -46, 22, -56);
    cairo_close_path(cr);
    ShadeAndInk(cr, s.main.Darker(0.15), kLine);
    // Three slanted breathing slots are gathered in one path and inked together.
    for (int i = 0; i < 3; ++i) {
        cairo_move_to(cr, 52 + i * 9, -74);
        cairo_line_to(cr, 50 + i * 9, -56);
    }
    Ink(cr, 3.5);
}

void Face(cairo_t* cr, const HeadStyle& s) {
    // Neck under the jaw, skull, ear, nose, a mouth when not covered.
    const Point neck[] = {{6, -64}, {0, -24}};
    // The neck is drawn before the skull, whose lower edge at y = -46 hides the neck's upper end.
    Limb(cr, neck, 2, 40, s.skin.Darker(0.1), kLine);
    EllipsePath(cr, kCx, kCy, 64, 66);
    ShadeAndInk(cr, s.skin, kLine);
    // The nose sits exactly on the skull's right edge, 8 + 64 = 72, so half of it sticks out.
    EllipsePath(cr, 72, -92, 10, 11);
    ShadeAndInk(cr, s.skin, kLine * 0.8);
    EllipsePath(cr, -10, -100, 12, 17);
    ShadeAndInk(cr, s.skin.Darker(0.08), kLine * 0.8);
    if (!s.mask) {
        cairo_move_to(cr, 50, -66);
        cairo_curve_to(cr, 58, -60, 66, -62, 70, -68);
        Ink(cr, 4);
    }
}

// Angles grow clockwise on screen because y points down, so the arc from about pi to 2 pi passes
// over the top. Closing the path adds the straight lower edge. The centre lies 4 above the
// skull's, and the radius must exceed the skull's 64 to cover it.
void Dome(cairo_t* cr, double r, double from, double to) {
    cairo_new_path(cr);
    cairo_arc(cr, kCx, kCy - 4, r, from, to);
    cairo_close_path(cr);
}

void RankBars(cairo_t* cr, const HeadStyle& s) {
    // Shows one bar less than the rank: rank 4 gives bars at x = -30, -15 and 0. The offset
    // follows the curve of the headgear, with tops at y = -163.5, -166.5 and -166.5.
    for (int i = 0; i + 1 < s.rank; ++i) {
        RoundedRect(cr, -30 + i * 15, -168 + std::abs(i - 1.5) * 3, 10, 28, 3);
        FillAndInk(cr, s.accent, 3);
    }
}

void Headgear(cairo_t* cr, const HeadStyle& s) {
    switch (s.gear) {
    case Headgear::Helmet:
    case Headgear::Crest:
        if (s.gear == Headgear::Crest) {
            cairo_move_to(cr, -52, -150);
            for (int i = 0; i < 6; ++i) {
                // Spikes run from 1.12 pi to 1.77 pi around the dome's centre. Each goes out to 96
                // and drops back to 70 only 0.065 radians later, which gives a saw-tooth edge.
                const double a = M_PI * (1.12 + i * 0.13);
                const double x = kCx + std::cos(a) * 96, y = kCy - 4 + std::sin(a) * 96;
                cairo_line_to(cr, x, y);
                const double b = a + 0.065;
                cairo_line_to(cr, kCx + std::cos(b) * 70, kCy - 4 + std::sin(b) * 70);
            }
            cairo_line_to(cr, 50, -160);
            cairo_close_path(cr);
            ShadeAndInk(cr, s.accent, kLine);
        }
        // The dome's radius of 74 hides the crest's inner points at 70, so the crest must be drawn
        // first.
        Dome(cr, 74, M_PI * 0.98, M_PI * 2.02);
        ShadeAndInk(cr, s.main, kLine);
        RoundedRect(cr, -72, -132, 158, 18, 9);
        ShadeAndInk(cr, s.main.Darker(0.2), kLine);
        // The plain stripe is kept to rank 0 helmets and so never shares the space with rank bars,
        // which start at rank 2.
        if (s.rank == 0 && s.gear == Headgear::Helmet) {
            RoundedRect(cr, -60, -156, 130, 10, 5);
            FillAndInk(cr, s.accent, 3);
        }
        Gloss(cr, -5, -165, 36, 14, 0.5);
        break;
    case Headgear::Bandana:
        // The knot's tails hang behind the head and are drawn first, so the cloth covers where
        // they begin.
        cairo_move_to(cr, -62, -112);
        cairo_line_to(cr, -104, -88);
        cairo_line_to(cr, -88, -76);
        cairo_line_to(cr, -58, -98);
        cairo_close_path(cr);
        ShadeAndInk(cr, s.main.Darker(0.1), kLine);
        // Starting at 0.96 pi brings the cloth a little lower at the back than at the front.
        Dome(cr, 68, M_PI * 0.96, M_PI * 2.02);
        ShadeAndInk(cr, s.main, kLine);
        for (int i = 0; i < 6; ++i) {
            EllipsePath(cr, -36 + i * 18, -150 + (i % 2) * 16, 5, 5);
            SetColour(cr, s.accent);
            cairo_fill(cr);
        }
        break;
    case Headgear::CapBack:
        // The peak points left, away from the face, because the cap is worn backwards.
        cairo_move_to(cr, -50, -134);
        cairo_curve_to(cr, -80, -138, -110, -132, -118, -122);
        cairo_line_to(cr, -54, -118);
        cairo_close_path(cr);
        ShadeAndInk(cr, s.accent, kLine);
        Dome(cr, 70, M_PI * 0.98, M_PI * 2.02);
        ShadeAndInk(cr, s.main, kLine);
        EllipsePath(cr, kCx, -186, 9, 6);
        FillAndInk(cr, s.accent, 3);
        Gloss(cr, 0, -160, 30, 12, 0.45);
        break;
    case Headgear::FullMask:
        Dome(cr, 72, M_PI * 0.98, M_PI * 2.02);
        ShadeAndInk(cr, s.main, kLine);
        cairo_move_to(cr, 18, -150);
        cairo_curve_to(cr, 50, -150, 84, -140, 90, -118);
        cairo_curve_to(cr, 94, -86, 86, -58, 66, -42);
        cairo_curve_to(cr, 44, -34, 24, -42, 16, -60);
        cairo_close_path(cr);
        ShadeAndInk(cr, s.main.Darker(0.12), kLine);
        // Frame and lens are drawn here because the ordinary goggles are left out for this gear.
        RoundedRect(cr, 26, -134, 64, 42, 14);
        FillAndInk(cr, Hex(0x263238), kLine * 0.8);
        RoundedRect(cr, 31, -129, 55, 32, 10);
        SetShade(cr, s.lens, -129, -97, 0.45, 0.35);
        cairo_fill(cr);
        Gloss(cr, 48, -120, 14, 5, 0.8);
        if (s.rank >= 4) Glow(cr, 62, -112, 40, s.lens.Alpha(0.5));
        for (int i = 0; i < 4; ++i) {
            cairo_move_to(cr, 44 + i * 9, -78);
            cairo_line_to(cr, 42 + i * 9, -56);
        }
        Ink(cr, 3.5);
        break;
    case Headgear::Beanie:
        Dome(cr, 70, M_PI * 0.98, M_PI * 2.02);
        ShadeAndInk(cr, s.main, kLine);
        for (int i = 0; i < 7; ++i) {
            // The ribs' tops form an arch, from y = -170 in the middle to -161 at both ends.
            cairo_move_to(cr, -40 + i * 15, -170 + std::abs(i - 3) * 3);
            cairo_line_to(cr, -44 + i * 15, -138);
        }
        Ink(cr, 2.5, s.main.Darker(0.35));
        // The band starts at y = -140 and covers the lower ends of the ribs at -138.
        RoundedRect(cr, -66, -140, 150, 24, 10);
        ShadeAndInk(cr, s.main.Darker(0.12), kLine);
        EllipsePath(cr, kCx - 6, -188, 19, 17);
        ShadeAndInk(cr, s.accent, kLine);
        break;
    case Headgear::BoonieHat:
        // The brim comes first, so that the crown stands in front of its back edge.
        EllipsePath(cr, kCx, -124, 104, 17);
        ShadeAndInk(cr, s.main.Darker(0.1), kLine);
        cairo_move_to(cr, -50, -126);
        cairo_curve_to(cr, -50, -176, -30, -186, kCx, -186);
        cairo_curve_to(cr, 46, -186, 66, -176, 66, -126);
        cairo_close_path(cr);
        ShadeAndInk(cr, s.main, kLine);
        RoundedRect(cr, -50, -144, 116, 14, 5);
        FillAndInk(cr, s.accent, 3);
        break;
    }
    // Bars go on after the gear, whichever kind it is, or the dome would cover them.
    if (s.rank >= 2) RankBars(cr, s);
}

} // namespace

void DrawHead(cairo_t* cr, int style) {
    const HeadStyle& s = HeadStyleOf(style);
    Face(cr, s);
    // Gear is drawn after the goggles, so a helmet's rim overlaps the top of the frame.
    if (s.gear != Headgear::FullMask) {
        Goggles(cr, s);
        if (s.mask) MouthGuard(cr, s);
    }
    Headgear(cr, s);
}

} // namespace content::soldier
