// The launcher's skin: a paint-splattered panel on lime. Lime marks what is not part of the window, so
// the silhouette is drawn without anti-aliasing: every pixel is either exactly lime or clearly not.
#include "Jobs.h"

#include "gamedata/LauncherSkin.h"

namespace content {

namespace {

namespace skin = gamedata::launcher_skin;

struct Blob {
    double x, y, radius;
    uint32_t seed;
};

// Splats that stick out of the panel and give the window its ragged outline.
constexpr Blob kOutlineSplats[] = {
    {34, 24, 26, 11}, {250, 12, 15, 12}, {448, 24, 22, 13}, {462, 320, 16, 14}, {16, 322, 15, 15},
};

// The panel and its splats, each filled on its own so their union is the outline whatever way each path
// turns; inset > 0 shrinks every part, which leaves an ink rim of about that width.
void FillSilhouette(cairo_t* cr, double w, double h, double inset) {
    RoundedRect(cr, 4 + inset, 12 + inset, w - 8 - 2 * inset, h - 16 - 2 * inset, 16 - inset);
    cairo_fill(cr);
    for (const Blob& b : kOutlineSplats) {
        SplashPath(cr, b.x, b.y, b.radius - inset, b.seed);
        cairo_fill(cr);
    }
}

void Header(cairo_t* cr, double w) {
    const Rgb paints[] = {Hex(0xff1744), Hex(0x2979ff), Hex(0xffea00), Hex(0xd500f9)};
    for (int i = 0; i < 4; ++i)
        Splash(cr, w * (0.2 + i * 0.2), 70 + (i % 2 ? -12 : 12), 30, uint32_t(30 + i), paints[i].Alpha(0.8),
               2);
    TextStyle title;
    title.size = 62;
    title.fill = Hex(0xfff8e1);
    title.outlineWidth = 4;
    title.shadow = 3;
    title.gradient = true;
    DrawText(cr, "Blotvale", title, w / 2, 64, Align::Centre, w * 0.8);
    TextStyle tag;
    tag.size = 14;
    tag.fill = kWhite;
    tag.outlineWidth = 2;
    DrawText(cr, "S E T T I N G S", tag, w / 2, 114, Align::Centre);
}

void Skin(cairo_t* cr, double w, double h) {
    cairo_set_source_rgb(cr, skin::kCutOutRed / 255.0, skin::kCutOutGreen / 255.0, skin::kCutOutBlue / 255.0);
    cairo_paint(cr);

    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    SetColour(cr, kInk);
    FillSilhouette(cr, w, h, 0);

    cairo_push_group(cr); // restores the hard edges when popped
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_DEFAULT);
    SetShade(cr, Hex(0x2b335a), 0, h, 0, 0.5);
    cairo_paint(cr);
    for (const Blob& b : kOutlineSplats)
        Splash(cr, b.x, b.y, b.radius * 0.8, b.seed + 100, Hex(0x00e5ff).Alpha(0.7), 0);
    Header(cr, w);
    // A quieter tray under the controls so their light group boxes stand out.
    RoundedRect(cr, 8, 132, w - 16, h - 140, 10);
    SetShade(cr, Hex(0x37474f), 132, h, 0.15, 0.25);
    cairo_fill(cr);
    cairo_pattern_t* inside = cairo_pop_group(cr);
    cairo_set_source(cr, inside);
    FillSilhouette(cr, w, h, 3);
    cairo_pattern_destroy(inside);
}

} // namespace

void AddLauncherImages(Catalogue& cat) {
    cat.Add(skin::kPath, skin::kWidth, skin::kHeight,
            [](cairo_t* cr) { Skin(cr, skin::kWidth, skin::kHeight); });
}

} // namespace content
