#include "AppIcon.h"

#include "Canvas.h"
#include "ImageFiles.h"
#include "Paint.h"

#include <algorithm>
#include <cairo-svg.h>
#include <cmath>

namespace content {

namespace {

constexpr int kPngSizes[] = {16, 32, 48, 64, 128, 256};
constexpr double kSvgSize = 256;

// The ball: a glossy sphere lit from the top left.
void Paintball(cairo_t* cr, double cx, double cy, double r, const Rgb& colour, double inkWidth) {
    cairo_pattern_t* p = cairo_pattern_create_radial(cx - r * 0.35, cy - r * 0.35, r * 0.1, cx, cy, r);
    const Rgb hi = colour.Lighter(0.45), lo = colour.Darker(0.35);
    cairo_pattern_add_color_stop_rgb(p, 0, hi.r, hi.g, hi.b);
    cairo_pattern_add_color_stop_rgb(p, 0.6, colour.r, colour.g, colour.b);
    cairo_pattern_add_color_stop_rgb(p, 1, lo.r, lo.g, lo.b);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    Ink(cr, inkWidth);
    Gloss(cr, cx - r * 0.38, cy - r * 0.42, r * 0.42, r * 0.26, 0.8);
}

// A splat with its ink drawn under the paint, so the runs and the body share one outline.
void InkedSplat(cairo_t* cr, double cx, double cy, double r, uint32_t seed, const Rgb& colour, double ink,
                bool droplets) {
    cairo_save(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    SplashPath(cr, cx, cy, r, seed, droplets);
    SetColour(cr, kInk);
    cairo_set_line_width(cr, 2 * ink);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    SetShade(cr, colour, cy - r, cy + r, 0.3, 0.25);
    cairo_fill(cr);
    Gloss(cr, cx - r * 0.3, cy - r * 0.35, r * 0.4, r * 0.25, 0.4);
    cairo_restore(cr);
}

// Drawn into a size x size square. Small sizes keep only the bold shapes, with outlines at least a
// pixel wide, so the mark still reads in a panel.
void DrawIcon(cairo_t* cr, double size) {
    const bool small = size < 40;
    const double ink = std::max(small ? 0.75 : 1.0, size * 0.022);
    // A second team's paint behind the main splat.
    if (!small) InkedSplat(cr, size * 0.72, size * 0.74, size * 0.12, 21, Hex(0x2979ff), ink, false);
    InkedSplat(cr, size * 0.45, size * 0.55, size * (small ? 0.27 : 0.24), 3, Hex(0xff1744), ink, !small);
    Paintball(cr, size * 0.68, size * 0.3, size * (small ? 0.19 : 0.14), Hex(0xffea00), ink * 1.5);
}

} // namespace

bool WriteAppIcons(const std::string& dir, const std::string& name, std::string& error) {
    for (const int size : kPngSizes) {
        Canvas canvas(size, size);
        DrawIcon(canvas.cr(), size);
        const std::string side = std::to_string(size);
        if (!WriteImageFile(dir + "/hicolor/" + side + "x" + side + "/apps/" + name + ".png",
                            canvas.ToImage(), DdsChoice::Auto, error))
            return false;
    }
    const std::string svg = dir + "/hicolor/scalable/apps/" + name + ".svg";
    if (!EnsureParentDir(svg, error)) return false;
    cairo_surface_t* surface = cairo_svg_surface_create(svg.c_str(), kSvgSize, kSvgSize);
    cairo_svg_surface_set_document_unit(surface, CAIRO_SVG_UNIT_PX);
    cairo_t* cr = cairo_create(surface);
    DrawIcon(cr, kSvgSize);
    cairo_destroy(cr);
    cairo_surface_finish(surface);
    const cairo_status_t status = cairo_surface_status(surface);
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) {
        error = svg + ": " + cairo_status_to_string(status);
        return false;
    }
    return true;
}

} // namespace content
