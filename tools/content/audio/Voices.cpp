/*
 * Builds each instrument as a fresh Voice returned by value, so a caller can alter its copy
 * without touching other users. Each sets its oscillator levels, filter cutoffs and envelope, and
 * leaves other fields as Voice starts them. Songs.cpp uses these as lead, pad, bass and arpeggio
 * voices, so one edit here is heard in every plan that picks the voice.
 */
#include "tools/content/audio/Voices.h"

namespace content::audio::voices {

Voice SquareLead() {
    Voice v;
    v.pulse = 0.6, v.pulseWidth = 0.25, v.cutoff = 5000, v.cutoffEnd = 2500, v.cutoffTime = 0.3;
    v.attack = 0.004, v.release = 0.06, v.vibratoCents = 15, v.vibratoHz = 5.5, v.vibratoDelay = 0.25;
    return v;
}

Voice SoftLead() {
    Voice v;
    v.triangle = 0.8, v.sine = 0.4, v.cutoff = 4000, v.cutoffEnd = 3000;
    v.attack = 0.01, v.release = 0.12, v.vibratoCents = 20, v.vibratoHz = 5.0, v.vibratoDelay = 0.2;
    return v;
}

Voice SawLead() {
    Voice v;
    v.saw = 0.45, v.detuneCents = 8, v.cutoff = 4500, v.cutoffEnd = 1800, v.cutoffTime = 0.25,
    v.resonance = 1.5;
    v.attack = 0.003, v.release = 0.05, v.vibratoCents = 12, v.vibratoHz = 6.0, v.vibratoDelay = 0.3;
    return v;
}

// Equal cutoff and cutoffEnd keep the filter still, so no cutoffTime is given.
Voice Flute() {
    Voice v;
    v.sine = 0.9, v.triangle = 0.2, v.cutoff = 3000, v.cutoffEnd = 3000;
    v.attack = 0.05, v.release = 0.15, v.vibratoCents = 18, v.vibratoHz = 4.8, v.vibratoDelay = 0.15;
    return v;
}

// The FM ratio of 3.5 is not whole, so the sidebands fall off the harmonic series and sound
// metallic. EPiano's ratio of 1.0 keeps them on it.
Voice Bell() {
    Voice v;
    v.sine = 0.8, v.fmRatio = 3.5, v.fmIndex = 2.5, v.fmDecay = 0.8, v.cutoff = 9000, v.cutoffEnd = 9000;
    v.attack = 0.002, v.decay = 1.6, v.release = 0.6;
    return v;
}

Voice EPiano() {
    Voice v;
    v.sine = 0.8, v.fmRatio = 1.0, v.fmIndex = 1.8, v.fmDecay = 0.5, v.cutoff = 6000, v.cutoffEnd = 6000;
    v.attack = 0.003, v.decay = 2.0, v.release = 0.2;
    return v;
}

// Unlike the other leads, the filter opens upwards, from 700 to 3200.
Voice Brass() {
    Voice v;
    v.saw = 0.5, v.detuneCents = 6, v.cutoff = 700, v.cutoffEnd = 3200, v.cutoffTime = 0.08,
    v.resonance = 0.9;
    v.attack = 0.03, v.release = 0.15, v.vibratoCents = 10, v.vibratoHz = 5.0, v.vibratoDelay = 0.3;
    return v;
}

// The filter takes 1.5 to open against an attack of 0.5, so the pad goes on brightening after its
// attack ends.
Voice WarmPad() {
    Voice v;
    v.saw = 0.35, v.detuneCents = 12, v.cutoff = 900, v.cutoffEnd = 1400, v.cutoffTime = 1.5,
    v.resonance = 0.7;
    v.attack = 0.5, v.release = 0.8;
    return v;
}

Voice GlassPad() {
    Voice v;
    v.sine = 0.7, v.triangle = 0.4, v.cutoff = 5000, v.cutoffEnd = 5000;
    v.attack = 0.4, v.release = 1.0, v.vibratoCents = 6, v.vibratoHz = 3.0, v.vibratoDelay = 0.0;
    return v;
}

Voice DarkPad() {
    Voice v;
    v.pulse = 0.35, v.pulseWidth = 0.4, v.detuneCents = 10, v.cutoff = 500, v.cutoffEnd = 800,
    v.cutoffTime = 2.0;
    v.attack = 0.8, v.release = 1.0;
    return v;
}

Voice RoundBass() {
    Voice v;
    v.triangle = 0.7, v.sine = 0.6, v.cutoff = 1200, v.cutoffEnd = 700, v.cutoffTime = 0.15;
    v.attack = 0.004, v.release = 0.05;
    return v;
}

// Also the arpeggio voice in Night, not only a bass.
Voice SawBass() {
    Voice v;
    v.saw = 0.6, v.sine = 0.4, v.cutoff = 1800, v.cutoffEnd = 350, v.cutoffTime = 0.12, v.resonance = 1.2;
    v.attack = 0.003, v.release = 0.04;
    return v;
}

Voice SubBass() {
    Voice v;
    v.sine = 1.0, v.triangle = 0.15, v.cutoff = 600, v.cutoffEnd = 600;
    v.attack = 0.01, v.release = 0.1;
    return v;
}

} // namespace content::audio::voices
