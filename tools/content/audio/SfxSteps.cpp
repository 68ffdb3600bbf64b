// Footsteps on every surface material: a heel ("fs1_N") and a slightly different toe ("fs2_N").
#include "gamedata/SoundNames.h"
#include "tools/content/audio/SfxKit.h"

namespace content::audio {
namespace {

using BT = Biquad::Type;

// Grains of noise scattered over a short span: crunch of earth or snow.
void AddGrains(Sound& s, int count, double span, double hzLo, double hzHi, double gain, std::uint64_t seed) {
    // One seeded generator draws every grain's time, length, gain and pitch, so a given seed
    // always gives the same crunch. Braced initializers evaluate left to right, which fixes the
    // order of the draws; reordering them changes the sound.
    Rng rng(seed);
    for (int i = 0; i < count; ++i)
        AddNoise(s,
                 {rng.Range(0.0, span), 0.0005, rng.Range(0.006, 0.02), gain * rng.Range(0.4, 1.0),
                  BT::BandPass, rng.Range(hzLo, hzHi), 0.0, 2.0, seed * 100 + static_cast<std::uint64_t>(i)});
}

Sound Footstep(int material, int foot) {
    // The longest metal mode has a t60 of 0.25 seconds and AddTone runs it for about 0.3, which
    // the shorter buffer would cut off.
    Sound s = Silence(material == gamedata::kMaterialMetal ? 0.35 : 0.25);
    const double k = foot == 1 ? 1.0 : 0.9; // the second foot lands a touch lower
    // With foot 1 or 2 each pair gets its own seed: material 2, foot 2 gives 22.
    const auto seed = static_cast<std::uint64_t>(material * 10 + foot);
    switch (material) {
    case gamedata::kMaterialWood:
        AddTone(s, {0.0, 0.001, 0.05, 0.8, 140.0 * k, 90.0 * k, 0.03, 0.0});
        AddNoise(s, {0.0, 0.001, 0.08, 0.7, BT::BandPass, 520.0 * k, 0.0, 5.0, seed});
        AddModes(s, 0.0, 0.25, {{310.0 * k, 0.08, 1.0}, {740.0 * k, 0.05, 0.6}});
        break;
    case gamedata::kMaterialMetal:
        AddTone(s, {0.0, 0.001, 0.04, 0.6, 120.0 * k, 80.0 * k, 0.03, 0.0});
        AddModes(s, 0.0, 0.3,
                 {{680.0 * k, 0.25, 1.0},
                  {1530.0 * k, 0.18, 0.6},
                  {2410.0 * k, 0.12, 0.4},
                  {3370.0 * k, 0.08, 0.3}});
        AddNoise(s, {0.0, 0.0005, 0.02, 0.4, BT::HighPass, 2500.0, 0.0, 0.7, seed});
        break;
    case gamedata::kMaterialRubber:
        AddTone(s, {0.0, 0.003, 0.07, 1.0, 110.0 * k, 70.0 * k, 0.05, 0.1});
        AddNoise(s, {0.0, 0.003, 0.05, 0.4, BT::LowPass, 400.0, 0.0, 0.7, seed});
        AddTone(s, {0.01, 0.005, 0.05, 0.08, 1300.0 * k, 1650.0 * k, 0.04, 0.0}); // a faint squeak
        break;
    case gamedata::kMaterialSnow:
        AddNoise(s, {0.0, 0.01, 0.12, 0.5, BT::BandPass, 1800.0 * k, 0.0, 0.8, seed});
        // The grains scale the seed by 100, so up to 100 of them keep separate noise.
        AddGrains(s, 28, 0.11, 1800.0, 5500.0, 0.5, seed + 1);
        AddTone(s, {0.0, 0.004, 0.05, 0.35, 90.0, 60.0, 0.04, 0.0});
        break;
    // Also catches any material without a case of its own, so every index yields a sound.
    default: // earth and grass
        AddTone(s, {0.0, 0.002, 0.05, 0.4, 95.0 * k, 60.0 * k, 0.04, 0.0});
        AddNoise(s, {0.0, 0.004, 0.08, 0.6, BT::LowPass, 1400.0 * k, 0.0, 0.7, seed});
        AddGrains(s, 16, 0.08, 900.0, 3500.0, 0.45, seed + 1);
        break;
    }
    // Sets the same peak for all materials, so the gains above only balance layers within one
    // step.
    Finish(s, 0.8f, 0.05);
    return s;
}

} // namespace

void AddFootstepSounds(RecipeBook& book) {
    for (int m = 0; m < gamedata::kSurfaceMaterialCount; ++m) {
        // The index is captured by value because the recipe runs after the loop has ended; nothing
        // is rendered here.
        book[std::string(gamedata::kFootstepFirstPrefix) + std::to_string(m)] = [m] {
            return Footstep(m, 1);
        };
        book[std::string(gamedata::kFootstepSecondPrefix) + std::to_string(m)] = [m] {
            return Footstep(m, 2);
        };
    }
}

} // namespace content::audio
