#pragma once
// Shadow decals folded into the terrain's colour map once, so the ground is drawn with one picture
// fewer per pixel.
#include <cstdint>
#include <vector>

namespace engine {

// colour: width x height RGBA covering the terrain; shadows: a premultiplied RGBA overlay over the same
// ground at its own size. Each colour texel becomes colour * (1 - a) + rgb of the overlay at its centre.
void BakeShadows(std::vector<uint8_t>& colour, int width, int height, const std::vector<uint8_t>& shadows,
                 int shadowWidth, int shadowHeight);

} // namespace engine
