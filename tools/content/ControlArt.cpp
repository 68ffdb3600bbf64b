// The pictures the hint cards show the player's own controls with: a blank key cap, the mouse and the pad
// glyphs of both looks.
#include "Jobs.h"
#include "PadGlyphArt.h"

#include "gamedata/ControlPictures.h"

#include <cmath>
#include <string>

namespace content {

namespace {

constexpr int kSide = 128;
const Rgb kLit = Hex(0xff5252);

// Outlined on every side with the face raised over a deeper front edge. Only vertical shading and shapes
// whose rounding stays inside the ends, so every column of the middle band is the same.
void KeyCap(cairo_t* cr) {
    const double s = kSide, m = 5;
    RoundedRect(cr, m, m, s - 2 * m, s - 2 * m, 24);
    SetShade(cr, Hex(0x90a4ae), m, s - m, 0.1, 0.35);
    cairo_fill_preserve(cr);
    Ink(cr, 5);
    // The face's middle is where the game writes the name.
    const double faceTop = m + 6, faceBottom = 2 * gamedata::kKeyCapFaceMiddle * s - faceTop;
    RoundedRect(cr, m + 10, faceTop, s - 2 * m - 20, faceBottom - faceTop, 16);
    SetShade(cr, Hex(0xf5f7f8), faceTop, faceBottom, 0.4, 0.08);
    cairo_fill_preserve(cr);
    Ink(cr, 2, Hex(0x78909c));
    RoundedRect(cr, m + 18, faceTop + 5, s - 2 * m - 36, 7, 3.5);
    SetColour(cr, kWhite.Alpha(0.7));
    cairo_fill(cr);
}

// button: 0 none (with arrows: moved to aim), 1 left, 2 right, 3 middle lit.
void Mouse(cairo_t* cr, int button) {
    const double s = kSide;
    const bool aim = button == 0;
    const double w = aim ? 56 : 72, h = aim ? 90 : 118, cx = s / 2, top = aim ? 28 : 5;
    const double split = top + h * 0.42;
    const auto body = [&] { RoundedRect(cr, cx - w / 2, top, w, h, w / 2); };
    body();
    SetShade(cr, Hex(0xeceff1), top, top + h);
    cairo_fill(cr);
    if (button == 1 || button == 2) {
        cairo_save(cr);
        body();
        cairo_clip(cr);
        cairo_rectangle(cr, button == 1 ? cx - w / 2 : cx, top, w / 2, split - top);
        SetShade(cr, kLit, top, split);
        cairo_fill(cr);
        cairo_restore(cr);
    }
    cairo_move_to(cr, cx, top);
    cairo_line_to(cr, cx, split);
    cairo_move_to(cr, cx - w / 2, split);
    cairo_line_to(cr, cx + w / 2, split);
    Ink(cr, 3);
    RoundedRect(cr, cx - w * 0.09, top + h * 0.12, w * 0.18, h * 0.2, w * 0.09);
    FillAndInk(cr, button == 3 ? kLit : Hex(0x78909c), 3);
    body();
    Ink(cr, 5);
    Gloss(cr, cx - w * 0.18, top + h * 0.62, w * 0.1, h * 0.14, 0.5);
    if (!aim) return;
    // The four ways the mouse moves the aim.
    const double arrows[][3] = {{cx, 13, -90}, {cx - 47, top + h / 2, 180}, {cx + 47, top + h / 2, 0}};
    for (const auto& a : arrows) {
        cairo_save(cr);
        cairo_translate(cr, a[0], a[1]);
        cairo_rotate(cr, a[2] * M_PI / 180);
        cairo_move_to(cr, 9, 0);
        cairo_line_to(cr, -6, -10);
        cairo_line_to(cr, -6, 10);
        cairo_close_path(cr);
        cairo_restore(cr);
        FillAndInk(cr, Hex(0xffca28), 3);
    }
}

} // namespace

void AddControlImages(Catalogue& cat) {
    using gamedata::kMousePictures;
    // Uncompressed: block compression smears the sharp edges and coloured letters at this size.
    cat.Add(std::string(gamedata::kKeyCapPicture.path), kSide, kSide, KeyCap, DdsChoice::Uncompressed);
    for (int b = 0; b < static_cast<int>(std::size(kMousePictures)); ++b)
        cat.Add(
            std::string(kMousePictures[b].path), kSide, kSide, [b](cairo_t* cr) { Mouse(cr, b); },
            DdsChoice::Uncompressed);
    for (gamedata::PadStyle style : {gamedata::PadStyle::Xbox, gamedata::PadStyle::PlayStation})
        for (int g = 0; g < gamedata::kPadGlyphCount; ++g)
            cat.Add(
                gamedata::PadGlyphPath(style, g), kSide, kSide,
                [style, g](cairo_t* cr) {
                    DrawPadGlyph(cr, style, static_cast<gamedata::PadGlyph>(g), kSide);
                },
                DdsChoice::Uncompressed);
}

} // namespace content
