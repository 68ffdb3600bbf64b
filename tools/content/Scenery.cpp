/*
 * Paints scenery straight onto a cairo context: skies, ground, plants, a house, a flag, a target,
 * sun and moon. Shapes go down back to front, so the order of calls decides what hides what. Sizes
 * are mostly fractions of the caller's size, while outline widths are passed separately. Random
 * variation comes from a generator built from the caller's seed, so an added or reordered draw
 * changes the shapes that follow it. Trees and bushes are put together from the trunk, canopy and
 * pine helpers, and nothing is kept between calls.
 */
#include "Scenery.h"

#include <cmath>

namespace content {

// The switch has no default, so a new sky value needs its own case to get colours.
void SkyGradient(cairo_t* cr, double w, double h, gamedata::Sky sky) {
    Rgb top, bottom;
    switch (sky) {
    case gamedata::Sky::Day:
        top = Hex(0x3d8ee8), bottom = Hex(0xbfe6ff);
        break;
    case gamedata::Sky::Dusk:
        top = Hex(0x3b2f6b), bottom = Hex(0xff9e5e);
        break;
    case gamedata::Sky::Night:
        top = Hex(0x070b1f), bottom = Hex(0x22305e);
        break;
    case gamedata::Sky::Winter:
        top = Hex(0x8fa6c0), bottom = Hex(0xe8eef5);
        break;
    }
    // The gradient runs only along y, from 0 to h, so the width has no effect on the colours.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, h);
    cairo_pattern_add_color_stop_rgb(p, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(p, 1, bottom.r, bottom.g, bottom.b);
    cairo_set_source(cr, p);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_fill(cr);
    // cairo_set_source holds its own reference, so this gives up only the one from the create
    // call. Without it every sky would leak a pattern.
    cairo_pattern_destroy(p);
}

// The ridge is the sum of a slow and a fast sine wave, whose phases and frequencies come from the
// seed.
void Hills(cairo_t* cr, double w, double h, double baseY, double amplitude, const Rgb& colour, uint32_t seed,
           double line) {
    Rng rng(seed);
    const double p1 = rng.Range(0, 6), p2 = rng.Range(0, 6), f1 = rng.Range(1.2, 2.2), f2 = rng.Range(3, 5);
    // Starting 10 units outside the left and bottom edges keeps the side and bottom outlines out
    // of the picture.
    cairo_move_to(cr, -10, h + 10);
    // Starting at -1 puts the first ridge point left of the picture: with w = 640 the points run
    // from x = -10 to x = 640 in steps of 10.
    for (int i = -1; i <= 64; ++i) {
        // The width cancels out of t, so a seed gives the same ridge stretched to fit whatever
        // width is asked for.
        const double x = w * i / 64.0, t = x / w * 2 * M_PI;
        // The weights 0.7 and 0.3 add up to 1, so the ridge stays within amplitude of baseY.
        cairo_line_to(cr, x, baseY - amplitude * (0.7 * std::sin(t * f1 + p1) + 0.3 * std::sin(t * f2 + p2)));
    }
    cairo_line_to(cr, w + 10, h + 10);
    cairo_close_path(cr);
    SetShade(cr, colour, baseY - amplitude, h, 0.15, 0.3);
    // The fill keeps the path for the outline. When no outline is wanted the path must be dropped
    // by hand, or it would become part of the next shape drawn.
    cairo_fill_preserve(cr);
    if (line > 0)
        Ink(cr, line);
    else
        cairo_new_path(cr);
}

namespace {

// The trunk narrows from the full width at the ground to 40 percent at the top. A width of 14 ends
// as 5.6.
void Trunk(cairo_t* cr, double cx, double baseY, double width, double height, const Rgb& bark, double line) {
    cairo_move_to(cr, cx - width * 0.5, baseY);
    cairo_curve_to(cr, cx - width * 0.3, baseY - height * 0.4, cx - width * 0.25, baseY - height * 0.8,
                   cx - width * 0.2, baseY - height);
    cairo_line_to(cr, cx + width * 0.2, baseY - height);
    cairo_curve_to(cr, cx + width * 0.25, baseY - height * 0.8, cx + width * 0.3, baseY - height * 0.4,
                   cx + width * 0.5, baseY);
    cairo_close_path(cr);
    ShadeAndInk(cr, bark, line);
}

// A cloud of overlapping round leaf clumps, outlined as one shape.
void Canopy(cairo_t* cr, double cx, double cy, double rx, double ry, const Rgb& leaves, uint32_t seed,
            double line) {
    // The generator is local, so a canopy's shape depends on its own seed and not on what was
    // drawn before it.
    Rng rng(seed);
    struct Blob {
        double x, y, r;
    } blobs[11];
    for (auto& b : blobs) {
        // Clump centres keep to between 0.2 and 0.62 of the radii. With rx = 42 and ry = 34 a
        // clump can reach 42 * 0.62 + 34 * 0.6 = 46.4 sideways, so the radii are a guide and not a
        // hard limit.
        const double a = rng.Range(0, 2 * M_PI), d = rng.Range(0.2, 0.62);
        b = {cx + std::cos(a) * rx * d, cy + std::sin(a) * ry * d, std::min(rx, ry) * rng.Range(0.42, 0.6)};
    }
    cairo_new_path(cr);
    for (const auto& b : blobs) {
        // Without a new sub-path cairo_arc would join each circle to the previous one with a
        // straight line.
        cairo_new_sub_path(cr);
        cairo_arc(cr, b.x, b.y, b.r, 0, 2 * M_PI);
    }
    SetColour(cr, kInk);
    // The stroke is centred on the circles, so it is made twice as wide. The fill that follows
    // covers the inner half and every line inside the cloud, which leaves an outline of the wanted
    // width around the outside only.
    cairo_set_line_width(cr, line * 2);
    cairo_stroke_preserve(cr);
    SetShade(cr, leaves, cy - ry, cy + ry, 0.25, 0.3);
    cairo_fill(cr);
    // Only the first six of the eleven clumps get a highlight, placed up and to the left of the
    // clump's centre.
    for (int i = 0; i < 6; ++i) {
        const auto& b = blobs[i];
        Gloss(cr, b.x - b.r * 0.3, b.y - b.r * 0.35, b.r * 0.5, b.r * 0.3, 0.22);
    }
}

// Four tiers are drawn from the bottom up, each overlapping the one below. The top tier starts at
// 0.78 of size and its tip adds 0.34, so the tree ends at 1.12 times size above baseY.
void PineLayers(cairo_t* cr, double cx, double baseY, double size, const Rgb& needles, bool snow,
                double line) {
    for (int i = 0; i < 4; ++i) {
        // Tiers rise by 0.2 of size and lose 0.08 in half width, while the tip height stays the
        // same. For size 100 the half widths are 40, 32, 24 and 16.
        const double y = baseY - size * (0.18 + i * 0.2), half = size * (0.4 - i * 0.08), tip = size * 0.34;
        cairo_move_to(cr, cx, y - tip);
        cairo_curve_to(cr, cx + half * 0.4, y - tip * 0.5, cx + half * 0.8, y - tip * 0.1, cx + half, y);
        cairo_curve_to(cr, cx + half * 0.3, y + size * 0.03, cx - half * 0.3, y + size * 0.03, cx - half, y);
        cairo_curve_to(cr, cx - half * 0.8, y - tip * 0.1, cx - half * 0.4, y - tip * 0.5, cx, y - tip);
        cairo_close_path(cr);
        ShadeAndInk(cr, needles, line);
        // Snow goes on before the next tier is drawn, so that the tier above covers it like the
        // needles. The cap shares the tier's tip and reaches 60 percent of its half width.
        if (snow) {
            cairo_move_to(cr, cx, y - tip);
            cairo_curve_to(cr, cx + half * 0.3, y - tip * 0.6, cx + half * 0.55, y - tip * 0.35,
                           cx + half * 0.6, y - tip * 0.2);
            cairo_curve_to(cr, cx + half * 0.2, y - tip * 0.3, cx - half * 0.2, y - tip * 0.3,
                           cx - half * 0.6, y - tip * 0.2);
            cairo_curve_to(cr, cx - half * 0.55, y - tip * 0.35, cx - half * 0.3, y - tip * 0.6, cx, y - tip);
            cairo_close_path(cr);
            FillAndInk(cr, Hex(0xf4f8ff), line * 0.6);
        }
    }
}

} // namespace

// The seed matters only to kinds with a canopy or bare branches. The pines and the fir look the
// same for each seed.
void Tree(cairo_t* cr, double cx, double baseY, double size, TreeKind kind, uint32_t seed, double line) {
    const Rgb bark = Hex(0x7a4e2d);
    switch (kind) {
    case TreeKind::Leafy:
    case TreeKind::Autumn: {
        // The trunk ends at 0.55 of size and the canopy, centred at 0.62, is drawn afterwards to
        // hide the cut top.
        Trunk(cr, cx, baseY, size * 0.14, size * 0.55, bark, line);
        const Rgb leaves = kind == TreeKind::Leafy ? Hex(0x4caf50) : Hex(0xf08a24);
        Canopy(cr, cx, baseY - size * 0.62, size * 0.42, size * 0.34, leaves, seed, line);
        // Autumn adds a smaller red clump up and to the right. The shifted seed keeps it from
        // repeating the layout of the large one.
        if (kind == TreeKind::Autumn)
            Canopy(cr, cx + size * 0.1, baseY - size * 0.7, size * 0.2, size * 0.16, Hex(0xe53935), seed + 7,
                   line * 0.7);
        break;
    }
    case TreeKind::Pine:
    case TreeKind::SnowyPine:
        // The trunk reaches 0.3 of size while the lowest tier's sides end at 0.18, so the needles
        // cover its top.
        Trunk(cr, cx, baseY, size * 0.1, size * 0.3, bark, line);
        PineLayers(cr, cx, baseY, size, kind == TreeKind::Pine ? Hex(0x2e7d32) : Hex(0x2f6b4f),
                   kind == TreeKind::SnowyPine, line);
        break;
    case TreeKind::Fir:
        // Slim and dark: a forest of these reads as deep woods, not as the park pines.
        Trunk(cr, cx, baseY, size * 0.08, size * 0.3, Hex(0x5d4030), line);
        PineLayers(cr, cx, baseY, size, Hex(0x1f4d3a), false, line);
        break;
    case TreeKind::Birch: {
        Trunk(cr, cx, baseY, size * 0.09, size * 0.7, Hex(0xeeeeee), line);
        // Bark marks sit at 0.10, 0.22, 0.34, 0.46 and 0.58 of size. The canopy is drawn after
        // them and can cover the upper ones.
        for (int i = 0; i < 5; ++i) {
            RoundedRect(cr, cx - size * 0.025, baseY - size * (0.1 + i * 0.12), size * 0.03, size * 0.012, 2);
            SetColour(cr, kInk);
            cairo_fill(cr);
        }
        Canopy(cr, cx, baseY - size * 0.7, size * 0.3, size * 0.26, Hex(0xc0d84a), seed, line);
        break;
    }
    case TreeKind::Dead: {
        Trunk(cr, cx, baseY, size * 0.12, size * 0.75, Hex(0x6d5a4a), line);
        Rng rng(seed);
        for (int i = 0; i < 5; ++i) {
            // Branches leave the trunk at 0.35 to 0.67 of size, below its top at 0.75, and
            // alternate sides starting with the left.
            const double y = baseY - size * (0.35 + i * 0.08), dir = (i % 2) ? 1 : -1;
            // Values in a braced list are evaluated left to right, so the length is drawn before
            // the rise and a seed keeps its shape.
            const Point branch[] = {
                {cx, y}, {cx + dir * size * rng.Range(0.15, 0.25), y - size * rng.Range(0.08, 0.16)}};
            Limb(cr, branch, 2, size * 0.03, Hex(0x6d5a4a), line * 0.7);
        }
        break;
    }
    }
}

// The leaves are a canopy centred 0.32 of size above the ground, and size is roughly the width of
// the bush.
void Bush(cairo_t* cr, double cx, double baseY, double size, const Rgb& colour, uint32_t seed, bool snow,
          double line) {
    Canopy(cr, cx, baseY - size * 0.32, size * 0.5, size * 0.3, colour, seed, line);
    if (snow) {
        // Snow has a generator of its own, so turning it on leaves the leaf clumps of that seed
        // unchanged.
        Rng rng(seed + 3);
        for (int i = 0; i < 5; ++i) {
            EllipsePath(cr, cx + rng.Range(-0.3, 0.3) * size, baseY - size * rng.Range(0.5, 0.6), size * 0.12,
                        size * 0.05);
            FillAndInk(cr, Hex(0xf4f8ff), line * 0.5);
        }
    }
}

// Blades are drawn from left to right, so each overlaps its left neighbour.
void GrassTuft(cairo_t* cr, double cx, double baseY, double w, double h, const Rgb& colour, uint32_t seed,
               double line) {
    Rng rng(seed);
    const int blades = 7;
    for (int i = 0; i < blades; ++i) {
        // Each blade stands in the middle of its own slot, moved by up to 4 units whatever the
        // tuft's size. With w = 70 the slot centres are 10 apart.
        const double x = cx - w / 2 + w * (i + 0.5) / blades + rng.Range(-4, 4);
        // Blades are 1.3 slots wide so that their feet overlap and leave no even gaps. The lean is
        // a share of h and not of the blade's own height, so short blades can bend further for
        // their size.
        const double bh = h * rng.Range(0.55, 1.0), lean = rng.Range(-0.35, 0.35) * h, bw = w / blades * 1.3;
        cairo_move_to(cr, x - bw / 2, baseY);
        cairo_curve_to(cr, x - bw / 2, baseY - bh * 0.5, x + lean * 0.5, baseY - bh * 0.8, x + lean,
                       baseY - bh);
        cairo_curve_to(cr, x + lean * 0.5 + bw * 0.2, baseY - bh * 0.7, x + bw / 2, baseY - bh * 0.4,
                       x + bw / 2, baseY);
        cairo_close_path(cr);
        // The colour is drawn last for each blade, as a random mix of the given colour and a
        // lighter one.
        ShadeAndInk(cr, colour.Mix(colour.Lighter(0.3), rng.Unit()), line);
    }
}

// The head is centred at 0.78h and its petals reach 0.2275h further, so the flower ends about h
// above the ground.
void Flower(cairo_t* cr, double cx, double baseY, double h, const Rgb& petals, uint32_t seed, double line) {
    Rng rng(seed);
    const double top = baseY - h * 0.78;
    cairo_move_to(cr, cx, baseY);
    cairo_curve_to(cr, cx - h * 0.05, baseY - h * 0.3, cx + h * 0.06, baseY - h * 0.5, cx, top);
    Ink(cr, line * 2.2);
    // The same curve is stroked again in green at half the width, which leaves a dark rim on both
    // sides of the stem.
    cairo_move_to(cr, cx, baseY);
    cairo_curve_to(cr, cx - h * 0.05, baseY - h * 0.3, cx + h * 0.06, baseY - h * 0.5, cx, top);
    Ink(cr, line * 1.1, Hex(0x43a047));
    EllipsePath(cr, cx + h * 0.1, baseY - h * 0.32, h * 0.1, h * 0.04);
    FillAndInk(cr, Hex(0x66bb6a), line * 0.6);
    const double r = h * 0.13;
    for (int i = 0; i < 6; ++i) {
        // Petals are 60 degrees apart and turned by at most 0.2 radians, about 11 degrees, so they
        // keep their order around the head.
        const double a = i * M_PI / 3 + rng.Range(0, 0.2);
        EllipsePath(cr, cx + std::cos(a) * r, top + std::sin(a) * r, r * 0.75, r * 0.75);
        ShadeAndInk(cr, petals, line * 0.6);
    }
    // The petals start a quarter of r from the middle, so this disc of 0.6r covers their inner
    // ends.
    EllipsePath(cr, cx, top, r * 0.6, r * 0.6);
    ShadeAndInk(cr, Hex(0xffd54f), line * 0.6);
}

// Here x is the left end of the roof and not the centre. The walls are set in by 8 percent of w on
// both sides, which forms the eaves.
void House(cairo_t* cr, double x, double baseY, double w, double h, const Rgb& wall, const Rgb& roof,
           bool snow, double line) {
    const double wallH = h * 0.58, roofTop = baseY - h;
    cairo_rectangle(cr, x + w * 0.08, baseY - wallH, w * 0.84, wallH);
    ShadeAndInk(cr, wall, line);
    // Planks.
    for (int i = 1; i < 6; ++i) {
        cairo_move_to(cr, x + w * 0.08, baseY - wallH * i / 6);
        cairo_line_to(cr, x + w * 0.92, baseY - wallH * i / 6);
    }
    Ink(cr, line * 0.4, wall.Darker(0.35));
    // The eaves sit one line width below the top of the wall, so the roof covers the wall's upper
    // outline.
    cairo_move_to(cr, x, baseY - wallH + line);
    cairo_line_to(cr, x + w / 2, roofTop);
    cairo_line_to(cr, x + w, baseY - wallH + line);
    cairo_close_path(cr);
    ShadeAndInk(cr, roof, line);
    // The snow is a band along both slopes. Its outer edge is slightly larger than the roof, and
    // its inner edge peaks 0.1h below the ridge, so the roof colour still shows underneath.
    if (snow) {
        cairo_move_to(cr, x - w * 0.01, baseY - wallH);
        cairo_line_to(cr, x + w / 2, roofTop - line);
        cairo_line_to(cr, x + w * 1.01, baseY - wallH);
        cairo_line_to(cr, x + w * 0.9, baseY - wallH + h * 0.02);
        cairo_line_to(cr, x + w / 2, roofTop + h * 0.1);
        cairo_line_to(cr, x + w * 0.1, baseY - wallH + h * 0.02);
        cairo_close_path(cr);
        FillAndInk(cr, Hex(0xf4f8ff), line * 0.7);
    }
    // Door and window.
    RoundedRect(cr, x + w * 0.56, baseY - wallH * 0.62, w * 0.18, wallH * 0.62, 4);
    ShadeAndInk(cr, Hex(0x6d4c41), line * 0.8);
    RoundedRect(cr, x + w * 0.2, baseY - wallH * 0.78, w * 0.22, wallH * 0.34, 4);
    ShadeAndInk(cr, Hex(0xffe082), line * 0.8);
    // The bars cross in the middle of the window: 0.31 lies halfway between 0.2 and 0.42 of w, and
    // 0.61 halfway between 0.78 and 0.44 of the wall height.
    cairo_move_to(cr, x + w * 0.31, baseY - wallH * 0.78);
    cairo_line_to(cr, x + w * 0.31, baseY - wallH * 0.44);
    cairo_move_to(cr, x + w * 0.2, baseY - wallH * 0.61);
    cairo_line_to(cr, x + w * 0.42, baseY - wallH * 0.61);
    Ink(cr, line * 0.6);
}

// The cloth is drawn first so that the pole covers its attached edge. The knob is centred on the
// pole's top, so the drawing rises a little above h.
void Flag(cairo_t* cr, double poleX, double baseY, double h, const Rgb& cloth, double line) {
    const double top = baseY - h;
    cairo_move_to(cr, poleX + line, top + h * 0.06);
    cairo_curve_to(cr, poleX + h * 0.16, top, poleX + h * 0.24, top + h * 0.12, poleX + h * 0.38,
                   top + h * 0.06);
    // The free edge goes in to 0.35h and out again to 0.4h, which gives the cloth a shallow notch.
    cairo_line_to(cr, poleX + h * 0.35, top + h * 0.22);
    cairo_line_to(cr, poleX + h * 0.4, top + h * 0.36);
    cairo_curve_to(cr, poleX + h * 0.24, top + h * 0.42, poleX + h * 0.16, top + h * 0.3, poleX + line,
                   top + h * 0.36);
    cairo_close_path(cr);
    ShadeAndInk(cr, cloth, line);
    Splash(cr, poleX + h * 0.19, top + h * 0.2, h * 0.06, 5, kWhite, 0);
    RoundedRect(cr, poleX - line * 1.2, top, line * 2.4, h, line);
    ShadeAndInk(cr, Hex(0xcfd8dc), line * 0.8);
    EllipsePath(cr, poleX, top, line * 2.2, line * 2.2);
    ShadeAndInk(cr, Hex(0xffd54f), line * 0.8);
}

// A plywood soldier silhouette with target rings, standing on the image's bottom edge.
void PracticeTarget(cairo_t* cr, double s) {
    const double cx = s / 2;
    // The post ends at s - 3, because half of its 5-unit outline needs 2.5 units inside the image.
    // With s = 200 it ends at 197 and its outline at 199.5.
    RoundedRect(cr, cx - s * 0.04, s * 0.7, s * 0.08, s * 0.3 - 3, 4);
    ShadeAndInk(cr, Hex(0x8d6e63), 5.0);
    EllipsePath(cr, cx, s * 0.2, s * 0.13, s * 0.14);
    ShadeAndInk(cr, Hex(0xd7a86e), 5.0);
    // The body ends at 0.78s and so covers the top of the post, which starts at 0.7s.
    cairo_move_to(cr, cx - s * 0.28, s * 0.78);
    cairo_curve_to(cr, cx - s * 0.3, s * 0.5, cx - s * 0.24, s * 0.36, cx, s * 0.34);
    cairo_curve_to(cr, cx + s * 0.24, s * 0.36, cx + s * 0.3, s * 0.5, cx + s * 0.28, s * 0.78);
    cairo_close_path(cr);
    ShadeAndInk(cr, Hex(0xd7a86e), 5.0);
    const Rgb rings[] = {kWhite, Hex(0xe53935), kWhite, Hex(0xe53935)};
    // Discs shrink from 0.18s to 0.045s and must be drawn largest first, as each one covers the
    // middle of the one before.
    for (int i = 0; i < 4; ++i) {
        EllipsePath(cr, cx, s * 0.55, s * (0.18 - i * 0.045), s * (0.18 - i * 0.045));
        FillAndInk(cr, rings[i], 3);
    }
    Splash(cr, cx + s * 0.12, s * 0.24, s * 0.04, 12, Hex(0x43a047), 0);
}

// The halo goes first so that the disc covers its middle and only the outer glow shows.
void Moon(cairo_t* cr, double cx, double cy, double r) {
    Glow(cr, cx, cy, r * 3, Hex(0xfff8e1, 0.35));
    EllipsePath(cr, cx, cy, r, r);
    SetShade(cr, Hex(0xfff3c4), cy - r, cy + r, 0.3, 0.1);
    cairo_fill(cr);
    // The darker spot ends at most 0.56r from the centre, well inside the disc.
    EllipsePath(cr, cx - r * 0.3, cy + r * 0.2, r * 0.2, r * 0.2);
    SetColour(cr, Hex(0xe6d9a8));
    cairo_fill(cr);
}

// Works like the moon, but the halo takes its tint from the given colour and spreads to 3.5 times
// the radius.
void Sun(cairo_t* cr, double cx, double cy, double r, const Rgb& colour) {
    Glow(cr, cx, cy, r * 3.5, colour.Alpha(0.45));
    EllipsePath(cr, cx, cy, r, r);
    SetShade(cr, colour, cy - r, cy + r, 0.4, 0.1);
    cairo_fill(cr);
}

} // namespace content
