/*
 * Describes DDS images for both directions: MakeHeader fills a header for a given encoding and
 * size, and Parse turns raw bytes back into an Info that says where the pixels lie. Both take the
 * pixel byte count from DataSize, so writer and reader agree on it. Headers are copied as raw
 * memory, which ties the field order and a little-endian host to the file layout.
 */
#pragma once
// The DDS container as the content tool writes it and a reader can check it: "DDS " followed by a
// 124-byte header, no mipmaps. Pixel data is DXT1 (8 bytes per 4x4 block), DXT5 (16 bytes per
// block) or uncompressed 32-bit BGRA (masks R 0x00FF0000, G 0x0000FF00, B 0x000000FF, A 0xFF000000).
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace gamedata::dds {

inline constexpr uint32_t kMagic = 0x20534444u; // "DDS "
inline constexpr uint32_t kHeaderSize = 124;
inline constexpr uint32_t kPixelFormatSize = 32;

inline constexpr uint32_t kFlagCaps = 0x1, kFlagHeight = 0x2, kFlagWidth = 0x4, kFlagPitch = 0x8,
                          kFlagPixelFormat = 0x1000, kFlagLinearSize = 0x80000;
inline constexpr uint32_t kPfAlphaPixels = 0x1, kPfFourCC = 0x4, kPfRgb = 0x40;
inline constexpr uint32_t kCapsTexture = 0x1000;

// The first character lands in the lowest byte, so DXT1 gives 0x31545844 and reads in order on
// disk. Going through uint8_t keeps a negative char from setting the higher bytes.
inline constexpr uint32_t FourCC(char a, char b, char c, char d) {
    return uint32_t(uint8_t(a)) | uint32_t(uint8_t(b)) << 8 | uint32_t(uint8_t(c)) << 16 |
           uint32_t(uint8_t(d)) << 24;
}
inline constexpr uint32_t kDxt1 = FourCC('D', 'X', 'T', '1');
inline constexpr uint32_t kDxt3 = FourCC('D', 'X', 'T', '3');
inline constexpr uint32_t kDxt5 = FourCC('D', 'X', 'T', '5');

struct PixelFormat {
    uint32_t size, flags, fourCC, rgbBitCount, rMask, gMask, bMask, aMask;
};

// The fields add up to 28 + 44 + 32 + 20 = 124 bytes; the magic is not among them.
struct Header {
    uint32_t size, flags, height, width, pitchOrLinearSize, depth, mipMapCount;
    uint32_t reserved1[11];
    PixelFormat pf;
    uint32_t caps, caps2, caps3, caps4, reserved2;
};
static_assert(sizeof(Header) == kHeaderSize);

enum class Encoding { Dxt1, Dxt3, Dxt5, Bgra8 };

// Bytes of the top mip level.
inline constexpr size_t DataSize(Encoding e, uint32_t w, uint32_t h) {
    // Partial blocks count as whole ones: 5x4 pixels need 2 x 1 blocks, 16 bytes in DXT1.
    const size_t blocks = size_t((w + 3) / 4) * ((h + 3) / 4);
    switch (e) {
    case Encoding::Dxt1:
        return blocks * 8;
    case Encoding::Dxt3:
    case Encoding::Dxt5:
        return blocks * 16;
    case Encoding::Bgra8:
        return size_t(w) * h * 4;
    }
    return 0;
}

inline Header MakeHeader(Encoding e, uint32_t w, uint32_t h) {
    // Zeroing first leaves the mip count, masks and reserved fields at 0 unless set below.
    Header hd{};
    hd.size = kHeaderSize;
    hd.width = w;
    hd.height = h;
    hd.pf.size = kPixelFormatSize;
    hd.caps = kCapsTexture;
    hd.flags = kFlagCaps | kFlagHeight | kFlagWidth | kFlagPixelFormat;
    if (e == Encoding::Bgra8) {
        hd.flags |= kFlagPitch;
        // Uncompressed data states the bytes of one row here, block data the size of the whole
        // image.
        hd.pitchOrLinearSize = w * 4;
        hd.pf.flags = kPfRgb | kPfAlphaPixels;
        hd.pf.rgbBitCount = 32;
        hd.pf.rMask = 0x00FF0000u;
        hd.pf.gMask = 0x0000FF00u;
        hd.pf.bMask = 0x000000FFu;
        hd.pf.aMask = 0xFF000000u;
    } else {
        hd.flags |= kFlagLinearSize;
        hd.pitchOrLinearSize = uint32_t(DataSize(e, w, h));
        hd.pf.flags = kPfFourCC;
        hd.pf.fourCC = e == Encoding::Dxt1 ? kDxt1 : e == Encoding::Dxt3 ? kDxt3 : kDxt5;
    }
    return hd;
}

// The offset counts from the start of the file, magic included, so it is 128.
struct Info {
    Encoding encoding;
    uint32_t width, height;
    size_t dataOffset, dataSize;
};

// Checks magic, header sizes, the pixel format and that the top level's data is all there.
inline bool Parse(const uint8_t* bytes, size_t length, Info& out) {
    if (length < 4 + kHeaderSize) return false;
    uint32_t magic;
    std::memcpy(&magic, bytes, 4);
    Header hd;
    std::memcpy(&hd, bytes + 4, sizeof hd);
    if (magic != kMagic || hd.size != kHeaderSize || hd.pf.size != kPixelFormatSize) return false;
    // The upper limit also keeps DataSize from overflowing: 16384 x 16384 x 4 is 1 GiB.
    if (hd.width == 0 || hd.height == 0 || hd.width > 16384 || hd.height > 16384) return false;
    if (hd.pf.flags & kPfFourCC) {
        if (hd.pf.fourCC == kDxt1)
            out.encoding = Encoding::Dxt1;
        else if (hd.pf.fourCC == kDxt3)
            out.encoding = Encoding::Dxt3;
        else if (hd.pf.fourCC == kDxt5)
            out.encoding = Encoding::Dxt5;
        else
            return false;
    } else if ((hd.pf.flags & kPfRgb) && hd.pf.rgbBitCount == 32 && hd.pf.rMask == 0x00FF0000u &&
               hd.pf.gMask == 0x0000FF00u && hd.pf.bMask == 0x000000FFu) {
        out.encoding = Encoding::Bgra8;
    } else {
        return false;
    }
    out.width = hd.width;
    out.height = hd.height;
    out.dataOffset = 4 + kHeaderSize;
    out.dataSize = DataSize(out.encoding, hd.width, hd.height);
    // The first length check keeps this subtraction from wrapping. Extra bytes after the top level
    // are accepted, and on false the output may already be partly filled.
    return length - out.dataOffset >= out.dataSize;
}

} // namespace gamedata::dds
