// The ground's tiling detail picture: grey around the middle, so it shades the colour map without
// tinting it. Near the camera the engine lays it about 100 texels to a world unit, where a smooth
// noise reads as a smear; so it carries what ground is made of: blades and clods on grass, ripples
// and grains on dry ground, crust, drifts and glints on snow, and stones everywhere.
#include "LevelImages.h"

#include "Noise.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace content::levels {
namespace {

constexpr int kSize = 256;

// Brightness offsets around 0, wrapped at the edges so the tile repeats without a seam.
class Tile {
  public:
    Tile() : value_(std::size_t(kSize) * kSize, 0.0f) {}
    void Add(int x, int y, float amount) { value_[Index(x, y)] += amount; }
    // A one-texel line along the picture's height (the depth of the ground, which the camera
    // squeezes most): between two columns by its fractional position, so it stays smooth.
    void AddAt(float x, int y, float amount) {
        const float fx = std::floor(x), w = x - fx;
        Add(int(fx), y, amount * (1 - w));
        Add(int(fx) + 1, y, amount * w);
    }
    float At(int x, int y) const { return value_[Index(x, y)]; }

  private:
    static std::size_t Index(int x, int y) {
        const auto wrap = [](int v) { return ((v % kSize) + kSize) % kSize; };
        return std::size_t(wrap(y)) * kSize + std::size_t(wrap(x));
    }
    std::vector<float> value_;
};

// Blades lying in the view's depth: from the camera they stand up as short strokes.
void Blades(Tile& t, unsigned seed, int count) {
    for (int i = 0; i < count; ++i) {
        const unsigned s = seed + unsigned(i) * 4;
        const float x0 = Lattice(i, 1, s) * kSize, y0 = Lattice(i, 2, s) * kSize;
        const int length = 6 + int(Lattice(i, 3, s) * 10);
        const float lean = (Lattice(i, 4, s) - 0.5f) * 4;
        const float shade = Lattice(i, 5, s) < 0.6f ? -0.28f : 0.22f;
        for (int k = 0; k < length; ++k) {
            const float along = float(k) / float(length);
            t.AddAt(x0 + lean * along, int(y0) + k, shade * (1 - 0.6f * along));
        }
    }
}

// Stones and clods: lit on the far side (the top, as the camera sees them), a dark rim in front,
// and drawn deeper than wide so the view's squeeze leaves them round.
void Stones(Tile& t, unsigned seed, int count, float rMin, float rMax, float contrast = 1) {
    for (int i = 0; i < count; ++i) {
        const unsigned s = seed + unsigned(i) * 3;
        const float cx = Lattice(i, 1, s) * kSize, cy = Lattice(i, 2, s) * kSize;
        const float rx = rMin + (rMax - rMin) * Lattice(i, 3, s), ry = rx * 2.5f;
        for (int y = int(cy - ry) - 1; y <= int(cy + ry) + 1; ++y)
            for (int x = int(cx - rx) - 1; x <= int(cx + rx) + 1; ++x) {
                const float dx = (float(x) + 0.5f - cx) / rx, dy = (float(y) + 0.5f - cy) / ry;
                const float d = dx * dx + dy * dy;
                if (d > 1) continue;
                const float edge = std::clamp((1 - d) * 4, 0.0f, 1.0f);
                t.Add(x, y, contrast * edge * (dy > 0.25f ? 0.24f : dy < -0.45f ? -0.3f : 0.06f));
            }
    }
}

// Wavy ridges across the picture: a lit crest and a shaded trough behind it. Whole waves across
// the width, so they tile.
void Ridges(Tile& t, unsigned seed, int spacing, float depth) {
    constexpr float kTau = 2 * std::numbers::pi_v<float>;
    for (int row = 0; row < kSize / spacing; ++row) {
        const float base = float(row * spacing) + Lattice(row, 7, seed) * float(spacing) * 0.4f;
        const float phase = Lattice(row, 8, seed) * kTau;
        const int waves = 1 + int(Lattice(row, 9, seed) * 3);
        for (int x = 0; x < kSize; ++x) {
            const float crest = base + 3.5f * std::sin(kTau * float(waves * x) / kSize + phase);
            for (int k = -4; k <= 4; ++k) {
                const float y = std::round(crest) + float(k);
                const float profile = k >= 0 ? (k <= 2 ? 1.0f : 0.5f) : (k >= -2 ? -1.0f : -0.4f);
                t.Add(x, int(y), depth * profile);
            }
        }
    }
}

// Single bright texels: light caught by ice crystals or sand grains.
void Glints(Tile& t, unsigned seed, int count, float amount) {
    for (int i = 0; i < count; ++i)
        t.Add(int(Lattice(i, 1, seed) * kSize), int(Lattice(i, 2, seed) * kSize), amount);
}

bool Grassy(const Mood& m) {
    return m.grass.g > m.grass.r * 1.15f && m.grass.g > m.grass.b * 1.15f;
}

} // namespace

Pixels PaintDetail(const CompiledLevel& level) {
    const Mood& m = *level.mood;
    const unsigned seed = ImageSeed(level, 23);
    Tile t;
    // A soft mottle under everything; snow is smoother.
    const float mottle = level.snowing ? 0.08f : 0.14f;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
            t.Add(x, y, (Noise(float(x) / 16, float(y) / 16, seed, 16, 16) - 0.5f) * 2 * mottle);
    if (level.snowing) {
        Ridges(t, seed + 1, 40, 0.05f);
        Stones(t, seed + 2, 40, 2, 5, 0.6f); // crust lumps
        Glints(t, seed + 3, 220, 0.28f);
    } else if (Grassy(m)) {
        Blades(t, seed + 1, 2600);
        Stones(t, seed + 2, 14, 1.5f, 3.5f);
    } else {
        Ridges(t, seed + 1, 22, 0.08f);
        Blades(t, seed + 2, 500); // dry stalks and twigs
        Stones(t, seed + 3, 36, 1.2f, 3.5f);
        Glints(t, seed + 4, 400, 0.12f);
    }
    // Around mid grey on average, so the ground keeps the colour map's brightness.
    double sum = 0;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
            sum += t.At(x, y);
    const float mean = float(sum / (double(kSize) * kSize));
    Pixels img{kSize, kSize, std::vector<uint8_t>(std::size_t(kSize) * kSize * 4)};
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const float g = std::clamp(0.5f + t.At(x, y) - mean, 0.12f, 0.88f);
            img.Set(x, y, {g, g, g});
        }
    return img;
}

} // namespace content::levels
