#pragma once
// A decoded picture: RGBA bytes, top row first.
#include <cstdint>
#include <vector>

namespace engine {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
    // Colours were stored as RGB 5:6:5 (DXT blocks): colour keys compare at that precision.
    bool from565 = false;
    // Size before the reduced texture mode halved it (pixel rectangles refer to this size).
    int sourceWidth = 0, sourceHeight = 0;
};

// Images larger than this on a side, or in pixels, are refused before anything is allocated.
constexpr int kMaxImageSide = 16384;
constexpr long long kMaxImagePixels = 64ll * 1024 * 1024;

} // namespace engine
