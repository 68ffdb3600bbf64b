#pragma once
// Building blocks of the sound effects, and the book their recipes are entered in.

#include "tools/content/audio/Dsp.h"
#include "tools/content/audio/Sound.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

namespace content::audio {

using RecipeBook = std::map<std::string, std::function<Sound()>, std::less<>>;

inline constexpr int kEffectRate = 44100;
inline constexpr int kMusicRate = 22050; // music, jingles and ambient beds: long, and rarely rich in highs

Sound Silence(double seconds, int rate = kEffectRate);

// Gentle DC removal, a click-free start and end, and a fixed peak.
void Finish(Sound& sound, float peak = 0.9f, double fadeOutSeconds = 0.01);

// Filtered noise burst with an instant attack (or attack seconds) and an exponential decay.
struct NoiseBurst {
    double start = 0.0, attack = 0.001, t60 = 0.1, gain = 1.0;
    Biquad::Type filter = Biquad::Type::BandPass;
    double hz = 1000.0, hzEnd = 0.0, q = 1.0; // hzEnd > 0 sweeps the filter over the t60
    std::uint64_t seed = 1;
};
void AddNoise(Sound& sound, const NoiseBurst& burst);

// A sine whose frequency glides exponentially from hz to hzEnd over glide seconds.
struct Tone {
    double start = 0.0, attack = 0.001, t60 = 0.2, gain = 1.0;
    double hz = 440.0, hzEnd = 440.0, glide = 0.1;
    double harmonics = 0.0; // 0 pure sine .. 1 square-ish (odd harmonics added)
};
void AddTone(Sound& sound, const Tone& tone);

// Decaying inharmonic partials (bars, plates, bodies); frequencies with their own t60s.
struct Mode {
    double hz, t60, gain;
};
void AddModes(Sound& sound, double start, double gain, std::initializer_list<Mode> modes);

// A buzzing vocal-cord source shaped by two formants, for grunts and groans.
struct Vocal {
    double start = 0.0, length = 0.3, gain = 1.0;
    double hz = 140.0, hzEnd = 100.0;
    double formant1 = 600.0, formant2 = 1000.0;
    double jitter = 0.02; // roughness: random pitch wobble
    std::uint64_t seed = 1;
};
void AddVocal(Sound& sound, const Vocal& vocal);

void AddWeaponSounds(RecipeBook& book);
void AddFootstepSounds(RecipeBook& book);
void AddBodySounds(RecipeBook& book);
void AddInterfaceSounds(RecipeBook& book);
void AddJingles(RecipeBook& book);
void AddAmbience(RecipeBook& book);

} // namespace content::audio
