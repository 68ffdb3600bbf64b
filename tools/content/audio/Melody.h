#pragma once
// Melody writing: phrases built from a motif that follows the chords.

#include "tools/content/audio/Music.h"

#include <vector>

namespace content::audio {

struct MelodyNote {
    double beat = 0.0;  // from the start of the piece
    double beats = 1.0; // held length
    int degree = 0;     // scale step from the tonic; 7 is an octave up
    double accent = 1.0;
};

// Phrases of four bars in the shape A A' B A'', the last note landing on the tonic.
std::vector<MelodyNote> WriteMelody(const SongPlan& plan);

// MIDI pitch of a scale step counted from the plan's tonic.
double DegreeToPitch(const SongPlan& plan, int degree, double octaveShift);

} // namespace content::audio
