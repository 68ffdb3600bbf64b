/*
 * Synthesizes effects by adding layers of noise, gliding tones and voiced sound into a Sound of
 * fixed length. A recipe starts from Silence, layers the Add functions over one another, and
 * usually ends with Finish. Layers sum without clipping, so their gains matter relative to each
 * other until the peak is set.
 */
#include "tools/content/audio/SfxKit.h"

#include "tools/content/audio/Effects.h"

#include <algorithm>
#include <cmath>

namespace content::audio {
namespace {

std::size_t IndexOf(const Sound& s, double seconds) {
    // Clamps to the buffer: negative times become 0 and late ones the end, so a layer that runs
    // over is cut and never grows the sound.
    return std::min(s.samples.size(), static_cast<std::size_t>(std::max(0.0, seconds) * s.sampleRate));
}

} // namespace

Sound Silence(double seconds, int rate) {
    return Sound{rate, std::vector<float>(static_cast<std::size_t>(seconds * rate), 0.0f)};
}

void Finish(Sound& sound, float peak, double fadeOutSeconds) {
    // The order matters: filtering can leave the edges off zero, so the fade follows it, and
    // normalizing last makes the peak exact.
    HighPass(sound.samples, sound.sampleRate, 25.0);
    FadeEdges(sound.samples, sound.sampleRate, 0.0005, fadeOutSeconds);
    Normalize(sound.samples, peak);
}

void AddNoise(Sound& sound, const NoiseBurst& b) {
    Rng rng(b.seed);
    Biquad filter;
    const int rate = sound.sampleRate;
    const std::size_t first = IndexOf(sound, b.start);
    const std::size_t last = IndexOf(sound, b.start + b.t60 * 1.2 + b.attack);
    for (std::size_t i = first; i < last; ++i) {
        const double t = static_cast<double>(i - first) / rate;
        // A sweep retunes the filter every 16 samples to save work; a fixed filter is set only on
        // the first.
        if ((i - first) % 16 == 0 && (i == first || b.hzEnd > 0.0)) {
            const double hz =
                b.hzEnd > 0.0 ? b.hz * std::pow(b.hzEnd / b.hz, std::min(1.0, t / b.t60)) : b.hz;
            filter.Set(b.filter, hz, b.q, rate);
        }
        const double env = std::min(1.0, t / b.attack) * Decay(t, b.t60);
        sound.samples[i] += static_cast<float>(b.gain * env * filter.Process(rng.Bipolar()));
    }
}

void AddTone(Sound& sound, const Tone& tone) {
    const int rate = sound.sampleRate;
    const std::size_t first = IndexOf(sound, tone.start);
    const std::size_t last = IndexOf(sound, tone.start + tone.t60 * 1.2 + tone.attack);
    double phase = 0.0;
    for (std::size_t i = first; i < last; ++i) {
        const double t = static_cast<double>(i - first) / rate;
        const double k = std::min(1.0, t / tone.glide);
        // Phase counts cycles and accumulates, so a changing frequency bends the wave without a
        // jump. Both frequencies must be above zero.
        phase += tone.hz * std::pow(tone.hzEnd / tone.hz, k) / rate;
        double s = SineWave(phase);
        if (tone.harmonics > 0.0)
            s += tone.harmonics *
                 (SineWave(3 * phase) / 3 + SineWave(5 * phase) / 5 + SineWave(7 * phase) / 7);
        const double env = std::min(1.0, t / tone.attack) * Decay(t, tone.t60);
        sound.samples[i] += static_cast<float>(tone.gain * env * s);
    }
}

void AddModes(Sound& sound, double start, double gain, std::initializer_list<Mode> modes) {
    // Start and end pitch are equal, so the glide time has no effect.
    for (const Mode& m : modes)
        AddTone(sound, {start, 0.0005, m.t60, gain * m.gain, m.hz, m.hz, 1.0, 0.0});
}

void AddVocal(Sound& sound, const Vocal& v) {
    const int rate = sound.sampleRate;
    Rng rng(v.seed);
    Biquad f1, f2;
    f1.Set(Biquad::Type::BandPass, v.formant1, 5.0, rate);
    f2.Set(Biquad::Type::BandPass, v.formant2, 6.0, rate);
    OnePoleLowPass wobble;
    // Smoothing the noise makes the pitch waver slowly; the factor of 40 below makes up for the
    // level the filter removes.
    wobble.SetCutoff(20.0, rate);
    const std::size_t first = IndexOf(sound, v.start);
    const std::size_t last = IndexOf(sound, v.start + v.length);
    double phase = 0.0;
    for (std::size_t i = first; i < last; ++i) {
        const double t = static_cast<double>(i - first) / rate;
        const double k = t / v.length;
        const double hz =
            v.hz * std::pow(v.hzEnd / v.hz, k) * (1.0 + v.jitter * 40.0 * wobble.Process(rng.Bipolar()));
        phase += hz / rate;
        // A glottal pulse is closer to a sawtooth than to anything smooth; breath adds noise.
        const double source = SawWave(phase, hz / rate) + 0.15 * rng.Bipolar();
        // Rises over 20 ms and reaches zero exactly at the end through an 80 ms release, so a
        // shorter sound never gets to full level.
        const double env = std::min(1.0, t / 0.02) * std::min(1.0, (v.length - t) / 0.08);
        sound.samples[i] +=
            static_cast<float>(v.gain * env * (f1.Process(source) + 0.6 * f2.Process(source)));
    }
}

} // namespace content::audio
