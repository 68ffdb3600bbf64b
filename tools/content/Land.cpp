// Level-wide pictures: the skies, tiling ground detail and the water surface.
#include "Jobs.h"
#include "Scenery.h"

#include "gamedata/Props.h"

#define STB_PERLIN_IMPLEMENTATION
#include <stb/stb_perlin.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace content {

namespace {

void SkyPicture(cairo_t* cr, int w, int h, gamedata::Sky sky) {
    SkyGradient(cr, w, h, sky);
    // Seeded by the kind of sky, so each kind gets its own layout, repeated on every run.
    Rng rng(uint32_t(sky) + 5);
    if (sky == gamedata::Sky::Night) {
        for (int i = 0; i < 220; ++i) {
            EllipsePath(cr, rng.Range(0, w), rng.Range(0, h * 0.8), rng.Range(0.6, 1.8), rng.Range(0.6, 1.8));
            SetColour(cr, kWhite.Alpha(rng.Range(0.4, 1)));
            cairo_fill(cr);
        }
        Moon(cr, w * 0.78, h * 0.22, h * 0.07);
        // Leaves before the sun and cloud code, so a night sky has stars and a moon only.
        return;
    }
    if (sky == gamedata::Sky::Day) Sun(cr, w * 0.2, h * 0.2, h * 0.06, Hex(0xfff59d));
    if (sky == gamedata::Sky::Dusk) Sun(cr, w * 0.7, h * 0.78, h * 0.1, Hex(0xff7043));
    const Rgb cloud = sky == gamedata::Sky::Dusk     ? Hex(0xf8bbd0)
                      : sky == gamedata::Sky::Winter ? Hex(0xeceff1)
                                                     : kWhite;
    for (int i = 0; i < 7; ++i) {
        const double cx = rng.Range(0, w), cy = rng.Range(h * 0.1, h * 0.55), s = rng.Range(40, 90);
        for (int k = 0; k < 5; ++k) {
            // Five ellipses in a row make a cloud, the odd ones raised. With s = 80 their centres
            // lie at -72, -36, 0, 36 and 72, the second and fourth 20 higher. Each is filled
            // separately, so overlaps look denser.
            EllipsePath(cr, cx + (k - 2) * s * 0.45, cy - (k % 2) * s * 0.25, s * 0.45, s * 0.32);
            SetColour(cr, cloud.Alpha(0.85));
            cairo_fill(cr);
        }
    }
}

// Tiling two-octave noise between two colours, written straight into the surface.
void DetailPicture(cairo_t* cr, int w, int h, Rgb a, Rgb b, uint32_t seed) {
    cairo_surface_t* s = cairo_get_target(cr);
    // Cairo needs pending drawing flushed before the pixels are touched directly, and the
    // mark_dirty call at the end to notice the change. Writing this way ignores any transformation
    // or clip set on cr.
    cairo_surface_flush(s);
    uint8_t* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Maps the picture onto 8 noise cells each way. The noise wraps after 8, so the right
            // edge continues into the left and the bottom into the top. The finer octave runs four
            // times as fast and must therefore wrap at 32.
            const float fx = float(x) / w * 8, fy = float(y) / h * 8;
            float n =
                stb_perlin_noise3_wrap_nonpow2(fx, fy, 0.5f, 8, 8, 0, static_cast<unsigned char>(seed)) *
                    0.6f +
                stb_perlin_noise3_wrap_nonpow2(fx * 4, fy * 4, 0.5f, 32, 32, 0,
                                               static_cast<unsigned char>(seed + 1)) *
                    0.4f;
            // Noise is centred on 0, which gives an even mix of the two colours; the clamp keeps
            // stronger peaks from going past either colour.
            const double t = std::clamp(0.5 + n, 0.0, 1.0);
            const Rgb c = a.Mix(b, t);
            // The stride counts bytes, so the row offset is added before the cast and x after it,
            // in whole pixels. Cairo keeps 32-bit pixels as alpha, red, green, blue from the top
            // byte down; with full alpha, premultiplying changes nothing.
            auto* px = reinterpret_cast<uint32_t*>(data + size_t(y) * stride) + x;
            *px = 0xFF000000u | uint32_t(c.r * 255) << 16 | uint32_t(c.g * 255) << 8 | uint32_t(c.b * 255);
        }
    cairo_surface_mark_dirty(s);
}

void WaterPicture(cairo_t* cr, int w, int h) {
    DetailPicture(cr, w, h, Hex(0x1565c0), Hex(0x4fc3f7), 11);
    // Soft highlights; the whole surface stays partly see-through.
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_IN);
    // Under DEST_IN only the alpha of this colour counts: it scales the water already there to
    // 0.75 opacity.
    SetColour(cr, kBlack.Alpha(0.75));
    cairo_paint(cr);
    // Back to normal drawing, otherwise the highlights would erase the water instead of lying on
    // top of it. A highlight ends up at 0.5 + 0.75 * 0.5 = 0.875 opacity.
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    Rng rng(3);
    for (int i = 0; i < 40; ++i) {
        const double x = rng.Range(0, w), y = rng.Range(0, h), l = rng.Range(10, 30);
        cairo_move_to(cr, x, y);
        cairo_curve_to(cr, x + l * 0.3, y - 3, x + l * 0.7, y - 3, x + l, y);
        SetColour(cr, kWhite.Alpha(0.5));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
}

} // namespace

// The target name picks the kind of picture and the variant its colours. A sky variant that is not
// day, dusk or night becomes winter, and any target other than sky or water gets ground detail.
void AddLandImages(Catalogue& cat) {
    for (const auto& asset : gamedata::kLevelAssets) {
        const std::string path = "gfx/" + std::string(asset.file);
        const std::string v(asset.variant);
        if (asset.target == "sky.jpg") {
            const gamedata::Sky sky = v == "day"     ? gamedata::Sky::Day
                                      : v == "dusk"  ? gamedata::Sky::Dusk
                                      : v == "night" ? gamedata::Sky::Night
                                                     : gamedata::Sky::Winter;
            cat.Add(path, 1024, 512, [sky](cairo_t* cr) { SkyPicture(cr, 1024, 512, sky); });
        } else if (asset.target == "water.dds") {
            cat.Add(path, 256, 256, [](cairo_t* cr) { WaterPicture(cr, 256, 256); });
        } else {
            const Rgb a = v == "grass" ? Hex(0x4e8a2e) : v == "snow" ? Hex(0xd8e2ee) : Hex(0xc9a86a);
            const Rgb b = v == "grass" ? Hex(0x8bc34a) : v == "snow" ? Hex(0xffffff) : Hex(0xe8d3a0);
            // The length of the variant name is the noise seed: "grass" gives 5 and "snow" 4.
            // Names of equal length share one pattern and differ only in colour.
            const uint32_t seed = uint32_t(v.size());
            cat.Add(path, 256, 256, [a, b, seed](cairo_t* cr) { DetailPicture(cr, 256, 256, a, b, seed); });
        }
    }
}

} // namespace content
