#pragma once
// Pitched voices and drums that add one note or hit into a buffer.

#include <cstdint>
#include <vector>

namespace content::audio {

// A subtractive voice with optional FM, enough for leads, basses, pads and bells.
struct Voice {
    double sine = 0.0, triangle = 0.0, saw = 0.0, pulse = 0.0; // oscillator mix
    double pulseWidth = 0.5;
    double detuneCents = 0.0; // a second saw/pulse pair this far apart thickens the tone
    double fmRatio = 0.0;     // modulator frequency / carrier frequency; 0 = no FM
    double fmIndex = 0.0;     // modulation depth at the note start, decaying with fmDecay
    double fmDecay = 1.0;
    double attack = 0.005, release = 0.08; // seconds
    double decay = 0.0;                    // t60 of a plucked amplitude decay; 0 = sustained
    double cutoff = 8000.0;                // low-pass start, Hz
    double cutoffEnd = 8000.0;             // low-pass after cutoffTime seconds
    double cutoffTime = 0.2;
    double resonance = 0.8;
    double vibratoCents = 0.0, vibratoHz = 5.0, vibratoDelay = 0.2;
    double glideSemitones = 0.0; // starts this far off pitch and slides in over 60 ms
};

struct Note {
    double start = 0.0;  // seconds
    double length = 0.0; // seconds until release
    double pitch = 60.0; // MIDI note number
    double velocity = 1.0;
};

void AddVoice(std::vector<float>& out, int rate, const Voice& voice, const Note& note);

// Plucked string (Karplus-Strong); brightness 0 .. 1.
void AddPluck(std::vector<float>& out, int rate, const Note& note, double brightness, std::uint64_t seed);

void AddKick(std::vector<float>& out, int rate, double start, double gain, double punch = 1.0);
void AddSnare(std::vector<float>& out, int rate, double start, double gain, std::uint64_t seed);
void AddClap(std::vector<float>& out, int rate, double start, double gain, std::uint64_t seed);
void AddHat(std::vector<float>& out, int rate, double start, double gain, bool open, std::uint64_t seed);
void AddTom(std::vector<float>& out, int rate, double start, double gain, double hz);
// Shaker / brush: soft band of noise.
void AddShaker(std::vector<float>& out, int rate, double start, double gain, std::uint64_t seed);

} // namespace content::audio
