/*
 * Decodes the top level of a DDS picture held in memory into RGBA. DecodeDds checks the header and
 * the size limits, then hands the pixel data to one of two paths: plain pixels described by bit
 * masks, or DXT blocks of 4x4 pixels. Both paths compare the data available with what the size
 * needs before they allocate. The block functions each fill a 64-byte buffer, colour first and
 * then alpha for the formats that store it apart.
 */
#include "engine/image/DdsDecoder.h"

#include <bit>
#include <cstring>

namespace engine {
namespace {

constexpr size_t kHeaderEnd = 128; // magic (4) + header (124)
// Bits of the pixel format's flags field, read at offset 80.
constexpr uint32_t kPfAlphaPixels = 0x1;
constexpr uint32_t kPfFourCC = 0x4;
constexpr uint32_t kPfRgb = 0x40;
constexpr uint32_t kPfLuminance = 0x20000;

uint32_t Read32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
           (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

// The first character lands in the lowest byte, matching what Read32 returns for the same text in
// a file. Going through uint8_t keeps a negative char from spreading its sign bits.
constexpr uint32_t FourCC(char a, char b, char c, char d) {
    return static_cast<uint32_t>(static_cast<uint8_t>(a)) |
           (static_cast<uint32_t>(static_cast<uint8_t>(b)) << 8) |
           (static_cast<uint32_t>(static_cast<uint8_t>(c)) << 16) |
           (static_cast<uint32_t>(static_cast<uint8_t>(d)) << 24);
}

void Expand565(uint16_t c, uint8_t* rgb) {
    const uint32_t r = (c >> 11) & 31, g = (c >> 5) & 63, b = c & 31;
    // Repeating the top bits in the low ones makes the range reach both ends: 31 becomes 248 | 7 =
    // 255 and 0 stays 0, where a bare shift would stop at 248.
    rgb[0] = static_cast<uint8_t>((r << 3) | (r >> 2));
    rgb[1] = static_cast<uint8_t>((g << 2) | (g >> 4));
    rgb[2] = static_cast<uint8_t>((b << 3) | (b >> 2));
}

// A channel under an arbitrary mask, scaled to 0..255.
uint8_t Channel(uint32_t pixel, uint32_t mask) {
    // Must come before the shift, since countr_zero of 0 is 32.
    if (mask == 0) return 0;
    const int shift = std::countr_zero(mask);
    const uint32_t bits = mask >> shift;
    const uint32_t v = (pixel & mask) >> shift;
    if (bits == 0xFF) return static_cast<uint8_t>(v);
    // Rounded scaling, in 64 bits because the mask may be wide: 8 under a 4-bit mask gives (2040 +
    // 7) / 15 = 136.
    return static_cast<uint8_t>((static_cast<uint64_t>(v) * 255 + bits / 2) / bits);
}

DdsError DecodeUncompressed(const uint8_t* pixels, size_t available, int w, int h, uint32_t pfFlags,
                            uint32_t bitCount, const uint32_t masks[4], Image& out) {
    if (bitCount != 8 && bitCount != 16 && bitCount != 24 && bitCount != 32) return DdsError::Unsupported;
    const size_t bytesPerPixel = bitCount / 8;
    // Rows are taken as tightly packed; the header's pitch is not consulted.
    const size_t needed = static_cast<size_t>(w) * static_cast<size_t>(h) * bytesPerPixel;
    if (available < needed) return DdsError::Truncated;
    const bool luminance = (pfFlags & kPfLuminance) != 0;
    // Both the flag and a mask are required; otherwise the picture is treated as opaque.
    const bool hasAlpha = (pfFlags & kPfAlphaPixels) != 0 && masks[3] != 0;
    if (!luminance && masks[0] == 0 && masks[1] == 0 && masks[2] == 0) return DdsError::Unsupported;
    out.width = w;
    out.height = h;
    out.rgba.assign(static_cast<size_t>(w) * static_cast<size_t>(h) * 4, 0);
    const uint8_t* src = pixels;
    uint8_t* dst = out.rgba.data();
    const size_t count = static_cast<size_t>(w) * static_cast<size_t>(h);
    for (size_t i = 0; i < count; ++i, src += bytesPerPixel, dst += 4) {
        uint32_t px = 0;
        // Gathers 1 to 4 bytes, lowest first, so the same masks code serves each depth.
        for (size_t b = 0; b < bytesPerPixel; ++b)
            px |= static_cast<uint32_t>(src[b]) << (8 * b);
        if (luminance) {
            // Grey pictures keep their one channel under the first mask.
            dst[0] = dst[1] = dst[2] = Channel(px, masks[0]);
        } else {
            dst[0] = Channel(px, masks[0]);
            dst[1] = Channel(px, masks[1]);
            dst[2] = Channel(px, masks[2]);
        }
        dst[3] = hasAlpha ? Channel(px, masks[3]) : 255;
    }
    return DdsError::None;
}

DdsError DecodeBlocks(const uint8_t* pixels, size_t available, int w, int h, uint32_t fourcc, Image& out) {
    const size_t blockBytes = fourcc == FourCC('D', 'X', 'T', '1') ? 8 : 16;
    // Rounded up, because a partly used block is still stored whole: a width of 5 takes 2 blocks.
    const size_t bw = (static_cast<size_t>(w) + 3) / 4, bh = (static_cast<size_t>(h) + 3) / 4;
    if (available / blockBytes < bw * bh) return DdsError::Truncated;
    out.width = w;
    out.height = h;
    out.from565 = true;
    out.rgba.assign(static_cast<size_t>(w) * static_cast<size_t>(h) * 4, 0);
    uint8_t block[64];
    const uint8_t* src = pixels;
    for (size_t by = 0; by < bh; ++by) {
        for (size_t bx = 0; bx < bw; ++bx, src += blockBytes) {
            if (fourcc == FourCC('D', 'X', 'T', '1')) {
                DecodeDxt1Block(src, block, true);
            } else {
                // In the 16-byte formats alpha fills the first half and colour the second. Colour
                // has to be decoded first, as it sets each alpha byte to 255 and would wipe out
                // alpha written earlier.
                DecodeDxt1Block(src + 8, block, false);
                if (fourcc == FourCC('D', 'X', 'T', '5'))
                    DecodeDxt5AlphaBlock(src, block);
                else
                    DecodeDxt3AlphaBlock(src, block);
            }
            for (size_t py = 0; py < 4; ++py) {
                const size_t y = by * 4 + py;
                // Blocks at the right and bottom edges may reach past the picture. At width 5 the
                // second block gives only its first column.
                if (y >= static_cast<size_t>(h)) break;
                for (size_t pxi = 0; pxi < 4; ++pxi) {
                    const size_t x = bx * 4 + pxi;
                    if (x >= static_cast<size_t>(w)) break;
                    std::memcpy(&out.rgba[(y * static_cast<size_t>(w) + x) * 4], &block[(py * 4 + pxi) * 4],
                                4);
                }
            }
        }
    }
    return DdsError::None;
}

} // namespace

void DecodeDxt1Block(const uint8_t* block, uint8_t* rgba16, bool allowPunchThrough) {
    const uint16_t c0 = static_cast<uint16_t>(block[0] | (block[1] << 8));
    const uint16_t c1 = static_cast<uint16_t>(block[2] | (block[3] << 8));
    uint8_t palette[4][4];
    Expand565(c0, palette[0]);
    Expand565(c1, palette[1]);
    palette[0][3] = palette[1][3] = palette[2][3] = palette[3][3] = 255;
    // The order of the two stored colours selects the mode. If the first is not greater and
    // punch-through is allowed, there is one midpoint and a transparent black; otherwise there are
    // two blends at thirds. DXT3 and DXT5 pass false, since their alpha is stored separately.
    if (c0 > c1 || !allowPunchThrough) {
        for (int i = 0; i < 3; ++i) {
            // Adding 1 before dividing by 3 rounds to nearest: channels 0 and 5 give 6 / 3 = 2,
            // not 1.
            palette[2][i] = static_cast<uint8_t>((2 * palette[0][i] + palette[1][i] + 1) / 3);
            palette[3][i] = static_cast<uint8_t>((palette[0][i] + 2 * palette[1][i] + 1) / 3);
        }
    } else {
        for (int i = 0; i < 3; ++i) {
            palette[2][i] = static_cast<uint8_t>((palette[0][i] + palette[1][i]) / 2);
            palette[3][i] = 0;
        }
        palette[3][3] = 0;
    }
    // Two bits per pixel, row by row, with pixel 0 in the lowest bits.
    const uint32_t indices = Read32(block + 4);
    for (int i = 0; i < 16; ++i)
        std::memcpy(rgba16 + i * 4, palette[(indices >> (2 * i)) & 3], 4);
}

void DecodeDxt3AlphaBlock(const uint8_t* block, uint8_t* rgba16) {
    for (int i = 0; i < 16; ++i) {
        // Even pixels use the low half of the byte, odd ones the high half.
        const uint8_t nibble = static_cast<uint8_t>((block[i / 2] >> ((i & 1) * 4)) & 0xF);
        // 17 maps 0..15 exactly onto 0..255: 8 becomes 136 and 15 becomes 255. The colour bytes
        // are left alone.
        rgba16[i * 4 + 3] = static_cast<uint8_t>(nibble * 17);
    }
}

void DecodeDxt5AlphaBlock(const uint8_t* block, uint8_t* rgba16) {
    const uint32_t a0 = block[0], a1 = block[1];
    uint8_t alpha[8];
    alpha[0] = static_cast<uint8_t>(a0);
    alpha[1] = static_cast<uint8_t>(a1);
    // A larger first value means six steps between the ends: 255 and 0 give (6 * 255 + 3) / 7 =
    // 219 for entry 2. Otherwise, equal values included, there are four steps plus fixed 0 and
    // 255.
    if (a0 > a1) {
        for (uint32_t i = 1; i < 7; ++i)
            alpha[i + 1] = static_cast<uint8_t>(((7 - i) * a0 + i * a1 + 3) / 7);
    } else {
        for (uint32_t i = 1; i < 5; ++i)
            alpha[i + 1] = static_cast<uint8_t>(((5 - i) * a0 + i * a1 + 2) / 5);
        alpha[6] = 0;
        alpha[7] = 255;
    }
    // The 3-bit indices cross byte borders, pixel 5 using bits 15 to 17, so the six bytes are
    // joined before they are split.
    uint64_t bits = 0;
    for (int i = 0; i < 6; ++i)
        bits |= static_cast<uint64_t>(block[2 + i]) << (8 * i);
    for (int i = 0; i < 16; ++i)
        rgba16[i * 4 + 3] = alpha[(bits >> (3 * i)) & 7];
}

DdsError DecodeDds(const uint8_t* data, size_t size, Image& out) {
    out = Image{};
    // 128 bytes cover all the fixed-offset header reads below.
    if (!data || size < kHeaderEnd) return DdsError::TooSmall;
    if (Read32(data) != FourCC('D', 'D', 'S', ' ')) return DdsError::BadMagic;
    if (Read32(data + 4) != 124 || Read32(data + 76) != 32) return DdsError::BadHeader;
    // Height is stored before width. Both are unsigned, so a negative value shows up as a huge one
    // and fails the side limit, which also makes the later casts to int fit.
    const uint32_t h = Read32(data + 12), w = Read32(data + 16);
    if (w == 0 || h == 0) return DdsError::ZeroSize;
    if (w > static_cast<uint32_t>(kMaxImageSide) || h > static_cast<uint32_t>(kMaxImageSide) ||
        static_cast<long long>(w) * h > kMaxImagePixels)
        return DdsError::TooLarge;
    const uint32_t pfFlags = Read32(data + 80), fourcc = Read32(data + 84), bitCount = Read32(data + 88);
    const uint32_t masks[4] = {Read32(data + 92), Read32(data + 96), Read32(data + 100), Read32(data + 104)};
    const uint8_t* pixels = data + kHeaderEnd;
    const size_t available = size - kHeaderEnd;
    // Decoding into a local image keeps out empty if the pixel data turns out to be short.
    Image img;
    DdsError err;
    // A four-character code takes precedence when the RGB or luminance flag is set as well.
    if (pfFlags & kPfFourCC) {
        if (fourcc != FourCC('D', 'X', 'T', '1') && fourcc != FourCC('D', 'X', 'T', '3') &&
            fourcc != FourCC('D', 'X', 'T', '5'))
            return DdsError::Unsupported;
        err = DecodeBlocks(pixels, available, static_cast<int>(w), static_cast<int>(h), fourcc, img);
    } else if (pfFlags & (kPfRgb | kPfLuminance)) {
        err = DecodeUncompressed(pixels, available, static_cast<int>(w), static_cast<int>(h), pfFlags,
                                 bitCount, masks, img);
    } else {
        return DdsError::Unsupported;
    }
    if (err == DdsError::None) out = std::move(img);
    return err;
}

const char* DdsErrorText(DdsError error) {
    switch (error) {
    case DdsError::None:
        return "ok";
    case DdsError::TooSmall:
        return "file too small";
    case DdsError::BadMagic:
        return "not a DDS file";
    case DdsError::BadHeader:
        return "bad header";
    case DdsError::ZeroSize:
        return "zero size";
    case DdsError::TooLarge:
        return "image too large";
    case DdsError::Unsupported:
        return "unsupported pixel format";
    case DdsError::Truncated:
        return "truncated pixel data";
    }
    return "unknown";
}

} // namespace engine
