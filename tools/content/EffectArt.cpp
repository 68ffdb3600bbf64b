// Particles, paintballs, splat marks and the shadow blob. Images tinted by the game are drawn white.
#include "Jobs.h"

#include "gamedata/BaseTextures.h"

#include <cmath>
#include <string>

namespace content {

namespace {

// Callers pass frames 0 to 15, so t runs from 0 to 1. Both the spread of the nine glows and their
// radius grow with t, while their opacity falls, and that is what makes the sequence read as one
// puff drifting apart.
void SmokeFrame(cairo_t* cr, int size, int frame) {
    // A puff that swells, loosens and thins out over the 16 frames.
    const double t = frame / 15.0, c = size / 2.0;
    // The seed depends on the frame alone, so a frame comes out the same on each run. The glows
    // are placed afresh in each frame, not carried over from the one before.
    Rng rng(uint32_t(frame) + 100);
    for (int i = 0; i < 9; ++i) {
        const double a = rng.Range(0, 2 * M_PI), d = size * (0.08 + 0.16 * t) * rng.Range(0.3, 1);
        const double r = size * (0.16 + 0.14 * t) * rng.Range(0.7, 1.1);
        // Opacity goes from 0.9 at frame 0 to 0.9 * 0.25 = 0.225 at frame 15, so the last frame is
        // faint but not empty.
        Glow(cr, c + std::cos(a) * d, c + std::sin(a) * d, r, Hex(0xf2f2f2, 0.9 * (1 - t * 0.75)));
    }
}

void SnowFlake(cairo_t* cr, int size) {
    SetColour(cr, kBlack);
    cairo_paint(cr);
    const double c = size / 2.0;
    for (int i = 0; i < 3; ++i) {
        const double a = i * M_PI / 3;
        // Each move_to starts a new subpath, so one stroke call below draws all three lines. Lines
        // through the centre at 0, 60 and 120 degrees give six arms.
        cairo_move_to(cr, c - std::cos(a) * c * 0.8, c - std::sin(a) * c * 0.8);
        cairo_line_to(cr, c + std::cos(a) * c * 0.8, c + std::sin(a) * c * 0.8);
    }
    SetColour(cr, kWhite);
    cairo_set_line_width(cr, size / 10.0);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    EllipsePath(cr, c, c, size * 0.14, size * 0.14);
    cairo_fill(cr);
}

void PlusTen(cairo_t* cr, int size) {
    TextStyle st;
    st.font = "DejaVu Sans Bold";
    st.size = size * 0.42;
    st.fill = Hex(0xfff176);
    st.outlineWidth = size * 0.035;
    st.gradient = true;
    DrawText(cr, "+10", st, size / 2.0, size / 2.0, Align::Centre, size * 0.94);
}

void Ball(cairo_t* cr, int size) {
    const double c = size / 2.0, r = size * 0.42;
    EllipsePath(cr, c, c, r, r);
    // The inner circle sits up and to the left of the centre, which puts the bright spot there and
    // the grey on the far side. Only greys are used, so a tint keeps the shading.
    cairo_pattern_t* p = cairo_pattern_create_radial(c - r * 0.35, c - r * 0.35, r * 0.1, c, c, r);
    cairo_pattern_add_color_stop_rgb(p, 0, 1, 1, 1);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.62, 0.62, 0.62);
    cairo_set_source(cr, p);
    // The path must survive the fill because Ink outlines the same circle.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    Ink(cr, size * 0.05, Hex(0x555555));
    Gloss(cr, c - r * 0.3, c - r * 0.35, r * 0.35, r * 0.22, 0.9);
}

void Bubble(cairo_t* cr, int size) {
    Glow(cr, size / 2.0, size / 2.0, size * 0.48, kWhite);
}

void SplatMark(cairo_t* cr, int size, uint32_t seed) {
    // With even-odd filling, parts of a splash that overlap would turn into holes.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    SplashPath(cr, size / 2.0, size / 2.0, size * 0.26, seed);
    SetColour(cr, Hex(0xf2f2f2));
    cairo_fill(cr);
    Gloss(cr, size * 0.42, size * 0.42, size * 0.1, size * 0.06, 0.6);
}

void ShadowBlob(cairo_t* cr, int size) {
    SetColour(cr, kBlack);
    cairo_paint(cr);
    cairo_save(cr);
    cairo_translate(cr, size / 2.0, size / 2.0);
    // Scaling after the translation squashes the circle about the canvas centre: at 128 the blob
    // reaches 61.44 sideways but only 36.86 up and down.
    cairo_scale(cr, 1, 0.6);
    cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, size * 0.48);
    cairo_pattern_add_color_stop_rgb(p, 0, 1, 1, 1);
    cairo_pattern_add_color_stop_rgb(p, 0.6, 0.8, 0.8, 0.8);
    // The last stop equals the black background, so the blob fades out with no visible rim.
    cairo_pattern_add_color_stop_rgb(p, 1, 0, 0, 0);
    cairo_set_source(cr, p);
    cairo_arc(cr, 0, 0, size * 0.48, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_restore(cr);
}

} // namespace

// Paths are taken from the game's tables by index, so reordering a table would put a picture under
// the wrong name. Each size appears twice, in the job and in its draw call, and the two must
// agree.
void AddEffectImages(Catalogue& cat) {
    // The count goes with the division by 15 in SmokeFrame; n is captured by value because the
    // drawing happens after the loop has moved on.
    for (int n = 0; n < 16; ++n)
        cat.AddBillboard("gfx/particles/smoke_B-" + std::to_string(n) + ".png", 128, 128,
                         [n](cairo_t* cr) { SmokeFrame(cr, 128, n); });
    cat.AddBillboard(std::string(gamedata::kParticleTextures[0].path), 64, 64,
                     [](cairo_t* cr) { Bubble(cr, 64); });
    cat.Add(std::string(gamedata::kParticleTextures[1].path), 32, 32, [](cairo_t* cr) { SnowFlake(cr, 32); });
    cat.AddBillboard(std::string(gamedata::kParticleTextures[2].path), 128, 128,
                     [](cairo_t* cr) { PlusTen(cr, 128); });
    cat.AddBillboard(std::string(gamedata::kBulletTextures[0].path), 64, 64,
                     [](cairo_t* cr) { Ball(cr, 64); });
    cat.AddBillboard(std::string(gamedata::kBulletTextures[1].path), 128, 128,
                     [](cairo_t* cr) { SplatMark(cr, 128, 41); });
    cat.AddBillboard(std::string(gamedata::kBulletTextures[2].path), 128, 128,
                     [](cairo_t* cr) { SplatMark(cr, 128, 59); });
    cat.Add(std::string(gamedata::kLevelSharedTextures[0].path), 128, 128,
            [](cairo_t* cr) { ShadowBlob(cr, 128); });
}

} // namespace content
