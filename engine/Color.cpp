/*
 * Converts between colour components and packed 32-bit values. Fractions are rounded to the
 * nearest byte, so RGBA(1, 0.5, 0, 1) gives 0xFFFF8000 and unpacking that green returns about
 * 0.502, not 0.5.
 */
#include "engine/Color.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

uint32_t Byte(float v) {
    if (!(v > 0.0f)) return 0; // also NaN
    return static_cast<uint32_t>(std::lround(std::min(v, 1.0f) * 255.0f));
}

} // namespace

uint32_t RGBA(float r, float g, float b, float a) {
    return (Byte(a) << 24) | (Byte(r) << 16) | (Byte(g) << 8) | Byte(b);
}

uint32_t RGBA255(int r, int g, int b, int a) {
    // Clamping comes before the shifts; an unclamped 300 would spill into the neighbouring
    // component.
    auto clamp = [](int v) { return static_cast<uint32_t>(std::clamp(v, 0, 255)); };
    return (clamp(a) << 24) | (clamp(r) << 16) | (clamp(g) << 8) | clamp(b);
}

void ColorToRGBA(uint32_t color, float& r, float& g, float& b, float& a) {
    a = static_cast<float>((color >> 24) & 0xFF) / 255.0f;
    r = static_cast<float>((color >> 16) & 0xFF) / 255.0f;
    g = static_cast<float>((color >> 8) & 0xFF) / 255.0f;
    b = static_cast<float>(color & 0xFF) / 255.0f;
}

} // namespace engine
