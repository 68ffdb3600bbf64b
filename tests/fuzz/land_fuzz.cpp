// libFuzzer target over the height map (land.zql) and what the level builds on it: heights anywhere,
// slopes, and shadows of objects near, far and huge.
#include "engine/formats/LandscapeFormat.h"
#include "engine/scene3d/TerrainModel.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>

namespace {
constexpr float kShadowedExtent = 512;
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto land = engine::formats::DecodeLandscape(data, size);
    if (!land) return 0;
    engine::TerrainModel terrain;
    terrain.SetHeights(std::move(*land));
    constexpr float kFar = std::numeric_limits<float>::max();
    const float places[] = {-kFar, -1e9f, -1, 0, 0.5f, 25, 512, 1024, 1e9f, kFar};
    for (float x : places)
        for (float z : places) {
            if (!std::isfinite(terrain.HeightAt(x, z))) __builtin_trap();
            terrain.SlopeDegrees(x, z, x + 1, z);
        }
    // The shadow picture of a vast terrain is the same code at its 4096-texel cap, covered by the unit
    // tests; zero-filling 64 MB an input would leave the fuzzer a few hundred runs a second.
    if (terrain.ExtentX() > kShadowedExtent || terrain.ExtentZ() > kShadowedExtent) return 0;
    terrain.AddShadow(1, 1, 3, 3, 0x4C000000u);
    terrain.AddShadow(-1e30f, -1e30f, 1e30f, 1e30f, 0x4C000000u);
    terrain.AddShadow(1e9f, 1e9f, 2e9f, 2e9f, 0x4C000000u);
    terrain.AddShadow(terrain.ExtentX() - 2, 0, terrain.ExtentX() + 2, 4, 0x4C000000u);
    return 0;
}
