#pragma once
// The glow lights the lower part of the world's picture, from this share of its height down. The band is
// made at the world's own size into a surface of its own (game.glowSurface) and copied up with the rest.
#include <cmath>

constexpr float kGlowBandTop = 0.65f;

// Rows of a world's picture `height` rows high the glow covers.
inline int GlowBandRows(int height) {
    return height - static_cast<int>(std::lround(static_cast<float>(height) * kGlowBandTop));
}
