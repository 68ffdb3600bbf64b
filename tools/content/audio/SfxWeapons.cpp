// The paintball marker and what its balls hit.
#include "tools/content/audio/SfxKit.h"

namespace content::audio {
namespace {

using BT = Biquad::Type;

// Shots and impacts pile up in a firefight, over the music and the ambience: each peaks here, so that
// ten shots and ten splats in a second stay under -1 dBFS in the mix.
constexpr float kFirefightPeak = 0.5f;

// The wet part of every impact: a squelch that drops in pitch, with droplets flying off.
void AddSplatLayer(Sound& s, double gain, std::uint64_t seed) {
    AddNoise(s, {0.0, 0.002, 0.18, gain, BT::BandPass, 1400.0, 250.0, 1.2, seed});
    AddNoise(s, {0.0, 0.001, 0.05, gain * 0.8, BT::LowPass, 900.0, 0.0, 0.7, seed + 1});
    Rng rng(seed + 2);
    for (int i = 0; i < 7; ++i)
        AddNoise(s, {0.02 + rng.Range(0.0, 0.16), 0.001, 0.012, gain * rng.Range(0.15, 0.35), BT::BandPass,
                     rng.Range(2500.0, 5000.0), 0.0, 4.0, seed + 10 + static_cast<std::uint64_t>(i)});
}

Sound Shoot() {
    Sound s = Silence(0.25);
    // Compressed air leaving the barrel, a thump of the valve, a click of the bolt.
    AddNoise(s, {0.0, 0.0008, 0.12, 1.4, BT::BandPass, 3000.0, 1500.0, 0.8, 1});
    AddNoise(s, {0.0, 0.0005, 0.03, 0.7, BT::HighPass, 5000.0, 0.0, 0.7, 2});
    AddTone(s, {0.0, 0.001, 0.05, 0.45, 180.0, 55.0, 0.04, 0.0});
    AddModes(s, 0.0, 0.25, {{2900.0, 0.02, 1.0}, {4300.0, 0.015, 0.6}});
    Finish(s, kFirefightPeak, 0.05);
    return s;
}

Sound Splat() {
    Sound s = Silence(0.4);
    AddTone(s, {0.0, 0.001, 0.06, 0.5, 140.0, 70.0, 0.05, 0.0});
    AddSplatLayer(s, 1.0, 20);
    Finish(s, kFirefightPeak, 0.1);
    return s;
}

Sound WoodHit() {
    Sound s = Silence(0.4);
    // A hollow plank: a few low, quickly damped body modes.
    AddModes(s, 0.0, 0.8, {{210.0, 0.12, 1.0}, {455.0, 0.09, 0.7}, {830.0, 0.06, 0.5}, {1290.0, 0.04, 0.35}});
    AddNoise(s, {0.0, 0.0005, 0.015, 0.6, BT::BandPass, 2000.0, 0.0, 1.0, 30});
    AddSplatLayer(s, 0.5, 31);
    Finish(s, kFirefightPeak, 0.1);
    return s;
}

Sound MetalHit() {
    Sound s = Silence(1.0);
    // Inharmonic partials ring long, as a plate or a barrel does.
    AddModes(s, 0.0, 0.5,
             {{523.0, 0.7, 1.0},
              {1187.0, 0.55, 0.7},
              {1794.0, 0.45, 0.55},
              {2648.0, 0.35, 0.45},
              {3411.0, 0.25, 0.3}});
    AddNoise(s, {0.0, 0.0005, 0.01, 0.6, BT::HighPass, 3000.0, 0.0, 0.7, 40});
    AddSplatLayer(s, 0.35, 41);
    Finish(s, kFirefightPeak, 0.2);
    return s;
}

Sound RubberHit() {
    Sound s = Silence(0.45);
    // Tyres and mats give a dull boing that sags in pitch.
    AddTone(s, {0.0, 0.002, 0.25, 1.0, 190.0, 120.0, 0.2, 0.2});
    AddNoise(s, {0.0, 0.001, 0.04, 0.4, BT::LowPass, 600.0, 0.0, 0.7, 50});
    AddSplatLayer(s, 0.35, 51);
    Finish(s, kFirefightPeak, 0.1);
    return s;
}

Sound Empty() {
    Sound s = Silence(0.12);
    // The trigger falls on nothing: two small dry clicks.
    AddModes(s, 0.0, 0.6, {{2500.0, 0.012, 1.0}, {3900.0, 0.008, 0.7}});
    AddModes(s, 0.018, 0.4, {{3100.0, 0.01, 1.0}, {5200.0, 0.006, 0.6}});
    AddNoise(s, {0.0, 0.0003, 0.006, 0.4, BT::HighPass, 4000.0, 0.0, 0.7, 60});
    Finish(s, 0.8f, 0.02);
    return s;
}

Sound Reload() {
    Sound s = Silence(0.6);
    // Balls rattle into the hopper, then the bolt snaps back.
    Rng rng(70);
    for (int i = 0; i < 14; ++i) {
        const double t = rng.Range(0.0, 0.3);
        const double hz = rng.Range(1800.0, 3200.0);
        AddModes(s, t, rng.Range(0.15, 0.3), {{hz, 0.02, 1.0}, {hz * 1.7, 0.012, 0.5}});
    }
    AddNoise(s, {0.38, 0.0005, 0.03, 0.8, BT::BandPass, 2200.0, 0.0, 1.5, 71});
    AddModes(s, 0.38, 0.5, {{1400.0, 0.05, 1.0}, {2750.0, 0.03, 0.6}, {640.0, 0.06, 0.5}});
    Finish(s, 0.8f, 0.05);
    return s;
}

} // namespace

void AddWeaponSounds(RecipeBook& book) {
    book["shoot"] = Shoot;
    book["splat"] = Splat;
    book["woodhit"] = WoodHit;
    book["metalhit"] = MetalHit;
    book["rubberhit"] = RubberHit;
    book["empty"] = Empty;
    book["reload"] = Reload;
}

} // namespace content::audio
