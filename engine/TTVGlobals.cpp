/*
 * Converts packed colours, looks up texture and material numbers in the shared context and wraps
 * the maths functions. The colour and maths helpers are static and stateless; only the look-ups
 * depend on what has been registered.
 */
#include "TTVGlobals.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/EngineContext.h"

namespace {

// Rounds to the nearest step: 0.5 gives 127.5, stored as 128, which ColorToRGBA returns as about
// 0.502.
uint32_t Byte(float v) {
    if (!(v > 0.0f)) return 0; // also NaN
    return static_cast<uint32_t>(std::lround(std::min(v, 1.0f) * 255.0f));
}

constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;

} // namespace

uint32_t TTVGlobals::RGBA(float r, float g, float b, float a) {
    return (Byte(a) << 24) | (Byte(r) << 16) | (Byte(g) << 8) | Byte(b);
}

uint32_t TTVGlobals::RGBA255(int r, int g, int b, int a) {
    auto clamp = [](int v) { return static_cast<uint32_t>(std::clamp(v, 0, 255)); };
    return (clamp(a) << 24) | (clamp(r) << 16) | (clamp(g) << 8) | clamp(b);
}

void TTVGlobals::ColorToRGBA(uint32_t color, float& r, float& g, float& b, float& a) {
    a = static_cast<float>((color >> 24) & 0xFF) / 255.0f;
    r = static_cast<float>((color >> 16) & 0xFF) / 255.0f;
    g = static_cast<float>((color >> 8) & 0xFF) / 255.0f;
    b = static_cast<float>(color & 0xFF) / 255.0f;
}

int TTVGlobals::GetTex(const std::string& key) const {
    return tv::Ctx().textures.Find(key);
}

// The key is lowered just as CreateMaterial lowers it before storing; the two must stay alike or
// look-ups miss.
int TTVGlobals::GetMat(const std::string& key) const {
    const auto& materials = tv::Ctx().materials;
    auto it = materials.find(tv::LowerKey(key));
    return it == materials.end() ? 0 : it->second;
}

float TTVGlobals::Sin(float degrees) {
    return std::sin(degrees * kDegToRad);
}
float TTVGlobals::Cos(float degrees) {
    return std::cos(degrees * kDegToRad);
}
// The result is in radians, while Sin and Cos take degrees, so convert it with RadToDeg before
// passing it to them.
float TTVGlobals::ATan2(float y, float x) {
    return std::atan2(y, x);
}
float TTVGlobals::RadToDeg(float radians) {
    return radians / kDegToRad;
}
float TTVGlobals::DegToRad(float degrees) {
    return degrees * kDegToRad;
}
float TTVGlobals::Distance2D(float x1, float y1, float x2, float y2) {
    return std::hypot(x2 - x1, y2 - y1);
}
