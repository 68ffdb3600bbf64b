#pragma once
// A generated piece of music: key, chords, groove and instruments in, a rendered loop out.

#include "tools/content/audio/Effects.h"
#include "tools/content/audio/Instruments.h"
#include "tools/content/audio/Sound.h"

#include <array>
#include <cstdint>
#include <vector>

namespace content::audio {

using Scale = std::array<int, 7>; // semitones of the seven degrees above the tonic
inline constexpr Scale kMajor = {0, 2, 4, 5, 7, 9, 11};
inline constexpr Scale kMinor = {0, 2, 3, 5, 7, 8, 10};
inline constexpr Scale kDorian = {0, 2, 3, 5, 7, 9, 10};
inline constexpr Scale kMixolydian = {0, 2, 4, 5, 7, 9, 10};
inline constexpr Scale kHarmonicMinor = {0, 2, 3, 5, 7, 8, 11};

enum class DrumStyle { None, Light, Rock, Four, HalfTime, March, Drive };
enum class BassStyle { None, Quarters, Eighths, Octaves, Walking, Long };
enum class Arpeggio { None, Eighths, Sixteenths };

struct SongPlan {
    double bpm = 120.0;
    int bars = 16;  // the loop (or the piece) in 4/4 bars
    int tonic = 57; // MIDI note of the key's first degree
    Scale scale = kMajor;
    std::vector<int> chords = {0, 4, 5, 3}; // scale degree of each bar's chord, repeated over the bars
    DrumStyle drums = DrumStyle::Rock;
    BassStyle bass = BassStyle::Quarters;
    Arpeggio arpeggio = Arpeggio::None;
    bool arpBuildsUp = false; // the arpeggio joins for the second half only, to lift the repeat
    bool padOn = true;
    bool pluckLead = false; // the melody on a plucked string instead of the lead voice
    bool melodyOn = true;
    Voice lead, pad, bassVoice, arpVoice;
    double leadGain = 0.30, padGain = 0.10, bassGain = 0.22, drumGain = 0.5, arpGain = 0.10;
    double melodyOctave = 1; // octaves above the tonic where the melody sits
    double density = 0.5;    // 0 sparse .. 1 busy melody
    double swing = 0.0;      // 0 straight .. 1 full triplet swing of the off eighths
    ReverbSettings reverb;
    std::uint64_t seed = 1;
    bool loop = true; // false: a one-shot piece that rings out and fades
};

double LoopSeconds(const SongPlan& plan);

// A loop repeats without a seam: everything ringing past the end is folded onto the start.
Sound RenderSong(const SongPlan& plan, int rate);

} // namespace content::audio
