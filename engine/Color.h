#pragma once
// Packed colours: 0xAARRGGBB.
#include <cstdint>

namespace engine {

// Packed from components 0..1 (clamped; NaN counts as 0).
uint32_t RGBA(float r, float g, float b, float a);
// Packed from components 0..255 (clamped).
uint32_t RGBA255(int r, int g, int b, int a);
void ColorToRGBA(uint32_t color, float& r, float& g, float& b, float& a);

} // namespace engine
