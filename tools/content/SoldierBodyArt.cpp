/*
 * Draws the soldier's torso and the arms that hold the gun, in colours taken from a style looked
 * up by number. The standing pose splits into two images, torso and arms, while the crouching arms
 * image also contains a hunched body. Coordinates are fixed numbers around the origin set by the
 * caller, with the soldier facing right. Layers are painted from the far side to the near side, so
 * the order of calls matters.
 */
#include "SoldierParts.h"
#include "SoldierStyles.h"

#include <cmath>

namespace content::soldier {

namespace {

// Upright torso: collar just under the jaw, hips where the belt of the legs image sits.
void TorsoShape(cairo_t* cr) {
    // Only the path is built here. The caller uses the same outline to fill, to clip and to ink.
    cairo_move_to(cr, -30, -34);
    cairo_curve_to(cr, 0, -44, 34, -34, 44, -14);
    cairo_curve_to(cr, 54, 20, 48, 66, 40, 102);
    cairo_line_to(cr, -40, 104);
    cairo_curve_to(cr, -50, 60, -58, 10, -46, -20);
    cairo_close_path(cr);
}

// All stripes go into one path that is stroked twice, wide in ink and then narrower in colour. The
// rim is (0.3 - 0.17) / 2 = 0.065 of size on both sides.
void Chevrons(cairo_t* cr, const Rgb& colour, int count, double x, double y, double size) {
    for (int i = 0; i < count; ++i) {
        const double yy = y + i * size * 0.55;
        cairo_move_to(cr, x - size / 2, yy);
        cairo_line_to(cr, x, yy + size * 0.35);
        cairo_line_to(cr, x + size / 2, yy);
    }
    SetColour(cr, kInk);
    cairo_set_line_width(cr, size * 0.3);
    // Mitred joins keep the points of the stripes sharp.
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
    cairo_stroke_preserve(cr);
    SetColour(cr, colour);
    cairo_set_line_width(cr, size * 0.17);
    cairo_stroke(cr);
}

void Torso(cairo_t* cr, const TorsoStyle& s) {
    TorsoShape(cr);
    ShadeAndInk(cr, s.shirt, kLine);
    // Vest panel over the shirt, clipped to the body.
    cairo_save(cr);
    TorsoShape(cr);
    cairo_clip(cr);
    // The vest runs past the body on purpose, and the clip trims it to the torso's outline.
    cairo_move_to(cr, -20, -40);
    cairo_curve_to(cr, 10, -20, 20, 10, 70, 10);
    cairo_line_to(cr, 70, 110);
    cairo_line_to(cr, -60, 110);
    cairo_line_to(cr, -60, -40);
    cairo_close_path(cr);
    ShadeAndInk(cr, s.vest, kLine * 0.8);
    for (int i = 0; i < 2; ++i) {
        RoundedRect(cr, -2 + i * 24, 40, 20, 26, 5);
        ShadeAndInk(cr, s.vest.Lighter(0.12), 3.5);
    }
    // Rank 0 wears a paint splash in the colour of its paintballs, and higher ranks show one
    // chevron per rank.
    if (s.rank == 0) {
        Splash(cr, -22, 4, 14, 17 + uint32_t(s.balls.r * 100), s.balls, 0);
    } else {
        Chevrons(cr, s.trim, s.rank, -22, -4, 22);
    }
    cairo_restore(cr);
    // The vest has painted over the inner half of the body's outline, so it is inked once more
    // after the clip is gone.
    TorsoShape(cr);
    Ink(cr, kLine);
    // Collar.
    cairo_move_to(cr, -34, -30);
    cairo_curve_to(cr, -10, -14, 20, -16, 42, -26);
    Ink(cr, 9, s.trim.Darker(0.2));
    // A 4-unit line over the 9-unit one leaves a darker border of 2.5 on both edges of the collar.
    cairo_move_to(cr, -34, -30);
    cairo_curve_to(cr, -10, -14, 20, -16, 42, -26);
    Ink(cr, 4, s.trim);
}

// Paintball marker along the x axis, stock against the shoulder at the origin.
void Gun(cairo_t* cr, const TorsoStyle& s) {
    // Pieces are layered so that later ones hide the joints. The barrel starts at x = 150, and the
    // body, drawn after it, covers it up to 162.
    const Rgb metal = s.gun, trim = s.gunTrim;
    // Air tank as the stock.
    CapsulePath(cr, -22, 8, 44, 8, 30);
    ShadeAndInk(cr, Hex(0xb0bec5), kLine);
    RoundedRect(cr, 20, -5, 8, 26, 2);
    FillAndInk(cr, trim, 3);
    // Grip and trigger guard.
    cairo_move_to(cr, 70, 10);
    cairo_line_to(cr, 94, 10);
    cairo_line_to(cr, 86, 50);
    cairo_line_to(cr, 64, 48);
    cairo_close_path(cr);
    ShadeAndInk(cr, metal.Darker(0.2), kLine);
    cairo_move_to(cr, 96, 12);
    cairo_curve_to(cr, 100, 36, 118, 36, 120, 12);
    Ink(cr, 5);
    // Fore grip.
    RoundedRect(cr, 150, 6, 22, 34, 8);
    ShadeAndInk(cr, metal.Darker(0.15), kLine);
    // Barrel and muzzle.
    RoundedRect(cr, 150, -8, 178, 17, 6);
    ShadeAndInk(cr, metal.Lighter(0.15), kLine);
    RoundedRect(cr, 316, -11, 18, 23, 4);
    ShadeAndInk(cr, trim, kLine * 0.8);
    for (int i = 0; i < 5; ++i) {
        cairo_arc(cr, 200 + i * 22, 0, 2.6, 0, 2 * M_PI);
        SetColour(cr, kInk);
        cairo_fill(cr);
    }
    // Body.
    RoundedRect(cr, 38, -18, 124, 34, 12);
    ShadeAndInk(cr, metal, kLine);
    RoundedRect(cr, 46, -10, 100, 8, 4);
    FillAndInk(cr, trim, 3);
    // Hopper with paintballs showing through.
    RoundedRect(cr, 92, -30, 22, 16, 4);
    ShadeAndInk(cr, metal.Darker(0.1), kLine);
    // The hopper's lower end at y = -25 covers the top of its neck at -30.
    EllipsePath(cr, 104, -52, 38, 27);
    ShadeAndInk(cr, Hex(0x90a4ae).Alpha(1), kLine);
    cairo_save(cr);
    // The clip is a smaller ellipse inside the hopper, so the paintballs cannot cover its rim.
    EllipsePath(cr, 104, -52, 30, 20);
    cairo_clip(cr);
    for (int i = 0; i < 5; ++i) {
        EllipsePath(cr, 84 + i * 11, -46 + (i % 2) * 9, 8, 8);
        ShadeAndInk(cr, s.balls, 2);
    }
    cairo_restore(cr);
    Gloss(cr, 94, -64, 16, 7, 0.7);
}

// Near and far arm holding the gun; the near shoulder is at the origin.
void ArmsWithGun(cairo_t* cr, const TorsoStyle& s) {
    // The far sleeve is darker to set it behind the near one.
    const Rgb sleeveFar = s.shirt.Darker(0.25);
    const Point far[] = {{24, -8}, {78, 40}, {158, 14}};
    Limb(cr, far, 3, 32, sleeveFar, kLine);
    EllipsePath(cr, 160, 16, 18, 15);
    ShadeAndInk(cr, s.glove, kLine);
    // The gun goes between the arms: over the far hand at its fore grip, under the near hand at
    // its grip. Moving either grip means moving the matching hand.
    Gun(cr, s);
    const Point near[] = {{0, 0}, {34, 58}, {78, 20}};
    Limb(cr, near, 3, 38, s.shirt, kLine);
    EllipsePath(cr, 0, -2, 28, 26); // shoulder pad
    ShadeAndInk(cr, s.vest, kLine);
    // The shoulder pad has room for three chevrons, so higher ranks are capped here though not on
    // the chest.
    if (s.rank > 0) Chevrons(cr, s.trim, std::min(s.rank, 3), 0, -12, 20);
    EllipsePath(cr, 82, 22, 20, 17);
    ShadeAndInk(cr, s.glove, kLine);
    Gloss(cr, 78, 16, 8, 4, 0.4);
}

// A low, wide body for the crouch, placed in the same coordinates as the crouching legs.
void HunchedTorso(cairo_t* cr, const TorsoStyle& s) {
    cairo_move_to(cr, -70, 172);
    cairo_curve_to(cr, -60, 128, -20, 112, 20, 118);
    cairo_curve_to(cr, 58, 124, 80, 150, 76, 178);
    cairo_curve_to(cr, 70, 206, 40, 222, 0, 226);
    cairo_line_to(cr, -62, 224);
    cairo_close_path(cr);
    ShadeAndInk(cr, s.vest, kLine);
    cairo_move_to(cr, -64, 176);
    cairo_curve_to(cr, -50, 140, -10, 128, 20, 132);
    Ink(cr, 10, s.shirt);
}

} // namespace

void DrawTorso(cairo_t* cr, int style) {
    Torso(cr, TorsoStyleOf(style));
}

void DrawArms(cairo_t* cr, int style, bool duck) {
    const TorsoStyle& s = TorsoStyleOf(style);
    if (!duck) {
        ArmsWithGun(cr, s);
        return;
    }
    // Crouched behind the gun: the torso is not drawn in this pose, so the arms image carries it.
    HunchedTorso(cr, s);
    cairo_save(cr);
    // The shoulder moves to (26, 200) before scaling, so the offset itself is not shrunk. The
    // muzzle end at x = 334 lands at 26 + 334 * 0.86 = 313.
    cairo_translate(cr, 26, 200);
    cairo_scale(cr, 0.86, 0.86);
    ArmsWithGun(cr, s);
    cairo_restore(cr);
}

} // namespace content::soldier
