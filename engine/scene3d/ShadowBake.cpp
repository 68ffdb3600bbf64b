/*
 * Blends a premultiplied shadow overlay into a colour map in place, with the two pictures free to
 * differ in size. For each colour texel, Centre finds the matching point in the overlay, Bilinear
 * samples its four channels there, and the result is laid over the colour.
 */
#include "engine/scene3d/ShadowBake.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Channel k of the picture at texel coordinates (x, y) (texel centres at whole numbers), bilinearly, edges
// clamped.
float Bilinear(const std::vector<uint8_t>& rgba, int width, int height, float x, float y, int k) {
    // Floor rather than a plain cast, because coordinates can be negative at the border: -0.25
    // gives x0 = -1 and fx = 0.75, while a cast would give 0 and a negative weight.
    const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    const float fx = x - static_cast<float>(x0), fy = y - static_cast<float>(y0);
    const auto at = [&](int tx, int ty) {
        tx = std::clamp(tx, 0, width - 1);
        ty = std::clamp(ty, 0, height - 1);
        return static_cast<float>(
            rgba[(static_cast<size_t>(ty) * static_cast<size_t>(width) + static_cast<size_t>(tx)) * 4 +
                 static_cast<size_t>(k)]);
    };
    const float top = at(x0, y0) * (1 - fx) + at(x0 + 1, y0) * fx;
    const float bottom = at(x0, y0 + 1) * (1 - fx) + at(x0 + 1, y0 + 1) * fx;
    return top * (1 - fy) + bottom * fy;
}

// Where the centre of texel i of a picture n texels long falls in a picture m texels long.
float Centre(int i, int n, int m) {
    // Going from 4 texels to 2, texel 0 lands at 0.5 * 2 / 4 - 0.5 = -0.25 and texel 3 at 1.25.
    // Both lie beyond the outer centres, which is why Bilinear clamps.
    return (static_cast<float>(i) + 0.5f) * static_cast<float>(m) / static_cast<float>(n) - 0.5f;
}

} // namespace

void BakeShadows(std::vector<uint8_t>& colour, int width, int height, const std::vector<uint8_t>& shadows,
                 int shadowWidth, int shadowHeight) {
    const size_t need = static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
    const size_t shadowNeed = static_cast<size_t>(shadowWidth) * static_cast<size_t>(shadowHeight) * 4;
    // Bad sizes or short buffers leave the colour map untouched. The signs are tested before the
    // two products are used, since a negative size turns into a huge unsigned one.
    if (width <= 0 || height <= 0 || shadowWidth <= 0 || shadowHeight <= 0 || colour.size() < need ||
        shadows.size() < shadowNeed)
        return;
    for (int y = 0; y < height; ++y) {
        const float sy = Centre(y, height, shadowHeight);
        for (int x = 0; x < width; ++x) {
            const float sx = Centre(x, width, shadowWidth);
            float s[4];
            for (int k = 0; k < 4; ++k)
                s[k] = Bilinear(shadows, shadowWidth, shadowHeight, sx, sy, k);
            if (s[3] <= 0.0f) continue;
            uint8_t* p =
                &colour[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4];
            // The overlay's rgb already carries its alpha, so only the ground is scaled. Black at
            // alpha 128 over a value of 200 keeps about 0.498 of it, giving 100 after rounding.
            // The colour map's own alpha stays as it was.
            const float keep = 1.0f - s[3] / 255.0f;
            for (int k = 0; k < 3; ++k)
                p[k] = static_cast<uint8_t>(
                    std::clamp(static_cast<float>(p[k]) * keep + s[k] + 0.5f, 0.0f, 255.0f));
        }
    }
}

} // namespace engine
