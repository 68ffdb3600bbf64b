#pragma once
// Smooth value noise on an integer lattice; the same seed gives the same landscape and images.
#include <cmath>

namespace content::levels {

inline float Lattice(int x, int z, unsigned seed) {
    unsigned h = unsigned(x) * 374761393u + unsigned(z) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return float((h ^ (h >> 16)) & 0xFFFF) / 65535.0f;
}

// In [0, 1]; features about one unit apart. With a period (in lattice units, 0 = none) the noise
// repeats along that axis, so a texture made of it tiles without a seam.
inline float Noise(float x, float z, unsigned seed, int periodX = 0, int periodZ = 0) {
    const int ix = int(std::floor(x)), iz = int(std::floor(z));
    const float fx = x - float(ix), fz = z - float(iz);
    const float sx = fx * fx * (3 - 2 * fx), sz = fz * fz * (3 - 2 * fz);
    const auto wrap = [](int v, int period) { return period > 0 ? ((v % period) + period) % period : v; };
    const int x0 = wrap(ix, periodX), x1 = wrap(ix + 1, periodX), z0 = wrap(iz, periodZ),
              z1 = wrap(iz + 1, periodZ);
    const float a = Lattice(x0, z0, seed) + (Lattice(x1, z0, seed) - Lattice(x0, z0, seed)) * sx;
    const float b = Lattice(x0, z1, seed) + (Lattice(x1, z1, seed) - Lattice(x0, z1, seed)) * sx;
    return a + (b - a) * sz;
}

// Three octaves, in [0, 1]; the periods are those of the first octave (the others are multiples).
inline float Fractal(float x, float z, unsigned seed, int periodX = 0, int periodZ = 0) {
    return (Noise(x, z, seed, periodX, periodZ) * 4 +
            Noise(x * 2, z * 2, seed + 1, periodX * 2, periodZ * 2) * 2 +
            Noise(x * 4, z * 4, seed + 2, periodX * 4, periodZ * 4)) /
           7;
}

} // namespace content::levels
