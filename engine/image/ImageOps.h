#pragma once
// Pixel work done once at load time: colour keys, the reduced texture mode, resizing, the placeholder.
#include <cstdint>

#include "engine/image/Image.h"

namespace engine {

// key 0: nothing. Otherwise every pixel whose RGB equals the key's RGB gets alpha 0 (its colour then
// follows its visible neighbours). Images stored as
// RGB 5:6:5 also match the key rounded to that precision (a block-compressed 0xFAFFAC is not exact).
void ApplyColorKey(Image& image, uint32_t key);
// Half size in both directions (2x2 average), never below 1 x 1.
void HalveImage(Image& image);
// Bilinear resample to width x height (both > 0).
void ResizeImage(Image& image, int width, int height);
// Every pixel is fully opaque (an empty image is not).
bool IsOpaque(const Image& image);
// A magenta and black checker, so a missing picture is obvious on screen.
Image MakePlaceholder();

} // namespace engine
