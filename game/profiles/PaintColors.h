#pragma once
// The paint colours a profile can choose, packed 0xAARRGGBB.
#include <cstdint>

constexpr int kPaintColorCount = 6;
constexpr uint32_t kPaintColors[kPaintColorCount] = {
    0xFFFF0000u, // red
    0xFF00FF00u, // green
    0xFF0000FFu, // blue
    0xFFFFFA00u, // yellow
    0xFF00FFFFu, // cyan
    0xFFFF00FFu, // magenta
};
