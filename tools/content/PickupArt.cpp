// Pickup icons (also the HUD's power-up icons), the practice target and the trophy.
#include "Jobs.h"
#include "Scenery.h"

#include "gamedata/BaseTextures.h"

#include <cmath>
#include <string>

namespace content {

namespace {

// Draws square icons with cairo and registers them under the texture paths the game data names.
// Each drawing function takes the side s and places its shapes as fractions of it, with y growing
// downwards, while line widths stay fixed in pixels. Parts are painted back to front: a path is
// built, then handed to ShadeAndInk, Ink or a plain fill. AddPickupImages wraps the functions in
// callbacks bound to the size it registers.
constexpr double kLine = 5;

// Has to be drawn before the icon's own shapes, since the filled disc would cover them.
void Badge(cairo_t* cr, double s, const Rgb& colour) {
    EllipsePath(cr, s / 2, s / 2, s * 0.44, s * 0.44);
    ShadeAndInk(cr, colour, kLine);
    EllipsePath(cr, s / 2, s / 2, s * 0.36, s * 0.36);
    Ink(cr, 3, colour.Lighter(0.45));
}

void Magazine(cairo_t* cr, double s) {
    Badge(cr, s, Hex(0x455a64));
    RoundedRect(cr, s * 0.34, s * 0.2, s * 0.32, s * 0.6, 8);
    ShadeAndInk(cr, Hex(0x90a4ae), kLine);
    // Centres fall at 0.33, 0.48 and 0.63 of s. The step is smaller than the 0.18 diameter, so
    // each round overlaps the one above.
    for (int i = 0; i < 3; ++i) {
        EllipsePath(cr, s / 2, s * (0.33 + i * 0.15), s * 0.09, s * 0.09);
        ShadeAndInk(cr, Hex(0xffeb3b), 3);
    }
}

void Heart(cairo_t* cr, double s, const Rgb& colour) {
    // Starts and ends at the bottom tip. The right half mirrors the left about s / 2, so control
    // points move in pairs: 0.1 with 0.9, 0.12 with 0.88.
    cairo_move_to(cr, s / 2, s * 0.8);
    cairo_curve_to(cr, s * 0.1, s * 0.55, s * 0.12, s * 0.22, s * 0.33, s * 0.22);
    cairo_curve_to(cr, s * 0.43, s * 0.22, s * 0.48, s * 0.28, s / 2, s * 0.34);
    cairo_curve_to(cr, s * 0.52, s * 0.28, s * 0.57, s * 0.22, s * 0.67, s * 0.22);
    cairo_curve_to(cr, s * 0.88, s * 0.22, s * 0.9, s * 0.55, s / 2, s * 0.8);
    cairo_close_path(cr);
    ShadeAndInk(cr, colour, kLine);
    Gloss(cr, s * 0.34, s * 0.34, s * 0.08, s * 0.05, 0.8);
}

void Medkit(cairo_t* cr, double s) {
    RoundedRect(cr, s * 0.14, s * 0.24, s * 0.72, s * 0.56, 12);
    ShadeAndInk(cr, kWhite.Darker(0.04), kLine);
    // Both bars share one path and run in the same direction, so cairo's default winding rule
    // keeps the square where they cross filled.
    cairo_rectangle(cr, s * 0.44, s * 0.32, s * 0.12, s * 0.4);
    cairo_rectangle(cr, s * 0.3, s * 0.46, s * 0.4, s * 0.12);
    SetColour(cr, Hex(0xe53935));
    cairo_fill(cr);
    RoundedRect(cr, s * 0.38, s * 0.14, s * 0.24, s * 0.12, 5);
    Ink(cr, kLine);
}

void Bolt(cairo_t* cr, double s) {
    Badge(cr, s, Hex(0xff6f00));
    cairo_move_to(cr, s * 0.56, s * 0.14);
    cairo_line_to(cr, s * 0.3, s * 0.54);
    cairo_line_to(cr, s * 0.48, s * 0.54);
    cairo_line_to(cr, s * 0.42, s * 0.86);
    cairo_line_to(cr, s * 0.7, s * 0.44);
    cairo_line_to(cr, s * 0.52, s * 0.44);
    cairo_close_path(cr);
    ShadeAndInk(cr, Hex(0xffeb3b), kLine);
}

void Shield(cairo_t* cr, double s) {
    cairo_move_to(cr, s / 2, s * 0.1);
    cairo_curve_to(cr, s * 0.64, s * 0.18, s * 0.76, s * 0.2, s * 0.84, s * 0.2);
    cairo_curve_to(cr, s * 0.84, s * 0.56, s * 0.72, s * 0.78, s / 2, s * 0.9);
    cairo_curve_to(cr, s * 0.28, s * 0.78, s * 0.16, s * 0.56, s * 0.16, s * 0.2);
    cairo_curve_to(cr, s * 0.24, s * 0.2, s * 0.36, s * 0.18, s / 2, s * 0.1);
    cairo_close_path(cr);
    ShadeAndInk(cr, Hex(0x29b6f6), kLine);
    cairo_move_to(cr, s / 2, s * 0.2);
    cairo_line_to(cr, s / 2, s * 0.8);
    Ink(cr, 4, Hex(0xe1f5fe));
    Gloss(cr, s * 0.36, s * 0.32, s * 0.1, s * 0.14, 0.6);
}

void TripleShot(cairo_t* cr, double s) {
    Badge(cr, s, Hex(0x7b1fa2));
    const Rgb colours[3] = {Hex(0xff5252), Hex(0xffeb3b), Hex(0x69f0ae)};
    for (int i = 0; i < 3; ++i) {
        // Minus pi / 2 points up, and the balls fan 0.5 radians to each side. For i = 0 the centre
        // is about (0.40 s, 0.42 s), for i = 1 it is (0.5 s, 0.4 s).
        const double a = (i - 1) * 0.5 - M_PI / 2;
        const double x = s / 2 + std::cos(a) * s * 0.2, y = s * 0.6 + std::sin(a) * s * 0.2;
        EllipsePath(cr, x, y, s * 0.1, s * 0.1);
        ShadeAndInk(cr, colours[i], 3.5);
        Gloss(cr, x - s * 0.03, y - s * 0.03, s * 0.03, s * 0.02, 0.9);
    }
}

void Freeze(cairo_t* cr, double s) {
    Badge(cr, s, Hex(0x0288d1));
    // All dark strokes go down before the pale ones, so no dark edge cuts through the star's
    // centre. Widths 11 and 6 leave a 2.5 pixel rim on each side.
    for (int i = 0; i < 3; ++i) {
        const double a = i * M_PI / 3;
        cairo_move_to(cr, s / 2 - std::cos(a) * s * 0.3, s / 2 - std::sin(a) * s * 0.3);
        cairo_line_to(cr, s / 2 + std::cos(a) * s * 0.3, s / 2 + std::sin(a) * s * 0.3);
    }
    Ink(cr, 11);
    for (int i = 0; i < 3; ++i) {
        const double a = i * M_PI / 3;
        cairo_move_to(cr, s / 2 - std::cos(a) * s * 0.3, s / 2 - std::sin(a) * s * 0.3);
        cairo_line_to(cr, s / 2 + std::cos(a) * s * 0.3, s / 2 + std::sin(a) * s * 0.3);
    }
    Ink(cr, 6, Hex(0xe1f5fe));
}

void Hourglass(cairo_t* cr, double s) {
    Badge(cr, s, Hex(0x1a237e));
    cairo_move_to(cr, s * 0.32, s * 0.22);
    cairo_line_to(cr, s * 0.68, s * 0.22);
    cairo_curve_to(cr, s * 0.68, s * 0.4, s * 0.54, s * 0.46, s * 0.54, s * 0.5);
    cairo_curve_to(cr, s * 0.54, s * 0.54, s * 0.68, s * 0.6, s * 0.68, s * 0.78);
    cairo_line_to(cr, s * 0.32, s * 0.78);
    cairo_curve_to(cr, s * 0.32, s * 0.6, s * 0.46, s * 0.54, s * 0.46, s * 0.5);
    cairo_curve_to(cr, s * 0.46, s * 0.46, s * 0.32, s * 0.4, s * 0.32, s * 0.22);
    cairo_close_path(cr);
    ShadeAndInk(cr, Hex(0xb3e5fc), kLine);
    cairo_move_to(cr, s * 0.38, s * 0.74);
    cairo_line_to(cr, s * 0.62, s * 0.74);
    cairo_line_to(cr, s * 0.5, s * 0.6);
    cairo_close_path(cr);
    SetColour(cr, Hex(0x40c4ff));
    cairo_fill(cr);
}

void Trophy(cairo_t* cr, double s) {
    cairo_move_to(cr, s * 0.26, s * 0.14);
    cairo_line_to(cr, s * 0.74, s * 0.14);
    cairo_curve_to(cr, s * 0.74, s * 0.44, s * 0.62, s * 0.56, s * 0.54, s * 0.58);
    cairo_line_to(cr, s * 0.54, s * 0.72);
    cairo_line_to(cr, s * 0.46, s * 0.72);
    cairo_line_to(cr, s * 0.46, s * 0.58);
    cairo_curve_to(cr, s * 0.38, s * 0.56, s * 0.26, s * 0.44, s * 0.26, s * 0.14);
    cairo_close_path(cr);
    ShadeAndInk(cr, Hex(0xffca28), kLine);
    // Comes after the cup, so the inner part of each ring lies over its side. Widths 14 and 6
    // leave 4 pixels of ink on both edges. cairo_arc adds a line from any current point, so each
    // arc needs an empty path.
    for (int side : {-1, 1}) {
        cairo_arc(cr, s / 2 + side * s * 0.27, s * 0.28, s * 0.09, 0, 2 * M_PI);
        Ink(cr, 14);
        cairo_arc(cr, s / 2 + side * s * 0.27, s * 0.28, s * 0.09, 0, 2 * M_PI);
        Ink(cr, 6, Hex(0xffca28));
    }
    RoundedRect(cr, s * 0.32, s * 0.72, s * 0.36, s * 0.16, 6);
    ShadeAndInk(cr, Hex(0x6d4c41), kLine);
    Splash(cr, s * 0.5, s * 0.3, s * 0.08, 3, Hex(0xe53935), 0);
    Gloss(cr, s * 0.36, s * 0.24, s * 0.04, s * 0.1, 0.8);
}

} // namespace

void AddPickupImages(Catalogue& cat) {
    // icons[i] is registered under kGoodieTextures[i].path, so the two lists must keep the same
    // order. Heart needs a wrapper because it also takes a colour.
    const std::function<void(cairo_t*, double)> icons[8] = {
        Magazine, [](cairo_t* cr, double s) { Heart(cr, s, Hex(0xe53935)); },
        Medkit,   Bolt,
        Shield,   TripleShot,
        Freeze,   Hourglass};
    for (int i = 0; i < 8; ++i) {
        // The callback captures this copy, so it does not depend on the local array after this
        // function returns.
        auto icon = icons[i];
        cat.AddBillboard(std::string(gamedata::kGoodieTextures[i].path), 128, 128,
                         [icon](cairo_t* cr) { icon(cr, 128); });
    }
    cat.AddBillboard(std::string(gamedata::kDummyTextures[0].path), 256, 256,
                     [](cairo_t* cr) { PracticeTarget(cr, 256); });
    cat.Add("gfx/puchar.dds", 256, 256, [](cairo_t* cr) { Trophy(cr, 256); });
}

} // namespace content
