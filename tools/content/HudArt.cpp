// HUD panels, counter cubes and the night-time flashlight images.
#include "Jobs.h"

#include <cmath>
#include <string>

namespace content {

namespace {

// Outline width in pixels, the same for full and half height plates, so their borders match. Small
// details inside the icons use 3 instead.
constexpr double kLine = 5;

// A slanted glossy plate with an icon badge on its left end; the cube rows are drawn over its body.
void Panel(cairo_t* cr, double w, double h, const Rgb& colour,
           const std::function<void(cairo_t*, double)>& icon) {
    // The margin of 6 leaves room for the half of the outline, 2.5, that falls outside the edge.
    // The skew shifts the top edge right, by 38.4 on a plate 128 high.
    const double m = 6, skew = h * 0.3;
    cairo_move_to(cr, m + skew, m);
    cairo_line_to(cr, w - m, m);
    cairo_line_to(cr, w - m - skew, h - m);
    cairo_line_to(cr, m, h - m);
    cairo_close_path(cr);
    SetShade(cr, Hex(0x263238).Alpha(0.85), m, h - m, 0.15, 0.3);
    // Keeps the plate's path so that Ink can draw the border along it.
    cairo_fill_preserve(cr);
    Ink(cr, kLine, colour);
    Gloss(cr, w * 0.5, h * 0.28, w * 0.4, h * 0.12, 0.18);
    cairo_save(cr);
    // Moves the origin so an icon can draw in its own square from 0 to s. With 0.08 of the height
    // above and 0.84 for the icon, 0.08 remains below: at 128 it spans 10.24 to 117.76.
    cairo_translate(cr, m + h * 0.1, h * 0.08);
    icon(cr, h * 0.84);
    cairo_restore(cr);
}

void ShieldIcon(cairo_t* cr, double s) {
    cairo_move_to(cr, s / 2, s * 0.06);
    cairo_curve_to(cr, s * 0.7, s * 0.16, s * 0.9, s * 0.16, s * 0.9, s * 0.16);
    cairo_curve_to(cr, s * 0.9, s * 0.6, s * 0.72, s * 0.82, s / 2, s * 0.94);
    cairo_curve_to(cr, s * 0.28, s * 0.82, s * 0.1, s * 0.6, s * 0.1, s * 0.16);
    cairo_curve_to(cr, s * 0.1, s * 0.16, s * 0.3, s * 0.16, s / 2, s * 0.06);
    cairo_close_path(cr);
    ShadeAndInk(cr, Hex(0x43a047), kLine);
    // The two bars of the cross go into one path and turn the same way, so under cairo's default
    // winding rule their overlap stays filled. Both are centred on (0.5, 0.49) of the icon.
    cairo_rectangle(cr, s * 0.44, s * 0.28, s * 0.12, s * 0.42);
    cairo_rectangle(cr, s * 0.29, s * 0.43, s * 0.42, s * 0.12);
    SetColour(cr, kWhite);
    cairo_fill(cr);
}

void LifeIcon(cairo_t* cr, double s) {
    EllipsePath(cr, s / 2, s * 0.55, s * 0.4, s * 0.4);
    ShadeAndInk(cr, Hex(0xe53935), kLine);
    EllipsePath(cr, s / 2, s * 0.42, s * 0.14, s * 0.14);
    FillAndInk(cr, kWhite, 3);
    // The shoulders are an open curve: cairo closes it with a straight base when filling, but a
    // stroke leaves that base without a line. Both ends lie inside the red disc.
    cairo_move_to(cr, s * 0.28, s * 0.82);
    cairo_curve_to(cr, s * 0.3, s * 0.6, s * 0.7, s * 0.6, s * 0.72, s * 0.82);
    FillAndInk(cr, kWhite, 3);
}

void AmmoIcon(cairo_t* cr, double s) {
    RoundedRect(cr, s * 0.3, s * 0.08, s * 0.4, s * 0.84, 8);
    ShadeAndInk(cr, Hex(0x8e24aa), kLine);
    // Centres at 0.25, 0.5 and 0.75 with a radius of 0.12 leave the balls almost touching and
    // inside the tube, which ends at 0.92.
    for (int i = 0; i < 3; ++i) {
        EllipsePath(cr, s / 2, s * (0.25 + i * 0.25), s * 0.12, s * 0.12);
        ShadeAndInk(cr, Hex(0xffeb3b), 3);
    }
}

void ClockIcon(cairo_t* cr, double s) {
    EllipsePath(cr, s / 2, s / 2, s * 0.42, s * 0.42);
    ShadeAndInk(cr, Hex(0x1e88e5), kLine);
    cairo_move_to(cr, s / 2, s / 2);
    cairo_line_to(cr, s / 2, s * 0.22);
    // Going back to the centre starts a second subpath, so both hands are drawn by one Ink call.
    cairo_move_to(cr, s / 2, s / 2);
    cairo_line_to(cr, s * 0.7, s * 0.6);
    Ink(cr, 5, kWhite);
}

// A glossy counter cube, drawn in the colour of its row.
void Cube(cairo_t* cr, double s, const Rgb& colour) {
    RoundedRect(cr, s * 0.1, s * 0.1, s * 0.8, s * 0.8, s * 0.18);
    ShadeAndInk(cr, colour, s * 0.07);
    Gloss(cr, s * 0.4, s * 0.32, s * 0.24, s * 0.12, 0.75);
}

void LightRay(cairo_t* cr, int s) {
    SetColour(cr, kBlack);
    cairo_paint(cr);
    // Cone from the centre towards +x, widening and fading.
    const double c = s / 2.0;
    // Only x matters in this gradient, since both ends have the same y. It reaches black exactly
    // at the right border, so the ray has no cut-off end there.
    cairo_pattern_t* p = cairo_pattern_create_linear(c, 0, s, 0);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.9, 0.9, 0.8);
    cairo_pattern_add_color_stop_rgb(p, 1, 0, 0, 0);
    // The ray is 8 pixels high at the centre and 0.4 of the canvas at the border, 204.8 at 512.
    cairo_move_to(cr, c, c - 4);
    cairo_line_to(cr, s, c - s * 0.2);
    cairo_line_to(cr, s, c + s * 0.2);
    cairo_line_to(cr, c, c + 4);
    cairo_close_path(cr);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void Flare(cairo_t* cr, int s) {
    SetColour(cr, kBlack);
    cairo_paint(cr);
    // The radius reaches the middle of each side. Beyond it cairo continues a gradient's last
    // colour, so the corners stay black.
    cairo_pattern_t* p = cairo_pattern_create_radial(s / 2.0, s / 2.0, 0, s / 2.0, s / 2.0, s / 2.0);
    cairo_pattern_add_color_stop_rgb(p, 0, 1, 1, 0.92);
    cairo_pattern_add_color_stop_rgb(p, 0.35, 0.55, 0.55, 0.5);
    cairo_pattern_add_color_stop_rgb(p, 1, 0, 0, 0);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    cairo_pattern_destroy(p);
}

} // namespace

void AddHudImages(Catalogue& cat) {
    cat.Add("gfx/hud/shield.dds", 512, 128,
            [](cairo_t* cr) { Panel(cr, 512, 128, Hex(0x66bb6a), ShieldIcon); });
    cat.Add("gfx/hud/life.dds", 512, 128, [](cairo_t* cr) { Panel(cr, 512, 128, Hex(0xef5350), LifeIcon); });
    cat.Add("gfx/hud/ammo.dds", 512, 128, [](cairo_t* cr) { Panel(cr, 512, 128, Hex(0xba68c8), AmmoIcon); });
    // Half the height of the other plates: the icon shrinks to 53.76 and the skew to 19.2, while
    // the border keeps its width.
    cat.Add("gfx/hud/hud_bt.dds", 512, 64, [](cairo_t* cr) { Panel(cr, 512, 64, Hex(0x42a5f5), ClockIcon); });
    const std::pair<const char*, Rgb> cubes[] = {
        {"red", Hex(0xe53935)}, {"green", Hex(0x43a047)}, {"blue", Hex(0x1e88e5)}, {"alien", Hex(0xab47bc)}};
    for (const auto& [name, colour] : cubes) {
        // A plain copy is needed because structured bindings cannot be captured by a lambda before
        // C++20. It is captured by value since the cubes array is gone by the time the job draws.
        const Rgb c = colour;
        cat.Add(std::string("gfx/hud/cube") + name + ".dds", 64, 64, [c](cairo_t* cr) { Cube(cr, 64, c); });
    }
    cat.Add("gfx/lightray.jpg", 512, 512, [](cairo_t* cr) { LightRay(cr, 512); });
    cat.Add("gfx/flare0.jpg", 256, 256, [](cairo_t* cr) { Flare(cr, 256); });
}

} // namespace content
