/*
 * Draws a compiled level from the side and saves it as a PNG. WritePlot first measures the level's
 * length and height range, because these fix the number of rows and the size of the image. It then
 * hands each row to DrawRow, whose helpers turn world positions into pixels through the Row they
 * are given. Everything is painted back to front on one shared Cairo context, so the order of the
 * drawing calls decides what stays visible.
 */
#include "Plot.h"

#include <algorithm>
#include <cairo.h>
#include <cmath>
#include <cstdio>

namespace content::levels {
namespace {

constexpr double kScale = 2.0;  // pixels per world unit along x
constexpr double kScaleY = 5.0; // heights are drawn taller, so steps and boxes read
constexpr double kUnitsPerRow = 512;

struct Row {
    cairo_t* cr;
    double x0, top, yMin; // world x at the left, pixel top of the row, world y at the bottom
    double rowHeight;     // pixels, from the level's height range
    double X(double x) const { return (x - x0) * kScale; }
    // Image y grows downwards, so the height is subtracted: with top 0, rowHeight 200 and yMin -4,
    // world y 0 lands on pixel 180.
    double Y(double y) const { return top + rowHeight - (y - yMin) * kScaleY; }
};

void Rgb(cairo_t* cr, double r, double g, double b, double a = 1) {
    cairo_set_source_rgba(cr, r, g, b, a);
}

void Ground(const Row& r, const CompiledLevel& lv, float z, double cr_, double cg, double cb) {
    // The outline starts and ends on the row's bottom edge, so closing it gives an area to fill
    // and not just a line.
    cairo_move_to(r.cr, r.X(r.x0), r.top + r.rowHeight);
    for (double x = r.x0; x <= r.x0 + kUnitsPerRow; x += 1)
        cairo_line_to(r.cr, r.X(x), r.Y(lv.land.HeightAt(float(x), z)));
    cairo_line_to(r.cr, r.X(r.x0 + kUnitsPerRow), r.top + r.rowHeight);
    cairo_close_path(r.cr);
    Rgb(r.cr, cr_, cg, cb);
    cairo_fill(r.cr);
}

// Size is in pixels, a radius or half a side, so markers keep their shape although x and y have
// different scales.
void Marker(const Row& r, double x, double y, double size, double red, double green, double blue,
            bool square) {
    if (square)
        cairo_rectangle(r.cr, r.X(x) - size, r.Y(y) - size, size * 2, size * 2);
    else
        cairo_arc(r.cr, r.X(x), r.Y(y), size, 0, 2 * M_PI);
    Rgb(r.cr, red, green, blue);
    cairo_fill_preserve(r.cr);
    Rgb(r.cr, 0, 0, 0);
    cairo_set_line_width(r.cr, 1);
    cairo_stroke(r.cr);
}

void Vertical(const Row& r, double x, double red, double green, double blue, double width) {
    cairo_move_to(r.cr, r.X(x), r.top);
    cairo_line_to(r.cr, r.X(x), r.top + r.rowHeight);
    Rgb(r.cr, red, green, blue);
    cairo_set_line_width(r.cr, width);
    cairo_stroke(r.cr);
}

void DrawRow(const Row& r, const CompiledLevel& lv) {
    cairo_t* cr = r.cr;
    // The clip set next must end with this row, or the following rows would be cut away.
    cairo_save(cr);
    cairo_rectangle(cr, 0, r.top, kUnitsPerRow * kScale, r.rowHeight);
    cairo_clip(cr);
    const Colour sky = lv.mood->skyHorizon;
    Rgb(cr, sky.r, sky.g, sky.b);
    cairo_paint(cr);
    Ground(r, lv, 90, 0.55, 0.65, 0.55);
    Ground(r, lv, 50, 0.45, 0.6, 0.4);
    if (lv.water) {
        cairo_rectangle(cr, 0, r.Y(lv.waterHeight), kUnitsPerRow * kScale, r.rowHeight);
        Rgb(cr, 0.2, 0.45, 0.85, 0.6);
        cairo_fill(cr);
    }
    // Painted after the water, so this ground hides the water wherever it rises above the surface.
    Ground(r, lv, gamedata::level::kPlayerDepth, 0.45, 0.33, 0.2);
    // Pop-up stretches along the top, the playable range as shading outside it.
    for (const auto& p : lv.popups) {
        // Entries alternate between two lanes, 2 and 10 pixels down, so neighbours in the list
        // stay distinct when they overlap.
        cairo_rectangle(cr, r.X(p.left), r.top + 2 + 8 * double((&p - lv.popups.data()) % 2),
                        (p.right - p.left) * kScale, 6);
        Rgb(cr, 1, 0.9, 0.2);
        cairo_fill(cr);
    }
    for (const auto& o : lv.objects)
        if (o.fadeNear == 1) {
            // Three units are added on each side: scale 10 at x 100 shades 92 to 108.
            cairo_rectangle(cr, r.X(o.x - o.scale / 2 - 3), r.Y(o.y + 8), (o.scale + 6) * kScale,
                            8 * kScaleY);
            Rgb(cr, 0.6, 0.3, 0.6, 0.35);
            cairo_fill(cr);
        }
    for (const auto& b : lv.boxes) {
        cairo_rectangle(cr, r.X(b.x - b.leftReach), r.Y(b.y + b.height),
                        (b.leftReach + b.rightReach) * kScale, b.height * kScaleY);
        if (b.platform)
            Rgb(cr, 0.95, 0.55, 0.1);
        else
            Rgb(cr, 0.35, 0.35, 0.38);
        cairo_fill_preserve(cr);
        Rgb(cr, 0, 0, 0);
        cairo_set_line_width(cr, 0.7);
        cairo_stroke(cr);
    }
    const double typeColour[6][3] = {{0, 0, 0},        {1, 0.85, 0.85},  {1, 0.6, 0.6},
                                     {0.95, 0.3, 0.3}, {0.75, 0.1, 0.1}, {0.4, 0, 0}};
    // A y of 0 means "on the ground"; kFeet lifts the position from the soles to the body's
    // reference height.
    const auto botY = [&](const BotSource& b) { return b.y != 0 ? b.y : lv.GroundAt(b.x) + kFeet; };
    for (const auto& b : lv.bots) {
        const auto* c = typeColour[std::clamp(b.type, 0, 5)];
        Marker(r, b.x, botY(b), 2 + b.type, c[0], c[1], c[2], false);
    }
    for (const auto& b : lv.secondWave) {
        const auto* c = typeColour[std::clamp(b.type, 0, 5)];
        // Three units up is 15 pixels, which keeps a square clear of a first-wave circle of the
        // same type at the same spot.
        Marker(r, b.x, botY(b) + 3, 2 + b.type, c[0], c[1], c[2], true);
    }
    for (const auto& p : lv.pickups)
        Marker(r, p.x, p.y != 0 ? p.y : lv.GroundAt(p.x) + 1, p.kind == 10 ? 5 : 3, 0.2, 0.9,
               p.kind == 10 ? 0.9 : 0.2, true);
    // A scale along x: a thin line every 50 units, labelled every 100.
    for (double x = std::ceil(r.x0 / 50) * 50; x < r.x0 + kUnitsPerRow; x += 50) {
        // The first line is rounded up to a multiple of 50, so a row starting at 90 begins with
        // 100.
        Vertical(r, x, 0.5, 0.5, 0.5, 0.3);
        if (std::fmod(x, 100) == 0) {
            char label[16];
            std::snprintf(label, sizeof label, "%.0f", x);
            cairo_move_to(cr, r.X(x) + 2, r.top + 24);
            const double ink = sky.r + sky.g + sky.b > 1.2 ? 0.2 : 0.9; // readable on a night sky too
            Rgb(cr, ink, ink, ink);
            cairo_set_font_size(cr, 10);
            cairo_show_text(cr, label);
        }
    }
    // These are drawn in each row; the clip drops those whose x belongs to another row.
    Vertical(r, lv.startX, 0, 0.8, 0, 2);
    Vertical(r, lv.endX, 0.9, 0, 0, 2);
    Vertical(r, lv.minX, 0.3, 0.3, 0.3, 1);
    Vertical(r, lv.maxX, 0.3, 0.3, 0.3, 1);
    cairo_restore(cr);
}

} // namespace

bool WritePlot(const CompiledLevel& lv, const std::string& path, std::string& error) {
    const double x0 = std::max(0.0, double(lv.minX) - 10);
    // For minX 20 and maxX 980 the span is 10 to 990, or 1.91 rows, rounded up to 2.
    const int rows = std::max(1, int(std::ceil((double(lv.maxX) + 10 - x0) / kUnitsPerRow)));
    float low = 1e9f, high = -1e9f;
    for (float x = lv.minX; x <= lv.maxX; x += 1) {
        low = std::min(low, lv.GroundAt(x));
        high = std::max(high, lv.GroundAt(x));
    }
    for (const auto& b : lv.boxes)
        high = std::max(high, b.y + b.height);
    // The water surface counts too, so a lake lower than the sampled ground still fits.
    const double yMin = std::floor(std::min(low, lv.water ? lv.waterHeight : low) - 4);
    // The 14 spare units leave 70 pixels above the highest ground or box for the pop-up bars and
    // labels.
    const double rowHeight = (high - yMin + 14) * kScaleY;
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, int(kUnitsPerRow * kScale),
                                                    int(rowHeight * rows + 4 * (rows - 1)));
    cairo_t* cr = cairo_create(s);
    Rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    for (int i = 0; i < rows; ++i)
        DrawRow({cr, x0 + kUnitsPerRow * i, (rowHeight + 4) * i, yMin, rowHeight}, lv);
    cairo_destroy(cr);
    // Cairo keeps an error inside the surface, so a surface that could not be created also ends up
    // as a failure here.
    const bool ok = cairo_surface_write_to_png(s, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(s);
    if (!ok) error = "cannot write " + path;
    return ok;
}

} // namespace content::levels
