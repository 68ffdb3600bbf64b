/*
 * Moves pixels between cairo's premultiplied 32-bit words, which the drawing code needs, and the
 * straight-alpha RGBA bytes of Image. A Canvas owns one surface and its context until it is
 * destroyed. ToImage reads that surface back, undoes the premultiplication and then gives clear
 * pixels a neighbouring colour. ToSurface goes the other way and hands the caller a new surface to
 * destroy.
 */
#include "Canvas.h"

#include <algorithm>
#include <cstring>

namespace content {

bool Image::HasAlpha() const {
    for (size_t i = 3; i < rgba.size(); i += 4)
        if (rgba[i] != 255) return true;
    return false;
}

// Rows in the top and bottom margins are read in full, other rows only at their two ends. With
// width 10 and margin 2, an inner row reads x 0 and 1, jumps from 2 to 8, then reads 8 and 9. With
// margin 0 the jump lands on width itself, so the bound is tested again before the read.
bool Image::HasClearMargin(int margin) const {
    const auto clear = [&](int x, int y) { return rgba[(size_t(y) * width + x) * 4 + 3] == 0; };
    for (int y = 0; y < height; ++y) {
        const bool edgeRow = y < margin || y >= height - margin;
        for (int x = 0; x < width; ++x) {
            if (!edgeRow && x == margin) x = std::max(margin, width - margin); // skip the inside
            if (x < width && !clear(x, y)) return false;
        }
    }
    return true;
}

Canvas::Canvas(int width, int height)
    : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)), cr_(cairo_create(surface_)) {
    cairo_set_antialias(cr_, CAIRO_ANTIALIAS_BEST);
}

Canvas::~Canvas() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

namespace {

// Spreads colour into transparent pixels, a few steps of a 4-neighbour dilation.
void BleedColour(Image& img) {
    const int w = img.width, h = img.height;
    std::vector<uint8_t> known(size_t(w) * h);
    for (size_t i = 0; i < known.size(); ++i)
        known[i] = img.rgba[i * 4 + 3] != 0;
    for (int pass = 0; pass < 6; ++pass) {
        // Newly filled pixels are recorded in a copy, so a pass averages only pixels known before
        // it. Colour therefore moves one pixel per pass, whatever the scan order, and at most six
        // in all.
        std::vector<uint8_t> next = known;
        bool changed = false;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const size_t i = size_t(y) * w + x;
                if (known[i]) continue;
                int sum[3] = {0, 0, 0}, n = 0;
                const int nx[4] = {x - 1, x + 1, x, x}, ny[4] = {y, y, y - 1, y + 1};
                for (int k = 0; k < 4; ++k) {
                    if (nx[k] < 0 || ny[k] < 0 || nx[k] >= w || ny[k] >= h) continue;
                    const size_t j = size_t(ny[k]) * w + nx[k];
                    if (!known[j]) continue;
                    for (int c = 0; c < 3; ++c)
                        sum[c] += img.rgba[j * 4 + c];
                    ++n;
                }
                if (n == 0) continue;
                // Only the colour bytes change; alpha stays 0, so the picture looks the same until
                // it is filtered.
                for (int c = 0; c < 3; ++c)
                    img.rgba[i * 4 + c] = uint8_t(sum[c] / n);
                next[i] = 1;
                changed = true;
            }
        known.swap(next);
        if (!changed) break;
    }
}

} // namespace

Image Canvas::ToImage() const {
    // Cairo may hold pending drawing, which must reach memory before the pixels are read directly.
    cairo_surface_flush(surface_);
    Image img;
    img.width = cairo_image_surface_get_width(surface_);
    img.height = cairo_image_surface_get_height(surface_);
    img.rgba.resize(size_t(img.width) * img.height * 4);
    const int stride = cairo_image_surface_get_stride(surface_);
    const uint8_t* data = cairo_image_surface_get_data(surface_);
    for (int y = 0; y < img.height; ++y) {
        const uint32_t* row = reinterpret_cast<const uint32_t*>(data + size_t(y) * stride);
        for (int x = 0; x < img.width; ++x) {
            const uint32_t p = row[x];
            const uint32_t a = p >> 24;
            uint8_t* o = &img.rgba[(size_t(y) * img.width + x) * 4];
            if (a == 0) {
                o[0] = o[1] = o[2] = o[3] = 0;
                continue;
            }
            // Divides by alpha with rounding: c 64 at alpha 128 gives (16320 + 64) / 128 = 128.
            // Alpha 0 has been handled above, so the division is defined.
            const auto un = [a](uint32_t c) {
                return uint8_t(std::min<uint32_t>(255, (c * 255 + a / 2) / a));
            };
            o[0] = un((p >> 16) & 255);
            o[1] = un((p >> 8) & 255);
            o[2] = un(p & 255);
            o[3] = uint8_t(a);
        }
    }
    if (img.HasAlpha()) BleedColour(img);
    return img;
}

cairo_surface_t* ToSurface(const Image& image) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image.width, image.height);
    const int stride = cairo_image_surface_get_stride(s);
    uint8_t* data = cairo_image_surface_get_data(s);
    for (int y = 0; y < image.height; ++y) {
        uint32_t* row = reinterpret_cast<uint32_t*>(data + size_t(y) * stride);
        for (int x = 0; x < image.width; ++x) {
            const uint8_t* p = &image.rgba[(size_t(y) * image.width + x) * 4];
            const uint32_t a = p[3];
            // Multiplies by alpha with rounding: 128 at alpha 128 gives (16384 + 127) / 255 = 64,
            // which ToImage turns back into 128.
            const auto pm = [a](uint32_t c) { return (c * a + 127) / 255; };
            row[x] = a << 24 | pm(p[0]) << 16 | pm(p[1]) << 8 | pm(p[2]);
        }
    }
    // The pixels were written behind cairo's back, so it must be told before it uses the surface.
    cairo_surface_mark_dirty(s);
    return s;
}

} // namespace content
