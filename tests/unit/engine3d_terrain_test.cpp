// The landscape's heights and slopes: read from a hand-made land.zql, the same as the drawn triangles,
// and flat with a log line when the file is damaged.
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <limits>
#include <unistd.h>

#include "engine/Landscape.h"
#include "engine/scene3d/TerrainModel.h"
#include "engine3d_test_support.h"

namespace {

using engine3dtest::HeightMapBytes;

// The directory name carries the process id, so test programs running at the same time don't
// overwrite each other's files. Tests within one process share it and therefore use different file
// names. create_directories accepts a directory that already exists, so repeated calls are fine.
std::string TempPath(const std::string& name) {
    const auto dir =
        std::filesystem::temp_directory_path() / ("blotvale_3d_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    return (dir / name).string();
}

// The stream closes when the function returns, so the bytes are in the file before the caller
// loads it. Binary mode keeps them unchanged, and trunc drops what an earlier run left.
void Write(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// A file that can't be opened reads as an empty string, so a search in it simply finds nothing.
std::string ReadText(const std::string& path) {
    std::ifstream f(path);
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

// Along x: a slope from 0 up to 1 over two units, then a step of 2 within one unit, then level at 3.
// Both rows (z = 0 and z = 10) are alike.
std::vector<uint8_t> SlopeAndStep() {
    // Samples are stored one row of x after another, so appending the same row again gives z = 10
    // the profile of z = 0. With spacings 1 and 10 the ground spans x 0..5 and z 0..10.
    const std::vector<float> row = {0, 0.5f, 1, 3, 3, 3};
    std::vector<float> heights(row);
    heights.insert(heights.end(), row.begin(), row.end());
    return HeightMapBytes(6, 2, 1.0f, 10.0f, heights);
}

class TerrainTest : public ::testing::Test {
  protected:
    // Declared before the landscape, so the engine is running when the landscape is built and is
    // still there when it is destroyed.
    engine3dtest::Engine3D e;
    engine::Landscape land;
};

// Between samples the height is interpolated: x = 1.5 lies halfway between 0.5 and 1 and gives
// 0.75, and x = 2.5 is halfway up the step from 1 to 3. Positions off the map take the height of
// the nearest edge, as with x = -10, x = 100, z = -5 and z = 50.
TEST_F(TerrainTest, HeightsFollowTheSlopeAndTheStep) {
    const std::string path = TempPath("slope.zql");
    Write(path, SlopeAndStep());
    ASSERT_TRUE(land.LoadHeightMap(path));
    struct Case {
        float x, z, height;
    } cases[] = {
        {0, 5, 0},    {1, 5, 0.5f}, {1.5f, 0, 0.75f}, {2, 7, 1},     {2.5f, 5, 2},  {3, 5, 3},
        {4.2f, 9, 3}, {-10, 5, 0},  {100, 5, 3},      {1, -5, 0.5f}, {1, 50, 0.5f}, {0.25f, 10, 0.125f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(land.GetHeight(c.x, c.z), c.height, 1e-5f) << "at x " << c.x << " z " << c.z;
}

// The angle comes from the rise between the two points over their horizontal distance: from x = 0
// to x = 2 the ground rises 1 over 2 units, about 26.6 degrees, and the step rises 2 over 1, about
// 63.4. Swapping the ends flips the sign. Two equal points must give 0 although their distance is
// 0.
TEST_F(TerrainTest, SlopesAreDegreesUphillPositive) {
    const std::string path = TempPath("slope2.zql");
    Write(path, SlopeAndStep());
    ASSERT_TRUE(land.LoadHeightMap(path));
    const float up = std::atan(0.5f) * 180.0f / 3.14159265f;
    const float step = std::atan(2.0f) * 180.0f / 3.14159265f;
    struct Case {
        float x1, z1, x2, z2, degrees;
    } cases[] = {
        {0, 5, 2, 5, up}, {2, 5, 0, 5, -up}, {2, 5, 3, 5, step}, {3, 5, 2, 5, -step},
        {4, 5, 5, 5, 0},  {1, 5, 1, 5, 0},   {1, 0, 1, 10, 0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(land.GetSlope(c.x1, c.z1, c.x2, c.z2), c.degrees, 1e-3f)
            << "from " << c.x1 << "," << c.z1 << " to " << c.x2 << "," << c.z2;
}

// Height of the drawn triangle under (x, z), found in the mesh the back end gets.
bool DrawnHeight(const engine::TerrainModel& constModel, float x, float z, float& h) {
    // The mesh is built on demand by Vertices(), which is why it is reached through a non-const
    // reference.
    auto& model = const_cast<engine::TerrainModel&>(constModel);
    const auto& v = model.Vertices();
    const auto& idx = model.Indices();
    for (size_t t = 0; t + 2 < idx.size(); t += 3) {
        const engine::TerrainVertex &a = v[idx[t]], &b = v[idx[t + 1]], &c = v[idx[t + 2]];
        // Seen from above, the point is written as a weighted mix of the three corners. det is
        // twice the signed area of the triangle, and the weights l1, l2 and l3 add up to 1.
        const float det = (b.z - c.z) * (a.x - c.x) + (c.x - b.x) * (a.z - c.z);
        const float l1 = ((b.z - c.z) * (x - c.x) + (c.x - b.x) * (z - c.z)) / det;
        const float l2 = ((c.z - a.z) * (x - c.x) + (a.x - c.x) * (z - c.z)) / det;
        const float l3 = 1 - l1 - l2;
        // No weight may be negative for a point inside. The small tolerance keeps a point on a
        // shared edge from being missed by both neighbours through rounding.
        if (l1 >= -1e-6f && l2 >= -1e-6f && l3 >= -1e-6f) {
            h = l1 * a.y + l2 * b.y + l3 * c.y;
            return true;
        }
    }
    // h keeps the caller's value when no triangle covers the point.
    return false;
}

// The cell between x 2..4 and z 0..3 has corner heights 4 and 1 in front, 3 and 5 behind. Its
// middle is 4.5 if the cell is split from 4 to 5, but 2 if split from 1 to 3, so GetHeight must
// use the same diagonal as the mesh.
TEST_F(TerrainTest, HeightsAreThoseOfTheDrawnTriangles) {
    // Uneven in both directions, so the split of each cell matters.
    const std::vector<float> heights = {0, 4, 1, 2, -1, 3, 5, 0, 2, 6, 1, 0};
    const std::string path = TempPath("bumpy.zql");
    Write(path, HeightMapBytes(4, 3, 2.0f, 3.0f, heights));
    ASSERT_TRUE(land.LoadHeightMap(path));
    // The map is 6 by 6 units, so every sample lies on it. The uneven steps reach different places
    // within the cells, on both sides of the diagonals.
    for (float x = 0.1f; x < 6.0f; x += 0.37f)
        for (float z = 0.1f; z < 6.0f; z += 0.53f) {
            float drawn = 0;
            ASSERT_TRUE(DrawnHeight(land.Model(), x, z, drawn)) << x << "," << z;
            EXPECT_NEAR(land.GetHeight(x, z), drawn, 1e-4f) << "at x " << x << " z " << z;
        }
}

// The name also becomes the file name. A null function means that no file is written at all.
struct Damage {
    const char* name;
    std::vector<uint8_t> (*bytes)();
};

std::vector<uint8_t> Valid() {
    return HeightMapBytes(3, 2, 1, 1, {1, 2, 3, 4, 5, 6});
}
std::vector<uint8_t> Empty() {
    return {};
}
std::vector<uint8_t> WrongMagic() {
    auto b = Valid();
    b[0] = 'X';
    return b;
}
// Four bytes are one float, so the counts promise one height more than the data holds.
std::vector<uint8_t> Truncated() {
    auto b = Valid();
    b.resize(b.size() - 4);
    return b;
}
std::vector<uint8_t> HeaderOnly() {
    auto b = Valid();
    b.resize(20);
    return b;
}
// One byte too many must be refused as well: the size has to match the counts exactly.
std::vector<uint8_t> TrailingBytes() {
    auto b = Valid();
    b.push_back(0);
    return b;
}
// Counts and data agree here, with no heights at all, so the zero count itself has to be refused.
std::vector<uint8_t> ZeroCount() {
    return HeightMapBytes(0, 2, 1, 1, {});
}
std::vector<uint8_t> HugeCount() {
    // Claims 5000 x 5000 samples but carries six: must be refused before anything is read or allocated.
    auto b = Valid();
    // 5000 x 5000 floats would take 100,000,000 bytes. The two counts lie at bytes 4 and 8, x
    // first.
    const uint32_t n = 5000;
    std::memcpy(b.data() + 4, &n, 4);
    std::memcpy(b.data() + 8, &n, 4);
    return b;
}
std::vector<uint8_t> NegativeSpacing() {
    return HeightMapBytes(3, 2, -1, 1, {1, 2, 3, 4, 5, 6});
}
// NaN compares false with every number, so an ordinary range check doesn't necessarily catch it.
std::vector<uint8_t> NanHeight() {
    return HeightMapBytes(3, 2, 1, 1, {1, 2, std::numeric_limits<float>::quiet_NaN(), 4, 5, 6});
}

TEST_F(TerrainTest, DamagedFilesGiveAFlatTerrainAndALogLine) {
    const Damage damages[] = {
        {"empty", Empty},
        {"wrong_magic", WrongMagic},
        {"truncated", Truncated},
        {"header_only", HeaderOnly},
        {"trailing", TrailingBytes},
        {"zero_count", ZeroCount},
        {"huge_count", HugeCount},
        {"negative_spacing", NegativeSpacing},
        {"nan_height", NanHeight},
        {"missing", nullptr},
    };
    // Logging is set up before the first load, so the line of each failed load lands in this file.
    const std::string logPath = TempPath("damaged.log");
    e.engine.SetLogging(true);
    e.engine.SetDebugFile(logPath);
    for (const Damage& d : damages) {
        const std::string path = TempPath(std::string(d.name) + ".zql");
        // A file left by an earlier process with the same id would otherwise turn the "missing"
        // case into a load that finds something.
        std::filesystem::remove(path);
        if (d.bytes) Write(path, d.bytes());
        // A new landscape in each round starts without traces of the round before.
        engine::Landscape l;
        EXPECT_FALSE(l.LoadHeightMap(path)) << d.name;
        for (float x : {0.0f, 1.5f, 500.0f, 1023.0f})
            EXPECT_EQ(l.GetHeight(x, 25), 0.0f) << d.name;
        EXPECT_EQ(l.GetSlope(0, 25, 10, 25), 0.0f) << d.name;
        // The log grows over all rounds, but each path is different, so an earlier line can't
        // satisfy a later case. The engine is still running here, so the line must have reached
        // the file by now.
        EXPECT_NE(ReadText(logPath).find(path), std::string::npos) << d.name << " was not logged";
    }
}

TEST_F(TerrainTest, AFlatTerrainCoversTheLevelAndAValidFileStillLoadsAfterADamagedOne) {
    const std::string bad = TempPath("bad.zql"), good = TempPath("good.zql");
    Write(bad, WrongMagic());
    Write(good, Valid());
    EXPECT_FALSE(land.LoadHeightMap(bad));
    land.SetFlatSize(1024, 256);
    EXPECT_FLOAT_EQ(land.Model().ExtentX(), 1024.0f);
    EXPECT_FLOAT_EQ(land.Model().ExtentZ(), 256.0f);
    EXPECT_TRUE(land.LoadHeightMap(good));
    // The sample at (2, 1) is the last of the 3 x 2 heights, 6, which shows that the flat ground
    // was replaced.
    EXPECT_NEAR(land.GetHeight(2, 1), 6.0f, 1e-6f);
}

TEST_F(TerrainTest, ShadowDecalsTakeTheirXDoubledAndDarkenTheirCentre) {
    land.SetFlatSize(1024, 256);
    // An object at x = 100, z = 30 with scale 8: r = 2, x given as 2 * (x - r) .. 2 * (x + r).
    land.AddShadowDecal({.color = 0x4C000000u, .x1 = 98, .z1 = 28, .x2 = 102, .z2 = 32});
    EXPECT_EQ(land.ShadowCount(), 1);
    const engine::TerrainModel& m = land.Model();
    // Reads the alpha byte of the texel under a world position: rows run along x, with four bytes
    // per texel.
    const auto texel = [&](float x, float z) {
        const int tx = static_cast<int>(x * engine::TerrainModel::kShadowTexels);
        const int tz = static_cast<int>(z * engine::TerrainModel::kShadowTexels);
        return m
            .ShadowPixels()[(static_cast<size_t>(tz) * static_cast<size_t>(m.ShadowWidth()) + tx) * 4 + 3];
    };
    EXPECT_NEAR(texel(100, 30), 0x4C, 8); // full strength (alpha 0.3) at the centre
    EXPECT_EQ(texel(103, 30), 0);         // outside its radius in world x
    EXPECT_EQ(texel(200, 30), 0);         // not at the doubled x
    EXPECT_EQ(texel(100, 33), 0);
}

// Shadows of objects at absurd places (a damaged merged.obj) and a terrain of absurd extent change nothing
// they cannot reach and never turn a float beyond int's range into an int.
TEST_F(TerrainTest, ShadowsFarAwayOrHugeStayInTheirPicture) {
    // Converting a float outside int's range to int is undefined in C++, so such positions have to
    // be sorted out while they are still floats.
    constexpr float kMax = std::numeric_limits<float>::max();
    land.SetFlatSize(1024, 256);
    land.AddShadowDecal({.color = 0x4C000000u, .x1 = 1e20f, .z1 = 1e20f, .x2 = 2e20f, .z2 = 2e20f});
    land.AddShadowDecal({.color = 0x4C000000u, .x1 = -kMax, .z1 = -kMax, .x2 = -1e30f, .z2 = -1e30f});
    land.AddShadowDecal({.color = 0x4C000000u, .x1 = -1e30f, .z1 = 10, .x2 = 1e30f, .z2 = 12});
    land.AddShadowDecal({.color = 0x4C000000u, .x1 = 499, .z1 = 10, .x2 = 501, .z2 = 12});
    const engine::TerrainModel& m = land.Model();
    EXPECT_GT(m.ShadowWidth(), 0);
    // Only the last decal darkens anything: the first two lie outside the picture, the third is wider than
    // any object's shadow.
    const auto& px = m.ShadowPixels();
    const size_t width = static_cast<size_t>(m.ShadowWidth());
    const auto alpha = [&](float x, float z) {
        return px[(static_cast<size_t>(z * engine::TerrainModel::kShadowTexels) * width +
                   static_cast<size_t>(x * engine::TerrainModel::kShadowTexels)) *
                      4 +
                  3];
    };
    EXPECT_GT(alpha(500, 11), 0);
    // This point lies within the x and z range of the 2e30 wide decal, so a clear texel shows that
    // the decal was dropped and not clipped to the picture.
    EXPECT_EQ(alpha(300, 11), 0);
    EXPECT_EQ(alpha(500, 100), 0);
    // Near the far corner, where a distant decal would show up if its position were clamped to the
    // border.
    EXPECT_EQ(alpha(1000, 250), 0);
    engine::TerrainModel wide;
    // The picture's width has an upper limit, however large the ground is.
    wide.MakeFlat(1e30f, 1e30f);
    wide.AddShadow(1, 1, 3, 3, 0x4C000000u);
    EXPECT_LE(wide.ShadowWidth(), 4096);
}

} // namespace

namespace {

// Whether some drawn triangle of the ranges has a corner at (x, z).
bool Drawn(engine::TerrainModel& model, const int* first, const int* count, int ranges, float x, float z) {
    const auto& v = model.Vertices();
    const auto& idx = model.Indices();
    for (int r = 0; r < ranges; ++r)
        for (int i = first[r]; i < first[r] + count[r]; ++i) {
            // first and count refer to positions in the index list, not to vertices. The exact
            // comparison below works because the grid's coordinates are whole numbers.
            const engine::TerrainVertex& p = v[idx[static_cast<size_t>(i)]];
            if (p.x == x && p.z == z) return true;
        }
    return false;
}

// The camera stands at z = -10 and looks towards larger z. At z = 96 the depth is 106, so the view
// reaches about 106 + 4 to each side and includes x = 580, which is 80 off. At z = 4 the depth is
// only 14 and the same x is outside. z = 120 is 130 deep, beyond the reach of 111.
TEST(TerrainCulling, ChunksFollowTheWideningViewNearestRowsFirst) {
    engine::TerrainModel model;
    // 1025 x 65 samples make 1024 x 64 cells, which is 1024 by 256 units.
    model.SetHeights([] {
        engine::formats::Landscape land;
        land.countX = 1025;
        land.countZ = 65;
        land.spacingX = 1;
        land.spacingZ = 4;
        land.heights.assign(1025u * 65u, 0.0f);
        return land;
    }());
    model.Vertices(); // builds the mesh and its chunks
    engine::TerrainModel::View view;
    view.x = 500;
    view.z = -10;
    view.reach = 111;
    view.halfWidthPerDepth = 1;
    view.margin = 4;
    int first[64], count[64];
    const int n = model.VisibleRanges(view, first, count, 64);
    // At least two ranges are needed for the comparison of the first with the last at the end.
    ASSERT_GT(n, 1);
    EXPECT_TRUE(Drawn(model, first, count, n, 500, 0)) << "ground in front of the camera";
    EXPECT_TRUE(Drawn(model, first, count, n, 580, 96)) << "far out to the side, where the view is wide";
    EXPECT_FALSE(Drawn(model, first, count, n, 580, 4)) << "just as far to the side, near the camera";
    EXPECT_FALSE(Drawn(model, first, count, n, 500, 120)) << "beyond the far distance";
    const auto& v = model.Vertices();
    const auto& idx = model.Indices();
    EXPECT_LT(v[idx[static_cast<size_t>(first[0])]].z, v[idx[static_cast<size_t>(first[n - 1])]].z)
        << "near rows are drawn first";
}

} // namespace
