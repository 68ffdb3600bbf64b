/*
 * Edits a decoded picture in place, treating it as rows of four bytes per pixel: red, green, blue,
 * alpha. Halving and resizing sample the old buffer into a new one and only then swap in the
 * buffer with its width and height. Colour keying belongs before either of them, because averaging
 * blends the key into its neighbours and the blended pixels no longer match it.
 */
#include "engine/image/ImageOps.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Drops the low bits, then fills them with a copy of the top ones so that full intensity stays
// 255. For 0xFAFFAC, red 250 gives 31 and then 248 | 7 = 255, green stays 255, and blue 172 gives
// 21 and then 168 | 5 = 173.
uint8_t To565Precision(uint8_t v, int bits) {
    const uint32_t q = v >> (8 - bits);
    return static_cast<uint8_t>(bits == 5 ? (q << 3) | (q >> 2) : (q << 2) | (q >> 4));
}

} // namespace

void ApplyColorKey(Image& image, uint32_t key) {
    // Black can still be keyed by setting a bit above the low 24, as in 0xFF000000: those bits are
    // ignored below.
    if (key == 0) return;
    const uint8_t kr = static_cast<uint8_t>(key >> 16), kg = static_cast<uint8_t>(key >> 8),
                  kb = static_cast<uint8_t>(key);
    const uint8_t qr = To565Precision(kr, 5), qg = To565Precision(kg, 6), qb = To565Precision(kb, 5);
    const int w = image.width, h = image.height;
    // The marks are completed before any colour is changed, since the second pass must know of
    // keyed neighbours to the right and below as well.
    std::vector<uint8_t> keyed(static_cast<size_t>(w) * static_cast<size_t>(h), 0);
    for (size_t i = 0; i < keyed.size(); ++i) {
        uint8_t* p = &image.rgba[i * 4];
        const bool exact = p[0] == kr && p[1] == kg && p[2] == kb;
        const bool quantised = image.from565 && p[0] == qr && p[1] == qg && p[2] == qb;
        if (exact || quantised) {
            keyed[i] = 1;
            p[3] = 0;
        }
    }
    // Keyed pixels take the colour of their visible neighbours, so bilinear filtering and halving do not
    // pull the key colour into the edges; with no visible neighbour they turn black.
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const size_t i = static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x);
            if (!keyed[i]) continue;
            int sum[3] = {0, 0, 0}, n = 0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
                    const size_t j =
                        static_cast<size_t>(ny) * static_cast<size_t>(w) + static_cast<size_t>(nx);
                    // This also skips the pixel itself and keyed pixels already recoloured, so
                    // colour spreads just one pixel deep and the scan order does not matter.
                    if (keyed[j]) continue;
                    for (int c = 0; c < 3; ++c)
                        sum[c] += image.rgba[j * 4 + static_cast<size_t>(c)];
                    ++n;
                }
            // The average is cut, not rounded: neighbours of 200 and 101 give 150. Alpha stays 0.
            for (int c = 0; c < 3; ++c)
                image.rgba[i * 4 + static_cast<size_t>(c)] = static_cast<uint8_t>(n ? sum[c] / n : 0);
        }
    }
}

bool IsOpaque(const Image& image) {
    // The loop would find nothing wrong with an empty buffer and report it opaque.
    if (image.rgba.empty()) return false;
    for (size_t i = 3; i < image.rgba.size(); i += 4)
        if (image.rgba[i] != 255) return false;
    return true;
}

void HalveImage(Image& image) {
    const int w = std::max(1, image.width / 2), h = std::max(1, image.height / 2);
    // Only a 1 x 1 picture stops here; a 1 x 8 one still becomes 1 x 4.
    if (w == image.width && h == image.height) return;
    std::vector<uint8_t> out(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    for (int y = 0; y < h; ++y) {
        // The clamp matters when a side is 1: both samples then fall on row 0, which counts twice.
        // With height 5 the result has 2 rows, made from rows 0 to 3, and the last row is dropped.
        const int y0 = std::min(y * 2, image.height - 1), y1 = std::min(y * 2 + 1, image.height - 1);
        for (int x = 0; x < w; ++x) {
            const int x0 = std::min(x * 2, image.width - 1), x1 = std::min(x * 2 + 1, image.width - 1);
            for (int c = 0; c < 4; ++c) {
                auto at = [&](int px, int py) {
                    return image.rgba[(static_cast<size_t>(py) * static_cast<size_t>(image.width) +
                                       static_cast<size_t>(px)) *
                                          4 +
                                      static_cast<size_t>(c)];
                };
                const int sum = at(x0, y0) + at(x1, y0) + at(x0, y1) + at(x1, y1);
                // Adding 2 rounds to nearest: 10, 10, 11 and 11 sum to 42 and give 11, not 10.
                // Alpha is averaged like the colours.
                out[(static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4 +
                    static_cast<size_t>(c)] = static_cast<uint8_t>((sum + 2) / 4);
            }
        }
    }
    // The size changes only after the loops, because the sampling above finds its rows by the old
    // width.
    image.width = w;
    image.height = h;
    image.rgba = std::move(out);
}

void ResizeImage(Image& image, int width, int height) {
    if (width <= 0 || height <= 0 || image.width <= 0 || image.height <= 0) return;
    if (width == image.width && height == image.height) return;
    std::vector<uint8_t> out(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    const float sx = static_cast<float>(image.width) / static_cast<float>(width);
    const float sy = static_cast<float>(image.height) / static_cast<float>(height);
    for (int y = 0; y < height; ++y) {
        // Pixel centres are lined up, not corners, which keeps the picture from shifting. Going
        // from 2 rows to 4, the positions are -0.25, 0.25, 0.75 and 1.25, and the clamp turns the
        // outer two into 0 and 1.
        const float fy = std::clamp((static_cast<float>(y) + 0.5f) * sy - 0.5f, 0.0f,
                                    static_cast<float>(image.height - 1));
        // On the last row both samples are the same row, so nothing is read past the end.
        const int y0 = static_cast<int>(fy), y1 = std::min(y0 + 1, image.height - 1);
        const float ty = fy - static_cast<float>(y0);
        for (int x = 0; x < width; ++x) {
            const float fx = std::clamp((static_cast<float>(x) + 0.5f) * sx - 0.5f, 0.0f,
                                        static_cast<float>(image.width - 1));
            const int x0 = static_cast<int>(fx), x1 = std::min(x0 + 1, image.width - 1);
            const float tx = fx - static_cast<float>(x0);
            for (int c = 0; c < 4; ++c) {
                auto at = [&](int px, int py) {
                    return static_cast<float>(
                        image.rgba[(static_cast<size_t>(py) * static_cast<size_t>(image.width) +
                                    static_cast<size_t>(px)) *
                                       4 +
                                   static_cast<size_t>(c)]);
                };
                // Two source pixels are blended per direction however strong the shrink: from 8
                // columns to 2, only columns 1, 2, 5 and 6 are read.
                const float top = at(x0, y0) + (at(x1, y0) - at(x0, y0)) * tx;
                const float bottom = at(x0, y1) + (at(x1, y1) - at(x0, y1)) * tx;
                out[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4 +
                    static_cast<size_t>(c)] = static_cast<uint8_t>(std::lround(top + (bottom - top) * ty));
            }
        }
    }
    image.width = width;
    image.height = height;
    image.rgba = std::move(out);
}

Image MakePlaceholder() {
    constexpr int kSize = 64, kCell = 8;
    Image img;
    img.width = img.height = kSize;
    img.rgba.resize(kSize * kSize * 4);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            // Cells whose column and row add up to an even number are magenta: pixel (8, 0) is
            // black, (8, 8) magenta. With eight cells a side the pattern also repeats without a
            // seam.
            const bool magenta = ((x / kCell) + (y / kCell)) % 2 == 0;
            uint8_t* p = &img.rgba[static_cast<size_t>((y * kSize + x) * 4)];
            p[0] = magenta ? 255 : 0;
            p[1] = 0;
            p[2] = magenta ? 255 : 0;
            p[3] = 255;
        }
    return img;
}

} // namespace engine
