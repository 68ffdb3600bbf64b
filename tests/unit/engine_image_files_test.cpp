// Pictures as other programs write them (JPEG, PNG, BMP), decoded by the engine's readers, and damaged or
// lying files refused with a message that names the kind of file.
#include <gtest/gtest.h>
#include <stb/stb_image_write.h>

#include "engine/image/ImageFile.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Writes the low bytes of v, lowest first, as BMP fields are stored. A negative height arrives as
// its two's complement: -2 becomes FE FF FF FF.
void Put(Bytes& out, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// A BMP: file header, an info header of infoBytes (12 is the OS/2 one), extra bytes (masks or palette),
// then the rows as given.
Bytes Bmp(int infoBytes, int32_t width, int32_t height, int bits, uint32_t compression, const Bytes& extra,
          const Bytes& rows) {
    Bytes out = {'B', 'M'};
    // Where the pixels start: a 40-byte header with a 16-byte palette gives 14 + 40 + 16 = 70.
    const uint32_t offset = 14 + static_cast<uint32_t>(infoBytes) + static_cast<uint32_t>(extra.size());
    Put(out, offset + static_cast<uint32_t>(rows.size()), 4);
    Put(out, 0, 4);
    Put(out, offset, 4);
    Put(out, static_cast<uint32_t>(infoBytes), 4);
    // The short header has 16-bit sizes and no compression field: 4 + 2 + 2 + 2 + 2 = 12 bytes.
    if (infoBytes == 12) {
        Put(out, static_cast<uint32_t>(width), 2);
        Put(out, static_cast<uint32_t>(height), 2);
        Put(out, 1, 2);
        Put(out, static_cast<uint32_t>(bits), 2);
    } else {
        Put(out, static_cast<uint32_t>(width), 4);
        Put(out, static_cast<uint32_t>(height), 4);
        Put(out, 1, 2);
        Put(out, static_cast<uint32_t>(bits), 2);
        Put(out, compression, 4);
        // Only the fields up to compression are written, 34 bytes with the file header; the rest
        // become 0 so that extra starts exactly where offset counted it.
        out.resize(14 + static_cast<size_t>(infoBytes), 0);
    }
    out.insert(out.end(), extra.begin(), extra.end());
    out.insert(out.end(), rows.begin(), rows.end());
    return out;
}

// Packs the stored R, G, B, A bytes as 0xAARRGGBB, to compare with the constants below. In a
// 2-pixel-wide picture (1, 1) starts at byte (1 * 2 + 1) * 4 = 12. There is no range check, so the
// size must be asserted first.
uint32_t Pixel(const engine::Image& image, int x, int y) {
    const uint8_t* p = &image.rgba[static_cast<size_t>((y * image.width + x) * 4)];
    return static_cast<uint32_t>(p[3]) << 24 | static_cast<uint32_t>(p[0]) << 16 |
           static_cast<uint32_t>(p[1]) << 8 | p[2];
}

// The stb writers may hand over a file in several pieces, so each call appends to the Bytes passed
// as context.
void StbToBytes(void* context, void* data, int size) {
    auto* out = static_cast<Bytes*>(context);
    out->insert(out->end(), static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + size);
}

TEST(EngineImageFiles, BmpVariantsPaintProgramsWrite) {
    // 2 x 2 pictures: top-left red, top-right green, bottom-left blue, bottom-right white (0xAARRGGBB).
    const Bytes palette = {0, 0, 255, 0, 0, 255, 0, 0, 255, 0, 0, 0, 255, 255, 255, 0};
    // A V5 header holds its masks (red, green, blue, alpha) right after the first 40 bytes.
    Bytes withAlpha =
        Bmp(124, 2, 2, 32, 3, {}, {255, 0, 0, 128, 255, 255, 255, 64, 0, 0, 255, 255, 0, 255, 0, 255});
    // Four little-endian words: 0x00FF0000, 0x0000FF00, 0x000000FF and 0xFF000000.
    const Bytes masks = {0, 0, 0xFF, 0, 0, 0xFF, 0, 0, 0xFF, 0, 0, 0, 0, 0, 0, 0xFF};
    // Overwrites zeros that Bmp left inside the 124-byte header. Passing the masks as extra would
    // put them after the header and move the pixels.
    std::copy(masks.begin(), masks.end(), withAlpha.begin() + 14 + 40);
    struct Case {
        const char* what;
        Bytes file;
        uint32_t bottomRight;
    };
    // Rows are stored bottom first unless the height is negative, with pixels as B, G, R. A 24-bit
    // row is 2 * 3 = 6 bytes plus 2 of padding. In the 4-bit case 0x23 is palette entry 2 (blue),
    // then 3 (white). In 5:5:5 the words are 0x001F blue, 0x7FFF white, 0x7C00 red and 0x03E0
    // green.
    const Case cases[] = {
        {"24-bit bottom-up",
         Bmp(40, 2, 2, 24, 0, {}, {255, 0, 0, 255, 255, 255, 0, 0, 0, 0, 255, 0, 0, 255, 0, 0}), 0xFFFFFFFF},
        {"24-bit top-down",
         Bmp(40, 2, -2, 24, 0, {}, {0, 0, 255, 0, 255, 0, 0, 0, 255, 0, 0, 255, 255, 255, 0, 0}), 0xFFFFFFFF},
        {"8-bit palette", Bmp(40, 2, 2, 8, 0, palette, {2, 3, 0, 0, 0, 1, 0, 0}), 0xFFFFFFFF},
        {"4-bit palette", Bmp(40, 2, 2, 4, 0, palette, {0x23, 0, 0, 0, 0x01, 0, 0, 0}), 0xFFFFFFFF},
        {"32-bit with an alpha mask (V5 header)", withAlpha, 0x40FFFFFF},
        {"16-bit 5:5:5", Bmp(40, 2, 2, 16, 0, {}, {0x1F, 0x00, 0xFF, 0x7F, 0x00, 0x7C, 0xE0, 0x03}),
         0xFFFFFFFF},
        {"OS/2 header, 24-bit",
         Bmp(12, 2, 2, 24, 0, {}, {255, 0, 0, 255, 255, 255, 0, 0, 0, 0, 255, 0, 0, 255, 0, 0}), 0xFFFFFFFF},
        {"last row without its padding",
         Bmp(40, 2, 2, 24, 0, {}, {255, 0, 0, 255, 255, 255, 0, 0, 0, 0, 255, 0, 255, 0}), 0xFFFFFFFF},
    };
    for (const Case& c : cases) {
        engine::Image image;
        std::string error;
        ASSERT_TRUE(engine::DecodeImage(c.file.data(), c.file.size(), false, image, error))
            << c.what << ": " << error;
        ASSERT_EQ(image.width, 2) << c.what;
        ASSERT_EQ(image.height, 2) << c.what;
        // Opposite corners catch a flipped picture and swapped channels: upside down, the top left
        // would be blue. Alpha matters here because the V5 case stores 64 (0x40) for this pixel.
        EXPECT_EQ(Pixel(image, 1, 1), c.bottomRight) << c.what;
        EXPECT_EQ(Pixel(image, 0, 0) & 0xFFFFFF, 0xFF0000u) << c.what;
    }
}

TEST(EngineImageFiles, PicturesWrittenByAnotherLibraryDecode) {
    // 16 x 8 pixels of one colour; rows 0 to 3 are opaque and rows 4 to 7 have alpha 128.
    std::vector<uint8_t> rgba(16 * 8 * 4);
    for (size_t i = 0; i < rgba.size(); i += 4) {
        rgba[i] = 200, rgba[i + 1] = 40, rgba[i + 2] = 90, rgba[i + 3] = i < rgba.size() / 2 ? 255 : 128;
    }
    struct Case {
        const char* what;
        int channels;
        // The shape of stbi_write_bmp_to_func. The PNG and JPEG writers take one more argument, a
        // row stride or a quality, so captureless lambdas adapt them to this pointer type.
        int (*write)(stbi_write_func*, void*, int, int, int, const void*);
        // JPEG is lossy, so its channels may be off by up to 6; the others must match exactly.
        int tolerance;
    };
    static const auto png = [](stbi_write_func* f, void* c, int w, int h, int n, const void* d) {
        return stbi_write_png_to_func(f, c, w, h, n, d, w * n);
    };
    static const auto jpg = [](stbi_write_func* f, void* c, int w, int h, int n, const void* d) {
        return stbi_write_jpg_to_func(f, c, w, h, n, d, 95);
    };
    const Case cases[] = {{"PNG with alpha", 4, png, 0},
                          {"PNG without alpha", 3, png, 0},
                          {"JPEG", 3, jpg, 6},
                          {"BMP", 3, stbi_write_bmp_to_func, 0}};
    for (const Case& c : cases) {
        std::vector<uint8_t> pixels;
        // Keeps the first 3 or 4 bytes of each pixel, so the 3-channel cases lose their alpha
        // here.
        for (size_t i = 0; i < rgba.size(); i += 4)
            pixels.insert(pixels.end(), rgba.begin() + static_cast<long>(i),
                          rgba.begin() + static_cast<long>(i) + c.channels);
        Bytes file;
        ASSERT_TRUE(c.write(StbToBytes, &file, 16, 8, c.channels, pixels.data())) << c.what;
        engine::Image image;
        std::string error;
        ASSERT_TRUE(engine::DecodeImage(file.data(), file.size(), false, image, error))
            << c.what << ": " << error;
        ASSERT_EQ(image.width, 16) << c.what;
        ASSERT_EQ(image.height, 8) << c.what;
        // Pixel 20 is row 1, column 4.
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(image.rgba[static_cast<size_t>(4 * 20 + k)], rgba[static_cast<size_t>(4 * 20 + k)],
                        c.tolerance)
                << c.what;
        // Pixel 100 lies in row 6, the half with alpha 128. A file without alpha must come back
        // opaque, not 0.
        EXPECT_EQ(image.rgba[4 * 100 + 3], c.channels == 4 ? 128 : 255) << c.what;
    }
}

TEST(EngineImageFiles, DamagedAndLyingFilesAreRefusedByTheirOwnReader) {
    // 8192 is within the size limit, so the refusal has to come from comparing the claimed pixels
    // with the bytes present.
    Bytes hugeBmp = Bmp(40, 8192, 8192, 24, 0, {}, Bytes(4000, 0x55)); // 4 KB that claims 192 MB of pixels
    // The segment claims 16 bytes counted from its length field, but only 12 follow.
    Bytes jpegCut = {0xFF, 0xD8, 0xFF, 0xE0, 0, 16, 'J', 'F', 'I', 'F', 0, 1, 1, 0, 0, 1};
    // The signature is whole, but IHDR announces 13 bytes and 2 are there.
    Bytes pngCut = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R', 0, 0};
    struct Case {
        const char* what;
        Bytes file;
        const char* message;
    };
    // The cut BMP header declares 40 bytes and ends after 5 of them. The GIF bytes match no known
    // signature, so they get the general message instead of one reader's.
    const Case cases[] = {
        {"BMP claiming far more pixels than it holds", hugeBmp, "BMP pixel data shorter"},
        {"BMP of RLE", Bmp(40, 2, 2, 8, 1, Bytes(1024, 0), Bytes(8, 0)), "RLE"},
        {"BMP wider than any texture", Bmp(40, 20000, 2, 24, 0, {}, Bytes(64, 0)), "BMP too large"},
        {"BMP with a 2-bit depth", Bmp(40, 2, 2, 2, 0, Bytes(64, 0), Bytes(8, 0)), "bit depth"},
        {"BMP header cut", Bytes{'B', 'M', 0, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0, 40, 0, 0, 0, 2}, "BMP"},
        {"JPEG cut after its first marker", jpegCut, "JPEG"},
        {"PNG cut in its header", pngCut, "PNG"},
        {"not a picture", Bytes{'G', 'I', 'F', '8', '9', 'a', 1, 2}, "not a JPEG, PNG, BMP or DDS"},
    };
    for (const Case& c : cases) {
        engine::Image image;
        std::string error;
        EXPECT_FALSE(engine::DecodeImage(c.file.data(), c.file.size(), false, image, error)) << c.what;
        EXPECT_NE(error.find(c.message), std::string::npos) << c.what << ": " << error;
        // A refusal must leave no half-decoded pixels that a caller could take for a picture.
        EXPECT_TRUE(image.rgba.empty()) << c.what;
        // A complaint about a PNG signature would mean that another format had been passed on to
        // the PNG reader.
        EXPECT_EQ(error.find("png sig"), std::string::npos) << c.what;
    }
}

} // namespace
