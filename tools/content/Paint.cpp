/*
 * Cairo drawing helpers that work through the context's current path and source. Path builders
 * such as RoundedRect, EllipsePath and SplashPath only add subpaths; Ink, ShadeAndInk and
 * FillAndInk then paint the path and leave it empty for the next shape. SetColour and SetShade
 * choose the source for a following fill or stroke, while Gloss, Glow, Splash and Limb build and
 * paint their own shapes, so a caller should have no unfinished path when calling them. Text goes
 * through Pango: a layout is built and measured, then painted as outlines with optional shadow,
 * border and gradient.
 */
#include "Paint.h"

#include <algorithm>
#include <cmath>
#include <pango/pangocairo.h>
#include <string>

namespace content {

void SetColour(cairo_t* cr, const Rgb& c) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
}

// Runs from the lighter tone at y0 through the plain colour at 55% to the darker tone at y1.
// Beyond that range cairo extends the end colours, so parts that stick out are still painted.
void SetShade(cairo_t* cr, const Rgb& base, double y0, double y1, double light, double dark) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    const Rgb hi = base.Lighter(light), lo = base.Darker(dark);
    cairo_pattern_add_color_stop_rgba(p, 0, hi.r, hi.g, hi.b, hi.a);
    cairo_pattern_add_color_stop_rgba(p, 0.55, base.r, base.g, base.b, base.a);
    cairo_pattern_add_color_stop_rgba(p, 1, lo.r, lo.g, lo.b, lo.a);
    cairo_set_source(cr, p);
    // The context holds its own reference to the pattern, so ours can be dropped at once.
    cairo_pattern_destroy(p);
}

// Uses up the path. Width, join and cap stay set on the context afterwards.
void Ink(cairo_t* cr, double lineWidth, const Rgb& ink) {
    SetColour(cr, ink);
    cairo_set_line_width(cr, lineWidth);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

void ShadeAndInk(cairo_t* cr, const Rgb& base, double lineWidth) {
    double x0, y0, x1, y1;
    // The shade is fitted to the path's own bounds, so a shape gets the full range from light to
    // dark wherever it stands.
    cairo_fill_extents(cr, &x0, &y0, &x1, &y1);
    SetShade(cr, base, y0, y1);
    cairo_fill_preserve(cr);
    // Both branches end with an empty path; without the reset, an unlined shape would be painted
    // again with the next one.
    if (lineWidth > 0)
        Ink(cr, lineWidth);
    else
        cairo_new_path(cr);
}

void FillAndInk(cairo_t* cr, const Rgb& fill, double lineWidth) {
    SetColour(cr, fill);
    cairo_fill_preserve(cr);
    if (lineWidth > 0)
        Ink(cr, lineWidth);
    else
        cairo_new_path(cr);
}

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    // Limits the radius so that opposite corners cannot overlap: a 100 by 40 box asked for radius
    // 30 gets 20 and turns into a pill.
    r = std::min({r, w / 2, h / 2});
    // Without a new subpath, cairo would draw a line from the last point to the start of the first
    // arc.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

// The scale turns a unit circle into the ellipse and is undone before the caller strokes, so the
// line keeps an even width. Both radii must be non-zero, as cairo rejects a scale of zero.
void EllipsePath(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
}

void CapsulePath(cairo_t* cr, double x0, double y0, double x1, double y1, double width) {
    // Equal end points give an angle of 0, and the two half circles then form a full one.
    const double a = std::atan2(y1 - y0, x1 - x0), r = width / 2;
    cairo_new_sub_path(cr);
    cairo_arc(cr, x1, y1, r, a - M_PI / 2, a + M_PI / 2);
    cairo_arc(cr, x0, y0, r, a + M_PI / 2, a + 3 * M_PI / 2);
    cairo_close_path(cr);
}

// White that fades from alpha at the centre to nothing at the rim. The gradient is defined in the
// scaled unit circle, so it stretches with the ellipse, and the restore brings back the caller's
// source.
void Gloss(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, alpha);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0);
    cairo_set_source(cr, p);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_restore(cr);
}

// The same seed gives the same shape. Parts reach well past radius: a spike with its end ball up
// to 1.6 + 0.117 and a droplet up to 1.8 + 0.13 times radius, so a splash of radius 10 can extend
// 19.3 from its centre.
void SplashPath(cairo_t* cr, double cx, double cy, double radius, uint32_t seed, bool droplets) {
    Rng rng(seed);
    const int n = 14;
    double rad[n];
    for (double& r : rad)
        r = radius * rng.Range(0.72, 1.0);
    // Smooth lumpy body through midpoints of the radial points.
    cairo_new_sub_path(cr);
    for (int i = 0; i <= n; ++i) {
        const int k = i % n, k1 = (i + 1) % n;
        const double a0 = 2 * M_PI * k / n, a1 = 2 * M_PI * k1 / n;
        const double px = cx + std::cos(a0) * rad[k], py = cy + std::sin(a0) * rad[k];
        const double mx = (px + cx + std::cos(a1) * rad[k1]) / 2, my = (py + cy + std::sin(a1) * rad[k1]) / 2;
        if (i == 0) {
            // Starts halfway between the last lump and the first, since the curves run from one
            // midpoint to the next with the lump as their control point.
            const double am = 2 * M_PI * (k - 0.5) / n, rm = (rad[k] + rad[(k + n - 1) % n]) / 2;
            cairo_move_to(cr, cx + std::cos(am) * rm, cy + std::sin(am) * rm);
        }
        cairo_curve_to(cr, px, py, px, py, mx, my);
    }
    cairo_close_path(cr);
    // Spikes (runs thrown outwards) and loose droplets.
    const int spikes = 5 + rng.Int(4);
    for (int i = 0; i < spikes; ++i) {
        const double a = rng.Range(0, 2 * M_PI), len = radius * rng.Range(1.15, 1.6), w = radius * 0.13;
        // Spikes are rooted at 0.6 of the radius, below the body's smallest lump of 0.72, so their
        // bases are hidden inside it.
        const double bx = cx + std::cos(a) * radius * 0.6, by = cy + std::sin(a) * radius * 0.6;
        const double tx = cx + std::cos(a) * len, ty = cy + std::sin(a) * len;
        cairo_new_sub_path(cr);
        // Same turning sense as the body, so the non-zero fill joins them without holes.
        cairo_move_to(cr, bx - std::cos(a + M_PI / 2) * w, by - std::sin(a + M_PI / 2) * w);
        cairo_line_to(cr, tx, ty);
        cairo_line_to(cr, bx + std::cos(a + M_PI / 2) * w, by + std::sin(a + M_PI / 2) * w);
        cairo_close_path(cr);
        cairo_new_sub_path(cr);
        cairo_arc(cr, tx, ty, w * 0.9, 0, 2 * M_PI);
    }
    // Droplets draw their random numbers last, so turning them off leaves the body and spikes of a
    // seed unchanged.
    const int drops = droplets ? 4 + rng.Int(5) : 0;
    for (int i = 0; i < drops; ++i) {
        const double a = rng.Range(0, 2 * M_PI), d = radius * rng.Range(1.25, 1.8);
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx + std::cos(a) * d, cy + std::sin(a) * d, radius * rng.Range(0.05, 0.13), 0,
                  2 * M_PI);
    }
}

void Splash(cairo_t* cr, double cx, double cy, double radius, uint32_t seed, const Rgb& colour,
            double inkWidth) {
    cairo_save(cr);
    // Body, spikes and end balls overlap, and the even-odd rule would cut holes there. The restore
    // at the end gives the caller back its own rule.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    SplashPath(cr, cx, cy, radius, seed);
    SetShade(cr, colour, cy - radius, cy + radius, 0.25, 0.2);
    if (inkWidth > 0) {
        cairo_fill_preserve(cr);
        Ink(cr, inkWidth);
    } else {
        cairo_fill(cr);
    }
    Gloss(cr, cx - radius * 0.3, cy - radius * 0.35, radius * 0.35, radius * 0.22, 0.35);
    cairo_restore(cr);
}

// Opacity drops quickly and then tails off: a colour with alpha 0.8 has 0.36 at 40% of the radius
// and 0 at the edge.
void Glow(cairo_t* cr, double cx, double cy, double radius, const Rgb& c) {
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius);
    cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, c.a);
    cairo_pattern_add_color_stop_rgba(p, 0.4, c.r, c.g, c.b, c.a * 0.45);
    cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
    cairo_set_source(cr, p);
    cairo_arc(cr, cx, cy, radius, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

namespace {

// The caller owns the layout and must release it with g_object_unref. Text is passed with its
// length, as a string_view need not end in a zero, while the font name is copied to a string to
// get one.
PangoLayout* MakeLayout(cairo_t* cr, std::string_view text, const TextStyle& style) {
    PangoLayout* layout = pango_cairo_create_layout(cr);
    PangoFontDescription* desc = pango_font_description_from_string(std::string(style.font).c_str());
    pango_font_description_set_absolute_size(desc, style.size * PANGO_SCALE);
    pango_layout_set_font_description(layout, desc);
    pango_font_description_free(desc);
    pango_layout_set_text(layout, text.data(), int(text.size()));
    return layout;
}

// x and y are the layout's top left corner; h only sets the span of the gradient. The border is
// stroked at twice its width because the fill covers the inner half, so the shadow is widened the
// same way to match.
void PaintLayout(cairo_t* cr, PangoLayout* layout, const TextStyle& style, double x, double y, double h) {
    if (style.shadow > 0) {
        cairo_move_to(cr, x + style.shadow, y + style.shadow);
        pango_cairo_layout_path(cr, layout);
        SetColour(cr, kBlack.Alpha(0.55));
        if (style.outlineWidth > 0) {
            cairo_set_line_width(cr, style.outlineWidth * 2);
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
            cairo_stroke_preserve(cr);
        }
        cairo_fill(cr);
    }
    cairo_move_to(cr, x, y);
    pango_cairo_layout_path(cr, layout);
    if (style.outlineWidth > 0) {
        SetColour(cr, style.outline);
        cairo_set_line_width(cr, style.outlineWidth * 2);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cr);
    }
    if (style.gradient)
        SetShade(cr, style.fill, y, y + h, 0.35, 0.25);
    else
        SetColour(cr, style.fill);
    cairo_fill(cr);
}

} // namespace

// Draws one caption centred vertically on y and returns the width it takes up after any shrinking.
double DrawText(cairo_t* cr, std::string_view text, const TextStyle& style, double x, double y, Align align,
                double maxWidth) {
    cairo_save(cr);
    PangoLayout* layout = MakeLayout(cr, text, style);
    PangoRectangle ink, logical;
    pango_layout_get_pixel_extents(layout, &ink, &logical);
    double scale = 1;
    // A maxWidth of 0 or less means no limit. Text 200 wide with a limit of 140 is scaled by 0.7,
    // height, border and shadow included.
    if (maxWidth > 0 && logical.width > maxWidth) scale = maxWidth / logical.width;
    const double w = logical.width * scale;
    double left = x;
    if (align == Align::Centre) left = x - w / 2;
    if (align == Align::Right) left = x - w;
    cairo_translate(cr, left, y);
    cairo_scale(cr, scale, scale);
    // Centre the font's ascent-to-descent box on y, so every caption shares one baseline whatever
    // its letters and accents.
    PangoFontMetrics* metrics = pango_context_get_metrics(pango_layout_get_context(layout),
                                                          pango_layout_get_font_description(layout), nullptr);
    const double ascent = pango_font_metrics_get_ascent(metrics) / double(PANGO_SCALE);
    const double descent = pango_font_metrics_get_descent(metrics) / double(PANGO_SCALE);
    pango_font_metrics_unref(metrics);
    const double baseline = pango_layout_get_baseline(layout) / double(PANGO_SCALE);
    // With ascent 30, descent 10 and the layout's baseline at 32, top is 10 - 32 = -22. The
    // baseline then lies 10 below y and the font's box runs from -20 to 20.
    const double top = (ascent - descent) / 2 - baseline;
    PaintLayout(cr, layout, style, -logical.x, top, ink.height + ink.y);
    g_object_unref(layout);
    cairo_restore(cr);
    return w;
}

// Gives the natural width, without the limit DrawText can apply.
double TextWidth(cairo_t* cr, std::string_view text, const TextStyle& style) {
    PangoLayout* layout = MakeLayout(cr, text, style);
    PangoRectangle ink, logical;
    pango_layout_get_pixel_extents(layout, &ink, &logical);
    g_object_unref(layout);
    return logical.width;
}

void DrawTextBox(cairo_t* cr, std::string_view text, const TextStyle& style, double x, double y, double w,
                 double h) {
    cairo_save(cr);
    TextStyle s = style;
    // Retries with the font 10% smaller until the wrapped text fits the height. The twelfth try is
    // drawn whatever its height, at 0.9^11 or about 31% of the size; if still too tall, it
    // overflows equally above and below.
    for (int attempt = 0; attempt < 12; ++attempt) {
        PangoLayout* layout = MakeLayout(cr, text, s);
        pango_layout_set_width(layout, int(w * PANGO_SCALE));
        pango_layout_set_alignment(layout, PANGO_ALIGN_CENTER);
        pango_layout_set_wrap(layout, PANGO_WRAP_WORD);
        PangoRectangle ink, logical;
        pango_layout_get_pixel_extents(layout, &ink, &logical);
        if (logical.height <= h || attempt == 11) {
            PaintLayout(cr, layout, s, x, y + (h - logical.height) / 2, logical.height);
            g_object_unref(layout);
            break;
        }
        g_object_unref(layout);
        s.size *= 0.9;
    }
    cairo_restore(cr);
}

} // namespace content

namespace content {

// Needs at least one joint, as joints[0] is read up front. A single joint leaves the path empty,
// so nothing is drawn.
void Limb(cairo_t* cr, const Point* joints, int count, double width, const Rgb& colour, double lineWidth) {
    double top = joints[0].y, bottom = joints[0].y;
    for (int i = 0; i < count; ++i) {
        top = std::min(top, joints[i].y);
        bottom = std::max(bottom, joints[i].y);
    }
    cairo_new_path(cr);
    for (int i = 0; i + 1 < count; ++i)
        CapsulePath(cr, joints[i].x, joints[i].y, joints[i + 1].x, joints[i + 1].y, width);
    SetColour(cr, kInk);
    cairo_set_line_width(cr, lineWidth * 2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // The ink goes down before the colour, so the fill hides the outlines where capsules meet and
    // the limb reads as one piece. The fill also covers the stroke's inner half, hence the doubled
    // width.
    cairo_stroke_preserve(cr);
    cairo_fill_preserve(cr);
    // The round ends reach half a width past the outermost joints, so the shade is extended by as
    // much.
    SetShade(cr, colour, top - width / 2, bottom + width / 2, 0.22, 0.25);
    cairo_fill(cr);
}

} // namespace content
