#pragma once
// Smooth value noise on an integer lattice; the same seed gives the same landscape and images.
#include <cmath>

namespace content::levels {

inline float Lattice(int x, int z, unsigned seed) {
    unsigned h = unsigned(x) * 374761393u + unsigned(z) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return float((h ^ (h >> 16)) & 0xFFFF) / 65535.0f;
}

// In [0, 1]; features about one unit apart.
inline float Noise(float x, float z, unsigned seed) {
    const int ix = int(std::floor(x)), iz = int(std::floor(z));
    const float fx = x - float(ix), fz = z - float(iz);
    const float sx = fx * fx * (3 - 2 * fx), sz = fz * fz * (3 - 2 * fz);
    const float a = Lattice(ix, iz, seed) + (Lattice(ix + 1, iz, seed) - Lattice(ix, iz, seed)) * sx;
    const float b =
        Lattice(ix, iz + 1, seed) + (Lattice(ix + 1, iz + 1, seed) - Lattice(ix, iz + 1, seed)) * sx;
    return a + (b - a) * sz;
}

// Three octaves, in [0, 1].
inline float Fractal(float x, float z, unsigned seed) {
    return (Noise(x, z, seed) * 4 + Noise(x * 2.1f, z * 2.1f, seed + 1) * 2 +
            Noise(x * 4.3f, z * 4.3f, seed + 2)) /
           7;
}

} // namespace content::levels
