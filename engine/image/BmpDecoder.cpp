/*
 * Decodes a BMP held in memory into RGBA rows, top row first. The header is read into one common
 * form whichever layout the file uses, then checked against the limits and the file's size, and a
 * palette is loaded for depths up to 8 bits. Only then are the pixels converted, each by way of a
 * 32-bit ARGB value. That order must stay: the pixel loop has no bounds checks of its own and
 * relies on the earlier steps. A refused file leaves the output image empty.
 */
#include "engine/image/BmpDecoder.h"

#include <bit>
#include <cstdlib>
#include <string>

namespace engine {
namespace {

constexpr size_t kFileHeaderBytes = 14;
constexpr uint32_t kPlain = 0, kRle8 = 1, kRle4 = 2, kBitFields = 3, kAlphaBitFields = 6;

// Little-endian whatever the host, and without any alignment need. The result is 32 bits wide so
// that Get32 can shift the upper half without touching a sign bit.
uint32_t Get16(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8);
}
uint32_t Get32(const uint8_t* p) {
    return Get16(p) | (Get16(p + 2) << 16);
}

// One colour channel picked out by a bit mask, scaled to 0..255.
struct Channel {
    uint32_t mask = 0;
    int shift = 0;
    // Largest value the shifted mask can yield, 0 for a channel the file lacks. Mask 0x7C00 gives
    // shift 10 and max 31.
    uint32_t max = 0;
    // A zero mask is handled apart because countr_zero would return 32, and shifting a 32-bit
    // value that far is undefined. max uses shift, so shift must stay declared before it.
    explicit Channel(uint32_t m) : mask(m), shift(m ? std::countr_zero(m) : 0), max(m ? m >> shift : 0) {}
    uint8_t Of(uint32_t pixel, uint8_t absent) const {
        if (max == 0) return absent;
        // Rounds to the nearest step: 16 out of 31 gives (4080 + 15) / 31 = 132. The product needs
        // 64 bits because a mask may cover the whole pixel.
        return static_cast<uint8_t>((static_cast<uint64_t>((pixel & mask) >> shift) * 255 + max / 2) / max);
    }
};

struct Header {
    size_t infoBytes = 0;
    // Signed 64-bit, so the most negative 32-bit height can be negated. A negative height means
    // the rows are stored top first.
    int64_t width = 0, height = 0;
    uint32_t bits = 0, compression = kPlain, paletteCount = 0;
    // Red, green, blue, alpha; 0 stands for a channel that is not stored.
    uint32_t masks[4] = {};
    size_t pixelOffset = 0;
};

bool Fail(std::string& error, const char* why) {
    error = why;
    return false;
}

bool ReadHeader(const uint8_t* data, size_t size, Header& h, std::string& error) {
    // 26 bytes hold the file header and the smallest info header, which covers the fixed reads up
    // to the end of the 12-byte branch.
    if (size < kFileHeaderBytes + 12 || data[0] != 'B' || data[1] != 'M')
        return Fail(error, "not a BMP file");
    h.pixelOffset = Get32(data + 10);
    h.infoBytes = Get32(data + 14);
    const uint8_t* info = data + kFileHeaderBytes;
    if (h.infoBytes == 12) { // the old OS/2 header: 16-bit sizes, 3-byte palette entries
        h.width = Get16(info + 4);
        h.height = static_cast<int16_t>(Get16(info + 6));
        h.bits = Get16(info + 10);
        return true;
    }
    // The subtraction cannot wrap, since the size was checked above. A 40-byte header covers the
    // fields read next.
    if (h.infoBytes < 40 || h.infoBytes > size - kFileHeaderBytes) return Fail(error, "BMP header cut short");
    h.width = static_cast<int32_t>(Get32(info + 4));
    h.height = static_cast<int32_t>(Get32(info + 8));
    h.bits = Get16(info + 14);
    h.compression = Get32(info + 16);
    h.paletteCount = Get32(info + 32);
    const size_t maskCount = h.compression == kAlphaBitFields ? 4 : 3;
    const size_t masksAt = kFileHeaderBytes + 40;
    if (h.compression == kBitFields || h.compression == kAlphaBitFields) {
        // Masks follow a 40-byte header, or are its continuation in the longer ones.
        if (masksAt + maskCount * 4 > size) return Fail(error, "BMP colour masks cut short");
        for (size_t k = 0; k < maskCount; ++k)
            h.masks[k] = Get32(data + masksAt + 4 * k);
        // Here the alpha mask is part of the header itself. It ends at byte 70, which is 14 + 56,
        // so the infoBytes check above already covers it.
        if (h.infoBytes >= 56 && h.compression == kBitFields) h.masks[3] = Get32(data + masksAt + 12);
    }
    return true;
}

bool CheckHeader(const Header& h, size_t size, std::string& error) {
    if (h.compression == kRle8 || h.compression == kRle4)
        return Fail(error, "compressed (RLE) BMP is not read: save it uncompressed");
    if (h.compression != kPlain && h.compression != kBitFields && h.compression != kAlphaBitFields)
        return Fail(error, "BMP compression not read (JPEG or PNG inside a BMP): save it uncompressed");
    const int64_t rows = h.height < 0 ? -h.height : h.height;
    if (h.width < 0) {
        error = "BMP of negative width " + std::to_string(h.width);
        return false;
    }
    if (h.width == 0 || rows == 0) return Fail(error, "BMP of zero size");
    if (h.width > kMaxImageSide || rows > kMaxImageSide || h.width * rows > kMaxImagePixels)
        return Fail(error, "BMP too large");
    if (h.bits != 1 && h.bits != 4 && h.bits != 8 && h.bits != 16 && h.bits != 24 && h.bits != 32)
        return Fail(error, "BMP bit depth not read");
    if (h.compression != kPlain && h.bits != 16 && h.bits != 32) return Fail(error, "BMP masks on a palette");
    // Rows are padded to 4 bytes. Three pixels of 24 bits are 72 bits, giving a stride of 12 and a
    // last row of 9 bytes.
    const uint64_t stride = (static_cast<uint64_t>(h.width) * h.bits + 31) / 32 * 4;
    const uint64_t lastRow = (static_cast<uint64_t>(h.width) * h.bits + 7) / 8;
    // The last row may lack its padding: some writers stop at the last pixel.
    if (h.pixelOffset > size || stride * static_cast<uint64_t>(rows - 1) + lastRow > size - h.pixelOffset)
        return Fail(error, "BMP pixel data shorter than its size says");
    return true;
}

bool ReadPalette(const uint8_t* data, size_t size, const Header& h, uint32_t (&palette)[256],
                 std::string& error) {
    const size_t entryBytes = h.infoBytes == 12 ? 3 : 4;
    // Depends on CheckHeader having limited the depth and on the caller asking only for 8 bits or
    // fewer: 4 bits allow 16 entries. A stated count of 0 or above this is taken as the full
    // number.
    const size_t most = size_t{1} << h.bits;
    size_t count = h.paletteCount == 0 || h.paletteCount > most ? most : h.paletteCount;
    const size_t at = kFileHeaderBytes + h.infoBytes;
    // Writers that leave the colour count at 0 with a short palette: it ends where the pixels start.
    if (h.pixelOffset > at && (h.pixelOffset - at) / entryBytes < count)
        count = (h.pixelOffset - at) / entryBytes;
    // An empty palette must be refused here, because entry 0 also serves every index past the end.
    if (count == 0 || at > size || (size - at) / entryBytes < count)
        return Fail(error, "BMP palette cut short");
    for (size_t i = 0; i < 256; ++i) {
        const uint8_t* e = data + at + (i < count ? i : 0) * entryBytes;
        // Entries past the palette's end show as its first colour.
        palette[i] =
            0xFF000000u | (static_cast<uint32_t>(e[2]) << 16) | (static_cast<uint32_t>(e[1]) << 8) | e[0];
    }
    return true;
}

} // namespace

bool DecodeBmp(const uint8_t* data, size_t size, Image& out, std::string& error) {
    out = Image{};
    Header h;
    // The checks short-circuit in this order, each needing the fields that the one before it
    // filled or approved.
    if (!data || !ReadHeader(data, size, h, error) || !CheckHeader(h, size, error)) return false;
    uint32_t palette[256] = {};
    if (h.bits <= 8 && !ReadPalette(data, size, h, palette, error)) return false;
    // Uncompressed 16-bit pixels are 5:5:5. The alpha mask stays 0, so they come out opaque
    // whatever the top bit holds.
    if (h.compression == kPlain && h.bits == 16)
        h.masks[0] = 0x7C00, h.masks[1] = 0x03E0, h.masks[2] = 0x001F;
    // The fourth byte of a plain 32-bit pixel is ignored in the same way.
    if (h.compression == kPlain && h.bits == 32)
        h.masks[0] = 0xFF0000, h.masks[1] = 0xFF00, h.masks[2] = 0xFF;
    const Channel red(h.masks[0]), green(h.masks[1]), blue(h.masks[2]), alpha(h.masks[3]);

    const int width = static_cast<int>(h.width),
              height = static_cast<int>(h.height < 0 ? -h.height : h.height);
    const size_t stride = (static_cast<size_t>(width) * h.bits + 31) / 32 * 4;
    out.width = width;
    out.height = height;
    out.rgba.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    for (int y = 0; y < height; ++y) {
        // Bottom-up files are flipped: with height 3, output row 0 comes from file row 2.
        const int fileRow = h.height < 0 ? y : height - 1 - y;
        const uint8_t* row = data + h.pixelOffset + static_cast<size_t>(fileRow) * stride;
        uint8_t* px = &out.rgba[static_cast<size_t>(y) * static_cast<size_t>(width) * 4];
        for (int x = 0; x < width; ++x, px += 4) {
            uint32_t argb = 0;
            if (h.bits <= 8) {
                const size_t bit = static_cast<size_t>(x) * h.bits;
                // The leftmost pixel sits in the highest bits. At 4 bits, x = 0 shifts by 4 and x
                // = 1 shifts by 0, both in byte 0.
                const uint32_t index = (row[bit / 8] >> (8 - h.bits - bit % 8)) & ((1u << h.bits) - 1);
                argb = palette[index];
            } else if (h.bits == 24) {
                const uint8_t* p = row + static_cast<size_t>(x) * 3;
                argb = 0xFF000000u | (static_cast<uint32_t>(p[2]) << 16) |
                       (static_cast<uint32_t>(p[1]) << 8) | p[0];
            } else {
                const uint8_t* p = row + static_cast<size_t>(x) * (h.bits / 8);
                const uint32_t v = h.bits == 16 ? Get16(p) : Get32(p);
                // Without an alpha mask a pixel is opaque, while a missing colour channel counts
                // as 0.
                argb = (static_cast<uint32_t>(alpha.Of(v, 255)) << 24) |
                       (static_cast<uint32_t>(red.Of(v, 0)) << 16) |
                       (static_cast<uint32_t>(green.Of(v, 0)) << 8) | blue.Of(v, 0);
            }
            px[0] = static_cast<uint8_t>(argb >> 16);
            px[1] = static_cast<uint8_t>(argb >> 8);
            px[2] = static_cast<uint8_t>(argb);
            px[3] = static_cast<uint8_t>(argb >> 24);
        }
    }
    return true;
}

} // namespace engine
