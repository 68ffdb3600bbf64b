#pragma once
// DDS reader for the images the game ships: uncompressed RGB(A) with bit masks (16, 24 or 32 bits) and
// DXT1/DXT3/DXT5. Only the top mip level is read. Every size is checked against the buffer before it is
// used, so a truncated or lying file fails cleanly.
#include <cstddef>
#include <cstdint>

#include "engine/image/Image.h"

namespace engine {

enum class DdsError {
    None,
    TooSmall,    // shorter than magic + header
    BadMagic,    // not "DDS "
    BadHeader,   // header or pixel-format size field wrong
    ZeroSize,    // width or height is 0
    TooLarge,    // beyond kMaxImageSide / kMaxImagePixels
    Unsupported, // a pixel format we do not read (DX10, palettes, odd bit counts)
    Truncated,   // less pixel data than the header promises
};

DdsError DecodeDds(const uint8_t* data, size_t size, Image& out);
const char* DdsErrorText(DdsError error);

// One 4x4 block into 16 RGBA pixels (64 bytes); exposed for tests.
void DecodeDxt1Block(const uint8_t* block, uint8_t* rgba16, bool allowPunchThrough);
void DecodeDxt5AlphaBlock(const uint8_t* block, uint8_t* rgba16);
void DecodeDxt3AlphaBlock(const uint8_t* block, uint8_t* rgba16);

} // namespace engine
