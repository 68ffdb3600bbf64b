// Soldiers: hits, deaths, turning round and the low-health alarm.
#include "gamedata/SoundNames.h"
#include "tools/content/audio/Effects.h"
#include "tools/content/audio/SfxKit.h"

namespace content::audio {
namespace {

using BT = Biquad::Type;

// A body meeting the ground.
void AddThud(Sound& s, double start, double gain, std::uint64_t seed) {
    AddTone(s, {start, 0.002, 0.12, gain, 85.0, 45.0, 0.08, 0.0});
    AddNoise(s, {start, 0.002, 0.1, gain * 0.5, BT::LowPass, 700.0, 0.0, 0.7, seed});
}

Sound Kill() {
    Sound s = Silence(0.75);
    AddVocal(s, {0.0, 0.28, 0.9, 150.0, 95.0, 620.0, 1050.0, 0.03, 1});
    AddThud(s, 0.36, 0.9, 2);
    AddThud(s, 0.47, 0.4, 3);
    Finish(s, 0.85f, 0.1);
    return s;
}

Sound Dead() {
    Sound s = Silence(1.6);
    // A long falling groan, then the fall, then a low sting under it all.
    AddVocal(s, {0.0, 0.85, 1.0, 165.0, 80.0, 780.0, 1180.0, 0.05, 10});
    AddThud(s, 0.9, 1.0, 11);
    AddTone(s, {0.05, 0.05, 1.4, 0.25, 110.0, 55.0, 1.2, 0.3});
    ApplyReverb(s.samples, s.sampleRate, {0.7, 0.4, 0.25, 1.0});
    Finish(s, 0.85f, 0.3);
    return s;
}

Sound Hurt(int which) {
    Sound s = Silence(0.4);
    // Three voicings of a short grunt, so repeated hits do not sound copied.
    static constexpr double kPitch[] = {170.0, 145.0, 190.0};
    static constexpr double kF1[] = {650.0, 520.0, 720.0};
    static constexpr double kF2[] = {1100.0, 950.0, 1300.0};
    const auto i = static_cast<std::size_t>(which - 1);
    AddVocal(s, {0.0, 0.18 + 0.04 * which, 1.0, kPitch[i], kPitch[i] * 0.75, kF1[i], kF2[i], 0.04,
                 20 + static_cast<std::uint64_t>(which)});
    AddNoise(
        s, {0.0, 0.0005, 0.03, 0.5, BT::BandPass, 1800.0, 0.0, 1.0, 30 + static_cast<std::uint64_t>(which)});
    Finish(s, 0.85f, 0.08);
    return s;
}

Sound Woosh() {
    Sound s = Silence(0.4);
    // Air moved by a quick turn: a filter sweeping up and back down, swelling in the middle.
    AddNoise(s, {0.0, 0.12, 0.3, 0.8, BT::BandPass, 500.0, 2200.0, 1.5, 40});
    AddNoise(s, {0.12, 0.05, 0.2, 0.5, BT::BandPass, 2000.0, 600.0, 1.5, 41});
    Finish(s, 0.7f, 0.1);
    return s;
}

Sound Warning() {
    // One period of an alarm that loops: two short beeps, then quiet; ends at rest, so it joins.
    Sound s = Silence(1.0);
    AddTone(s, {0.0, 0.005, 0.12, 0.6, 880.0, 880.0, 0.1, 0.5});
    AddTone(s, {0.16, 0.005, 0.12, 0.6, 660.0, 660.0, 0.1, 0.5});
    Normalize(s.samples, 0.7f);
    return s;
}

} // namespace

void AddBodySounds(RecipeBook& book) {
    book["kill"] = Kill;
    book["dead"] = Dead;
    for (int i = 1; i <= gamedata::kHurtCount; ++i)
        book[std::string(gamedata::kHurtPrefix) + std::to_string(i)] = [i] { return Hurt(i); };
    book["woosh"] = Woosh;
    book["warning"] = Warning;
}

} // namespace content::audio
