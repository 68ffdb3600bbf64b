/*
 * Builds the level's height grid from a few ground points. BuildLandscape sorts a copy of the
 * points, samples ProfileHeight once per column, and then reuses that profile for each depth row,
 * raising it behind the soldiers' strip and lowering it in front.
 */
#include "Terrain.h"

#include "Noise.h"

#include <algorithm>
#include <cmath>

namespace content::levels {
namespace {

// The samples span x 0 to 1024 and z 0 to 256, both ends included.
constexpr uint32_t kCountX = 1025, kCountZ = 65;
constexpr float kSpacingX = 1.0f, kSpacingZ = 4.0f;
constexpr float kStripNear = 18.0f, kStripFar = 32.0f; // depths that follow the profile exactly

// The edges may be given in falling order, as for the front slope: Smooth(18, 0, 9) gives 0.5.
// They must differ, or this divides by zero.
float Smooth(float e0, float e1, float v) {
    const float t = std::clamp((v - e0) / (e1 - e0), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

} // namespace

// The points must be sorted by x, since the search below is binary.
float ProfileHeight(const std::vector<GroundPoint>& ground, float x) {
    if (ground.empty()) return 0.0f;
    if (x <= ground.front().x) return ground.front().height;
    if (x >= ground.back().x) return ground.back().height;
    // The two early returns guarantee a point on either side of x, so neither next nor next - 1
    // leaves the list.
    const auto next = std::upper_bound(ground.begin(), ground.end(), x,
                                       [](float v, const GroundPoint& g) { return v < g.x; });
    const GroundPoint& b = *next;
    const GroundPoint& a = *(next - 1);
    if (b.x <= a.x) return b.height;
    // Between (10, 2) and (20, 6), x 12.5 gives t 0.156 and height 2.625.
    const float t = Smooth(a.x, b.x, x);
    return a.height + (b.height - a.height) * t;
}

engine::formats::Landscape BuildLandscape(const LevelSource& level) {
    std::vector<GroundPoint> ground = level.ground;
    // A stable sort keeps points with equal x in source order, so a step in the ground keeps its
    // direction.
    std::stable_sort(ground.begin(), ground.end(), [](const auto& a, const auto& b) { return a.x < b.x; });
    const unsigned seed = unsigned(level.number) * 9176u + 17u;
    engine::formats::Landscape land;
    land.countX = kCountX;
    land.countZ = kCountZ;
    land.spacingX = kSpacingX;
    land.spacingZ = kSpacingZ;
    land.heights.resize(std::size_t(kCountX) * kCountZ);
    std::vector<float> profile(kCountX);
    for (uint32_t ix = 0; ix < kCountX; ++ix)
        profile[ix] = ProfileHeight(ground, float(ix) * kSpacingX);
    for (uint32_t iz = 0; iz < kCountZ; ++iz) {
        const float z = float(iz) * kSpacingZ;
        // Back is 0 up to depth 32 and front is 0 from depth 18, so the rows between keep the
        // profile unchanged.
        const float back = Smooth(kStripFar, 110.0f, z), front = Smooth(kStripNear, 0.0f, z);
        for (uint32_t ix = 0; ix < kCountX; ++ix) {
            const float x = float(ix) * kSpacingX;
            float h = profile[ix];
            if (back > 0) {
                // Hills behind: broad swells plus finer lumps, higher the further back. Near water the
                // far shore stays low for a while so the lake reads as a lake.
                const float swell =
                    Noise(x / 90.0f, z / 60.0f, seed) * 0.7f + Noise(x / 25.0f, z / 20.0f, seed + 1) * 0.3f;
                float rise = level.hills * back * (0.35f + swell);
                if (level.water) {
                    // Blend over 3 units of height above the water so the shore has no step.
                    const float dry = std::clamp((profile[ix] - level.waterHeight) / 3.0f, 0.0f, 1.0f);
                    // At z 65 the first term is 0.5, so ground at or below the water gets half the
                    // rise, and ground 3 units above it gets all.
                    rise *= Smooth(40.0f, 90.0f, z) + (1 - Smooth(40.0f, 90.0f, z)) * dry;
                }
                h += rise;
            }
            if (front > 0) h -= front * (1.0f + Noise(x / 30.0f, 0.5f, seed + 2));
            land.heights[std::size_t(iz) * kCountX + ix] = h;
        }
    }
    return land;
}

} // namespace content::levels
