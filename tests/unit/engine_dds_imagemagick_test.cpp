// DDS files as ImageMagick writes them, made at test time: DXT1 and DXT5 with and without mip levels, and
// uncompressed with and without alpha (ImageMagick 6 writes no DXT3). The reader takes the top level of each.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/image/ImageFile.h"
#include "engine_test_support.h"

namespace {

TEST(EngineDdsFromImageMagick, EveryKindItWritesLoads) {
    struct Case {
        const char* what;
        const char* colour;
        const char* options;
        int alpha;
        int tolerance; // block compression keeps colours at 5:6:5
    };
    const Case cases[] = {
        {"dxt1", "rgb(250,20,40)", "-define dds:compression=dxt1 -define dds:mipmaps=0", 255, 8},
        {"dxt1-mips", "rgb(250,20,40)", "-define dds:compression=dxt1", 255, 8},
        {"dxt5", "rgba(250,20,40,0.5)", "-define dds:compression=dxt5 -define dds:mipmaps=0", 128, 8},
        {"dxt5-mips", "rgba(250,20,40,0.5)", "-define dds:compression=dxt5", 128, 8},
        {"rgb", "rgb(250,20,40)", "-define dds:compression=none -define dds:mipmaps=0", 255, 0},
        {"rgba-mips", "rgba(250,20,40,0.5)", "-define dds:compression=none", 128, 1},
    };
    for (const Case& c : cases) {
        const std::string path = enginetest::TempDir() + "magick-" + c.what + ".dds";
        const std::string command =
            std::string("convert -size 32x16 'xc:") + c.colour + "' " + c.options + " '" + path + "'";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
        engine::Image image;
        std::string error;
        ASSERT_TRUE(engine::LoadImageFile(path, image, error)) << c.what << ": " << error;
        ASSERT_EQ(image.width, 32) << c.what;
        ASSERT_EQ(image.height, 16) << c.what;
        const uint8_t* p = &image.rgba[(5 * 32 + 7) * 4];
        EXPECT_NEAR(p[0], 250, c.tolerance) << c.what;
        EXPECT_NEAR(p[1], 20, c.tolerance) << c.what;
        EXPECT_NEAR(p[2], 40, c.tolerance) << c.what;
        EXPECT_NEAR(p[3], c.alpha, 2) << c.what;
    }
}

} // namespace
