#pragma once
// The level folder's own images: the terrain colour map (tex.bmp), the detail texture, the sky and
// the water, painted from the level's height map and mood.
#include "LevelBuild.h"

#include <cstdint>
#include <string>
#include <vector>

namespace content::levels {

struct Pixels {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba; // rows top to bottom, straight alpha
    void Set(int x, int y, Colour c, float a = 1.0f);
};

// Each picture of a level draws its noise from its own seed: the level's number and the picture's salt.
unsigned ImageSeed(const CompiledLevel& level, unsigned salt);

Pixels PaintColourMap(const CompiledLevel& level); // one pixel per world unit, top row z = 0
Pixels PaintDetail(const CompiledLevel& level);
Pixels PaintSky(const CompiledLevel& level);
Pixels PaintWater(const CompiledLevel& level);

// By extension: .bmp (24-bit), .jpg, .png, .dds (uncompressed 32-bit BGRA).
bool WritePixels(const std::string& path, const Pixels& image, std::string& error);

} // namespace content::levels
