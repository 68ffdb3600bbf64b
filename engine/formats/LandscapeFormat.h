#pragma once
// land.zql: a level's height map, written by the level compiler and read by the engine's landscape.
//
//   bytes 0-3   "ZQL1"
//   4-7         uint32 countX   samples along x (the level runs from x = 0 to (countX - 1) * spacingX)
//   8-11        uint32 countZ   samples along z (depth, z = 0 at the camera plane)
//   12-15       float  spacingX world units between samples along x
//   16-19       float  spacingZ world units between samples along z
//   20-         float  heights[countZ][countX], row by row from z = 0, little-endian
//
// Heights between samples are bilinear; outside the grid the nearest edge sample holds. The level's
// colour map tex.bmp covers the same rectangle: its left column is x = 0 and its top row z = 0.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

namespace engine::formats {

inline constexpr char kLandscapeMagic[4] = {'Z', 'Q', 'L', '1'};
inline constexpr std::size_t kLandscapeHeaderSize = 20;
inline constexpr uint32_t kLandscapeMaxSamples = 4096; // per axis; keeps a corrupt header from allocating
inline constexpr float kLandscapeMaxMagnitude = 1e6f;  // largest spacing or height a file may hold
inline constexpr float kLandscapeLength = 1024.0f;
inline constexpr float kLandscapeDepth = 256.0f;

struct Landscape {
    uint32_t countX = 0, countZ = 0;
    float spacingX = 1, spacingZ = 1;
    std::vector<float> heights; // countZ rows of countX

    float At(uint32_t ix, uint32_t iz) const { return heights[std::size_t(iz) * countX + ix]; }

    // Bilinear height at (x, z), clamped to the grid.
    float HeightAt(float x, float z) const {
        if (countX == 0 || countZ == 0) return 0.0f;
        const auto axis = [](float v, float spacing, uint32_t count, uint32_t& i0, float& t) {
            float f = v / spacing;
            if (!(f > 0.0f)) f = 0.0f; // also catches NaN
            const float last = float(count - 1);
            if (f > last) f = last;
            i0 = uint32_t(f);
            if (i0 + 1 >= count) i0 = count > 1 ? count - 2 : 0;
            t = count > 1 ? f - float(i0) : 0.0f;
        };
        uint32_t ix = 0, iz = 0;
        float tx = 0, tz = 0;
        axis(x, spacingX, countX, ix, tx);
        axis(z, spacingZ, countZ, iz, tz);
        const uint32_t ix1 = countX > 1 ? ix + 1 : ix, iz1 = countZ > 1 ? iz + 1 : iz;
        const float a = At(ix, iz) + (At(ix1, iz) - At(ix, iz)) * tx;
        const float b = At(ix, iz1) + (At(ix1, iz1) - At(ix, iz1)) * tx;
        return a + (b - a) * tz;
    }
};

namespace detail {
inline void PutU32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out.push_back(uint8_t(v >> (8 * i)));
}
inline uint32_t GetU32(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
inline void PutF32(std::vector<uint8_t>& out, float f) {
    uint32_t v;
    std::memcpy(&v, &f, 4);
    PutU32(out, v);
}
inline float GetF32(const uint8_t* p) {
    const uint32_t v = GetU32(p);
    float f;
    std::memcpy(&f, &v, 4);
    return f;
}
} // namespace detail

inline std::vector<uint8_t> EncodeLandscape(const Landscape& land) {
    std::vector<uint8_t> out(kLandscapeMagic, kLandscapeMagic + 4);
    detail::PutU32(out, land.countX);
    detail::PutU32(out, land.countZ);
    detail::PutF32(out, land.spacingX);
    detail::PutF32(out, land.spacingZ);
    for (float h : land.heights)
        detail::PutF32(out, h);
    return out;
}

// Nothing when the bytes are not a whole, sane height map: wrong magic, a count of 0 or above the
// limit, a spacing that is not a positive finite number, a non-finite height, or a size that does not
// match the counts.
inline std::optional<Landscape> DecodeLandscape(const uint8_t* data, std::size_t size) {
    if (data == nullptr || size < kLandscapeHeaderSize || std::memcmp(data, kLandscapeMagic, 4) != 0)
        return std::nullopt;
    Landscape land;
    land.countX = detail::GetU32(data + 4);
    land.countZ = detail::GetU32(data + 8);
    land.spacingX = detail::GetF32(data + 12);
    land.spacingZ = detail::GetF32(data + 16);
    if (land.countX == 0 || land.countZ == 0 || land.countX > kLandscapeMaxSamples ||
        land.countZ > kLandscapeMaxSamples)
        return std::nullopt;
    // Beyond these no level goes, and sums of such heights or extents would overflow to infinity.
    const auto goodSpacing = [](float s) { return s > 0.0f && s <= kLandscapeMaxMagnitude; };
    if (!goodSpacing(land.spacingX) || !goodSpacing(land.spacingZ)) return std::nullopt;
    const std::size_t count = std::size_t(land.countX) * land.countZ;
    if (size != kLandscapeHeaderSize + count * 4) return std::nullopt;
    land.heights.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        land.heights[i] = detail::GetF32(data + kLandscapeHeaderSize + i * 4);
        if (!(std::fabs(land.heights[i]) <= kLandscapeMaxMagnitude)) return std::nullopt;
    }
    return land;
}

} // namespace engine::formats
