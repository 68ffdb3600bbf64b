// Menu backdrops, buttons, the selection bar, the loading spinner and the cursors.
#include "Jobs.h"
#include "Scenery.h"

#include <cmath>
#include <string>

namespace content {

namespace {

constexpr double kLine = 4;

// Blot sizes follow the height alone, so a wider picture gets blots of the same size. The argument
// of Int must match the number of entries in kPaint.
void Splatters(cairo_t* cr, double w, double h, uint32_t seed, int count, double alpha) {
    static const Rgb kPaint[] = {Hex(0xff1744), Hex(0x00e676), Hex(0x2979ff),
                                 Hex(0xffea00), Hex(0x00e5ff), Hex(0xd500f9)};
    Rng rng(seed);
    for (int i = 0; i < count; ++i) {
        const Rgb c = kPaint[rng.Int(6)].Alpha(alpha);
        Splash(cr, rng.Range(0, w), rng.Range(0, h), rng.Range(0.03, 0.09) * h, rng.Next(), c, 0);
    }
}

void Backdrop(cairo_t* cr, double w, double h, const Rgb& top, const Rgb& bottom, uint32_t seed) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, h);
    cairo_pattern_add_color_stop_rgb(p, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(p, 1, bottom.r, bottom.g, bottom.b);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    cairo_pattern_destroy(p);
    // The count grows with the aspect ratio to keep the density even: 2560 by 1024 gives 26 * 2.5
    // = 65 blots.
    Splatters(cr, w, h, seed, static_cast<int>(26 * w / h), 0.55);
}

void MainMenuPicture(cairo_t* cr, int w, int h) {
    SkyGradient(cr, w, h, gamedata::Sky::Dusk);
    Sun(cr, w * 0.5, h * 0.5, h * 0.08, Hex(0xff8a65));
    Hills(cr, w, h, h * 0.62, h * 0.05, Hex(0x5c4d7d), 3, 0);
    Hills(cr, w, h, h * 0.72, h * 0.04, Hex(0x3f6b3a), 4, 4);
    // Trees across the whole width, as every screen shape shows some of them.
    const int trees = static_cast<int>(7 * w / h / 1.25);
    // w and h are integers, so the tree count is truncated twice: 7 * 2560 / 1024 gives 17, and 17
    // / 1.25 = 13.6 gives 13. Dividing by trees - 1 puts the first tree at 5% and the last at 95%
    // of the width, and needs at least two trees.
    for (int i = 0; i < trees; ++i)
        Tree(cr, w * (0.05 + i * 0.9 / (trees - 1)), h * (0.74 + (i % 2) * 0.03), h * 0.22,
             i % 3 ? TreeKind::Pine : TreeKind::Leafy, uint32_t(i), 4);
    Hills(cr, w, h, h * 0.86, h * 0.02, Hex(0x2e4d2a), 5, 4);
    // A few paint hits on the foreground, away from the logo and the buttons: in the corners of the middle
    // 5:4, which every screen shape shows.
    const Rgb paints[] = {Hex(0xff1744), Hex(0x2979ff), Hex(0xffea00), Hex(0x00e676)};
    // At 2560 by 1024 the middle part is 1280 wide and starts at x = 640. The four hits land near
    // x = 717, 845, 1715 and 1843, two on either side.
    const double middle = h * 1.25;
    for (int i = 0; i < 4; ++i)
        Splash(cr, (w - middle) / 2 + middle * (i < 2 ? 0.06 + i * 0.1 : 0.84 + (i - 2) * 0.1),
               h * (0.9 + (i % 2) * 0.05), middle * 0.045, uint32_t(40 + i), paints[i], 3);
}

// The body is inset by 3 and its outline reaches 2 beyond the path, so the line is not cut at the
// image edge. Hovering changes the base colour, outline and gloss, and adds a paint blot at both
// ends.
void Button(cairo_t* cr, double w, double h, bool dark, bool hover) {
    const Rgb base = dark ? (hover ? Hex(0x37474f) : Hex(0x1c2429)) : (hover ? Hex(0xffb300) : Hex(0x546e7a));
    RoundedRect(cr, 3, 3, w - 6, h - 6, h * 0.35);
    SetShade(cr, base.Alpha(dark ? 0.85 : 0.95), 3, h - 3, 0.25, 0.3);
    // Keeps the path, as the outline below strokes the same shape.
    cairo_fill_preserve(cr);
    Ink(cr, kLine, hover ? Hex(0xfff176) : kInk);
    Gloss(cr, w / 2, h * 0.3, w * 0.45, h * 0.16, hover ? 0.35 : 0.18);
    if (hover) {
        Splash(cr, h * 0.6, h / 2, h * 0.22, 8, Hex(0xff1744), 0);
        Splash(cr, w - h * 0.6, h / 2, h * 0.22, 9, Hex(0x2979ff), 0);
    }
}

// A white bar whose opacity fades out at both ends. At a width of 512 it holds its full 0.8 from
// about x = 102 to x = 410.
void SelectBar(cairo_t* cr, double w, double h) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, w, 0);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0);
    cairo_pattern_add_color_stop_rgba(p, 0.2, 1, 1, 1, 0.8);
    cairo_pattern_add_color_stop_rgba(p, 0.8, 1, 1, 1, 0.8);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0);
    RoundedRect(cr, 0, 4, w, h - 8, h * 0.3);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

enum class Glyph { Right, Left, Ok, Del };

// Draws the disc, then the symbol, then a gloss over both. Sizes are fractions of s except the
// disc's outline, the hover rim and the arrow's outline, which have fixed widths.
void RoundButton(cairo_t* cr, double s, Glyph g, bool hover) {
    const Rgb base = g == Glyph::Ok ? Hex(0x43a047) : g == Glyph::Del ? Hex(0xe53935) : Hex(0x1e88e5);
    EllipsePath(cr, s / 2, s / 2, s * 0.44, s * 0.44);
    ShadeAndInk(cr, hover ? base.Lighter(0.3) : base, kLine);
    if (hover) {
        // ShadeAndInk has used up the disc's path, so the rim needs it again. At width 3 it leaves
        // half a unit of the 4-wide ink visible on both sides.
        EllipsePath(cr, s / 2, s / 2, s * 0.44, s * 0.44);
        Ink(cr, 3, Hex(0xfff176));
    }
    cairo_new_path(cr);
    switch (g) {
    case Glyph::Right:
    case Glyph::Left: {
        // The sign of d mirrors one arrow about the middle. With s = 64 the right arrow has its
        // base at x = 23 and its tip at 44.8; the left one has them at 41 and 19.2.
        const double d = g == Glyph::Right ? 1 : -1;
        cairo_move_to(cr, s / 2 - d * s * 0.14, s * 0.28);
        cairo_line_to(cr, s / 2 + d * s * 0.2, s / 2);
        cairo_line_to(cr, s / 2 - d * s * 0.14, s * 0.72);
        cairo_close_path(cr);
        FillAndInk(cr, kWhite, 3);
        break;
    }
    case Glyph::Ok:
        cairo_move_to(cr, s * 0.28, s * 0.5);
        cairo_line_to(cr, s * 0.44, s * 0.66);
        cairo_line_to(cr, s * 0.72, s * 0.34);
        // Ink strokes and clears the path, so the tick is traced twice: a wide dark line, then a
        // narrower white one. The difference leaves a dark border of 0.035 s, about 2.2 units at s
        // = 64.
        Ink(cr, s * 0.16);
        cairo_move_to(cr, s * 0.28, s * 0.5);
        cairo_line_to(cr, s * 0.44, s * 0.66);
        cairo_line_to(cr, s * 0.72, s * 0.34);
        Ink(cr, s * 0.09, kWhite);
        break;
    case Glyph::Del:
        // Both arms go into one path per pass, so all the dark lies beneath all the white and no
        // dark edge cuts through the crossing.
        for (int pass = 0; pass < 2; ++pass) {
            cairo_move_to(cr, s * 0.32, s * 0.32);
            cairo_line_to(cr, s * 0.68, s * 0.68);
            cairo_move_to(cr, s * 0.68, s * 0.32);
            cairo_line_to(cr, s * 0.32, s * 0.68);
            if (pass == 0)
                Ink(cr, s * 0.16);
            else
                Ink(cr, s * 0.09, kWhite);
        }
        break;
    }
    Gloss(cr, s * 0.4, s * 0.3, s * 0.2, s * 0.1, 0.5);
}

// A ring's dot count grows with its radius, which keeps the spacing along the rings even: at s =
// 512, ring 1 has 8 dots at radius 16 and ring 15 has 120 at radius 240, both about 12.6 apart.
// The largest dots are 11.5 across, so they stay separate.
void RadialDots(cairo_t* cr, double s) {
    const double c = s / 2;
    for (int ring = 1; ring < 16; ++ring) {
        const int n = ring * 8;
        for (int i = 0; i < n; ++i) {
            const double a = 2 * M_PI * i / n + ring * 0.1, r = ring * s / 32;
            EllipsePath(cr, c + std::cos(a) * r, c + std::sin(a) * r, 2 + ring * 0.25, 2 + ring * 0.25);
        }
    }
    // The dots were collected as separate subpaths, so one fill paints them all.
    SetColour(cr, kWhite);
    cairo_fill(cr);
}

// One phase step turns the six balls by 30 degrees, half the 60 between neighbours. Phase 1
// therefore puts them in the gaps of phase 0, and showing the two pictures in turn looks like
// rotation.
void Spinner(cairo_t* cr, double s, int phase) {
    static const Rgb kPaint[] = {Hex(0xff1744), Hex(0xffea00), Hex(0x00e676),
                                 Hex(0x2979ff), Hex(0xd500f9), Hex(0x00e5ff)};
    for (int i = 0; i < 6; ++i) {
        const double a = i * M_PI / 3 + phase * M_PI / 6, r = s * 0.3;
        const double x = s / 2 + std::cos(a) * r, y = s / 2 + std::sin(a) * r;
        EllipsePath(cr, x, y, s * 0.1, s * 0.1);
        ShadeAndInk(cr, kPaint[i], 4);
        Gloss(cr, x - s * 0.03, y - s * 0.03, s * 0.03, s * 0.02, 0.9);
    }
}

void AimCursor(cairo_t* cr, double s) {
    const double c = s / 2;
    // The whole sight is traced once for the dark underlay and once for the white line, so no dark
    // edge crosses the white where ring and ticks meet. The ticks run from 0.16 s to 0.44 s,
    // through the ring at 0.3 s, and leave the middle open.
    for (int pass = 0; pass < 2; ++pass) {
        cairo_new_path(cr);
        cairo_arc(cr, c, c, s * 0.3, 0, 2 * M_PI);
        for (int i = 0; i < 4; ++i) {
            const double a = i * M_PI / 2;
            cairo_move_to(cr, c + std::cos(a) * s * 0.16, c + std::sin(a) * s * 0.16);
            cairo_line_to(cr, c + std::cos(a) * s * 0.44, c + std::sin(a) * s * 0.44);
        }
        if (pass == 0)
            Ink(cr, s * 0.09);
        else
            Ink(cr, s * 0.045, kWhite);
    }
    EllipsePath(cr, c, c, s * 0.04, s * 0.04);
    FillAndInk(cr, kWhite, 2);
}

void Pointer(cairo_t* cr, double s) {
    // A four-pointed star: the briefing spins and pulses it over the level's place on the map.
    const double c = s / 2;
    cairo_move_to(cr, c, s * 0.04);
    for (int i = 1; i <= 8; ++i) {
        // Even steps are the long points and odd ones the notches between them. Step 8 comes back
        // to the top, where the path began.
        const double a = -M_PI / 2 + i * M_PI / 4, r = i % 2 ? s * 0.16 : s * 0.46;
        cairo_line_to(cr, c + std::cos(a) * r, c + std::sin(a) * r);
    }
    cairo_close_path(cr);
    FillAndInk(cr, kWhite, s * 0.04);
    EllipsePath(cr, c, c, s * 0.08, s * 0.08);
    FillAndInk(cr, Hex(0xdddddd), s * 0.03);
}

// The menus draw the pointer centred on the mouse, so its tip sits at the image centre.
void Arrow(cairo_t* cr, double s) {
    cairo_save(cr);
    cairo_translate(cr, s / 2, s / 2);
    cairo_scale(cr, s * 0.55, s * 0.55);
    // Moves the tip, at (0.12, 0.08) in the arrow's own units, onto the origin, which the first
    // translate has put at the image centre. Changing the tip's coordinates means changing this
    // offset too.
    cairo_translate(cr, -0.12, -0.08);
    cairo_move_to(cr, 0.12, 0.08);
    cairo_line_to(cr, 0.8, 0.5);
    cairo_line_to(cr, 0.48, 0.56);
    cairo_line_to(cr, 0.64, 0.86);
    cairo_line_to(cr, 0.52, 0.92);
    cairo_line_to(cr, 0.36, 0.62);
    cairo_line_to(cr, 0.14, 0.82);
    cairo_close_path(cr);
    // The path keeps its place when the scale is undone. Restoring before the outline is drawn
    // keeps the line width in canvas units instead of multiplying it by s * 0.55.
    cairo_restore(cr);
    ShadeAndInk(cr, Hex(0xffea00), s * 0.04);
    Splash(cr, s * 0.6, s * 0.62, s * 0.04, 4, Hex(0xff1744), 0);
}

} // namespace

// Sizes appear twice, once for the catalogue and once for the painter, and the two must be changed
// together.
void AddMenuImages(Catalogue& cat, const Texts&) {
    cat.Add("gfx/radial_dot.dds", 512, 512, [](cairo_t* cr) { RadialDots(cr, 512); });
    // Backdrops as wide as the widest screens (21:9 and beyond, 2.5:1): narrower ones show their middle.
    cat.Add("gfx/menu/test.jpg", 2560, 1024,
            [](cairo_t* cr) { Backdrop(cr, 2560, 1024, Hex(0x1a2a3a), Hex(0x0b1118), 23); });
    cat.Add("gfx/menu/mainmenu_.jpg", 2560, 1024, [](cairo_t* cr) { MainMenuPicture(cr, 2560, 1024); });
    cat.Add("gfx/menu/cd1.dds", 256, 256, [](cairo_t* cr) { Spinner(cr, 256, 0); });
    cat.Add("gfx/menu/cd2.dds", 256, 256, [](cairo_t* cr) { Spinner(cr, 256, 1); });
    for (int hover = 0; hover < 2; ++hover) {
        // The shape the menus draw them in (512 x 56 reference pixels), so nothing stretches them.
        cat.Add("gfx/menu/menubutton" + std::to_string(hover) + "_.dds", 512, 56,
                [hover](cairo_t* cr) { Button(cr, 512, 56, false, hover); });
        // The dark variant's name lacks the underscore that ends the light one's.
        cat.Add("gfx/menu/menubutton" + std::to_string(hover) + ".dds", 512, 56,
                [hover](cairo_t* cr) { Button(cr, 512, 56, true, hover); });
        const std::pair<const char*, Glyph> glyphs[] = {
            {"right", Glyph::Right}, {"left", Glyph::Left}, {"ok", Glyph::Ok}, {"del", Glyph::Del}};
        for (const auto& [name, g] : glyphs) {
            // Lambdas cannot capture a structured binding before C++20, so the glyph is copied
            // into a plain variable first.
            const Glyph glyph = g;
            cat.Add(std::string("gfx/menu/btn_") + name + std::to_string(hover) + ".dds", 64, 64,
                    [glyph, hover](cairo_t* cr) { RoundButton(cr, 64, glyph, hover); });
        }
    }
    cat.Add("gfx/menu/menu_select_.dds", 512, 56, [](cairo_t* cr) { SelectBar(cr, 512, 56); });
    cat.Add("gfx/cursor.dds", 128, 128, [](cairo_t* cr) { AimCursor(cr, 128); });
    cat.Add("gfx/cursor_pointer.dds", 128, 128, [](cairo_t* cr) { Pointer(cr, 128); });
    cat.Add("gfx/cursor_arrow.dds", 128, 128, [](cairo_t* cr) { Arrow(cr, 128); });
}

} // namespace content
