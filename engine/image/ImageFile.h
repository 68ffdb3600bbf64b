#pragma once
// Reads an image file into RGBA: .dds and .bmp by our own readers, .jpg by libjpeg-turbo and .png by
// libpng, chosen by the file's first bytes. Pure: no GPU, no registry, so it is tested and fuzzed on its own.
#include <cstdint>
#include <string>

#include "engine/image/Image.h"

namespace engine {

// Decodes bytes already in memory; the extension picks the reader ("dds" or anything else).
bool DecodeImage(const uint8_t* data, size_t size, bool isDds, Image& out, std::string& error);
bool LoadImageFile(const std::string& path, Image& out, std::string& error);

// The texture factory's whole pixel pipeline: decode, resize to width x height when both are > 0,
// colour key, then halve in texture mode 2.
bool PrepareTexturePixels(const std::string& path, int width, int height, uint32_t colorKey, int textureMode,
                          Image& out, std::string& error);

enum class PixelsResult { Ready, Failed, OverAllowance };

// The same within an allowance of decoded pixels: a picture whose header states more is refused before it
// is decoded (OverAllowance, error saying how many). decodedPixels receives what the picture cost.
PixelsResult PrepareTexturePixelsWithin(const std::string& path, int width, int height, uint32_t colorKey,
                                        int textureMode, long long pixelAllowance, Image& out,
                                        long long& decodedPixels, std::string& error);

} // namespace engine
