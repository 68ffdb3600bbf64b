/*
 * Renders single notes and drum hits by adding samples to what out already holds, so sounds can
 * overlap freely. Each function asks SpanOf for its index range, then runs with fresh oscillator,
 * filter and noise state and with t counted from the first sample of the hit. The buffer is never
 * lengthened: whatever runs past its end is cut, so the caller must size it for the tails. Noise
 * depends only on the seed passed in, so equal seeds give equal noise.
 */
#include "tools/content/audio/Instruments.h"

#include "tools/content/audio/Dsp.h"

#include <algorithm>
#include <cmath>

namespace content::audio {
namespace {

// Index range [first, last) of a span of seconds inside out, or an empty range.
struct Span {
    std::size_t first = 0, last = 0;
};

Span SpanOf(const std::vector<float>& out, int rate, double start, double seconds) {
    // A negative start moves to sample 0 and the sound keeps its full length.
    const auto first = static_cast<std::size_t>(std::max(0.0, std::round(start * rate)));
    const auto last = std::min(out.size(), first + static_cast<std::size_t>(seconds * rate));
    // A start past the end gives first = last, so the callers' loops do not run: with 1000
    // samples, a start at 1200 returns {1000, 1000}.
    return {std::min(first, last), last};
}

// A millisecond ramp: hits start hard but never jump from silence in one sample.
double Onset(double t) {
    return std::min(1.0, t / 0.001);
}

} // namespace

// One phase drives all four waveforms and phase2 drives a detuned copy of saw and pulse. Their sum
// goes through a single low-pass and is then scaled by the amplitude ramp.
void AddVoice(std::vector<float>& out, int rate, const Voice& v, const Note& note) {
    // A plucked voice stops at its decay time if that comes before the end of its release. With
    // decay 0.5, length 2 and release 0.08 the tail is 0.5 s; without a decay it would be 2.08 s.
    const double tail = v.decay > 0.0 ? std::min(v.decay, note.length + v.release) : note.length + v.release;
    const Span span = SpanOf(out, rate, note.start, tail + 0.01);
    const double baseHz = MidiToHz(note.pitch);
    const double detune = std::pow(2.0, v.detuneCents / 1200.0);
    const auto ampAt = [&](double t) {
        double amp = std::min(1.0, t / v.attack) * note.velocity;
        if (v.decay > 0.0) amp *= Decay(t, v.decay);
        // The release factor starts at 1 when the note ends and multiplies the level reached so
        // far, so a note let go during its attack does not jump.
        if (t > note.length) amp *= std::max(0.0, 1.0 - (t - note.length) / v.release);
        return amp;
    };
    // Pitch, filter and envelopes move slowly: they are worked out once per block, the level ramped between.
    constexpr std::size_t kBlock = 16;
    Biquad filter;
    double phase = 0.0, phase2 = 0.0, modPhase = 0.0, lastCutoff = -1.0;
    for (std::size_t block = span.first; block < span.last; block += kBlock) {
        const double t = static_cast<double>(block - span.first) / rate;
        const double cutoff = v.cutoff + (v.cutoffEnd - v.cutoff) * std::min(1.0, t / v.cutoffTime);
        // The negative start value of lastCutoff makes the first block set the filter. Once the
        // sweep is over the cutoff repeats exactly, and the costly Set is skipped.
        if (cutoff != lastCutoff) filter.Set(Biquad::Type::LowPass, cutoff, v.resonance, rate);
        lastCutoff = cutoff;
        double semis = 0.0;
        // Vibrato grows to full depth over a quarter of a second after its delay; 20 cents swing
        // the pitch 0.2 semitones either way.
        if (v.vibratoCents > 0.0 && t > v.vibratoDelay)
            semis = v.vibratoCents / 100.0 * std::min(1.0, (t - v.vibratoDelay) * 4.0) *
                    SineWave(v.vibratoHz * t);
        // A glide of -2 starts two semitones low, is one low at 30 ms and in tune from 60 ms.
        if (v.glideSemitones != 0.0) semis += v.glideSemitones * std::max(0.0, 1.0 - t / 0.06);
        const double step = baseHz * std::pow(2.0, semis / 12.0) / rate, step2 = step * detune;
        // The depth is in radians while SineWave counts cycles, hence the division.
        const double fmDepth = v.fmRatio > 0.0 ? v.fmIndex * Decay(t, v.fmDecay) / kTwoPi : 0.0;
        // The ramp aims at the level the next block starts from, so blocks join without a step.
        const double amp0 = ampAt(t), ampStep = (ampAt(t + double(kBlock) / rate) - amp0) / kBlock;

        const std::size_t end = std::min(span.last, block + kBlock);
        for (std::size_t i = block; i < end; ++i) {
            phase += step;
            // One subtraction is enough while step stays below 1. The modulator uses floor
            // instead, since a high fmRatio can advance it by more than a cycle.
            if (phase >= 1.0) phase -= 1.0;
            double s = 0.0;
            if (v.sine != 0.0) {
                double fm = 0.0;
                if (fmDepth != 0.0) {
                    modPhase += step * v.fmRatio;
                    modPhase -= std::floor(modPhase);
                    fm = fmDepth * SineWave(modPhase);
                }
                s += v.sine * SineWave(phase + fm);
            }
            if (v.triangle != 0.0) s += v.triangle * TriangleWave(phase);
            if (v.saw != 0.0) s += v.saw * SawWave(phase, step);
            if (v.pulse != 0.0) s += v.pulse * PulseWave(phase, v.pulseWidth, step);
            if (v.detuneCents != 0.0) {
                phase2 += step2;
                if (phase2 >= 1.0) phase2 -= 1.0;
                if (v.saw != 0.0) s += v.saw * SawWave(phase2, step2);
                if (v.pulse != 0.0) s += v.pulse * PulseWave(phase2, v.pulseWidth, step2);
            }
            out[i] +=
                static_cast<float>(filter.Process(s) * (amp0 + ampStep * static_cast<double>(i - block)));
        }
    }
}

// A noise burst circulates in a line about one period long. Each pass averages neighbouring
// samples, so the high partials die first and the tone mellows as it rings.
void AddPluck(std::vector<float>& out, int rate, const Note& note, double brightness, std::uint64_t seed) {
    const Span span = SpanOf(out, rate, note.start, note.length + 0.15);
    // The averaging filter delays half a sample; an allpass supplies the fractional rest so high notes stay
    // in tune.
    const double delay = rate / MidiToHz(note.pitch) - 0.5;
    // Note 69 at 44100 Hz needs 100.227 samples, less 0.5 is 99.727: period is 99, frac 0.727 and
    // c about 0.158. The lower bound of 2 keeps the line usable for extremely high notes.
    const auto period = std::max<std::size_t>(2, static_cast<std::size_t>(delay));
    const double frac = delay - static_cast<double>(period);
    const double c = (1.0 - frac) / (1.0 + frac);
    Rng rng(seed);
    std::vector<double> line(period);
    // A low-passed burst makes a softer, rounder pluck than raw noise.
    double lp = 0.0;
    for (double& x : line) {
        // Brightness 1 keeps the raw noise; lower values soften the burst and also make it
        // quieter, down to silence at 0.
        lp += brightness * (rng.Bipolar() - lp);
        x = lp;
    }
    // Brightness 1 weighs both samples by 0.5, so only the averaging takes energy away. Brightness
    // 0 gives 0.496, a further loss of 0.8% on each pass.
    const double damping = 0.5 - 0.004 * (1.0 - brightness);
    std::size_t pos = 0;
    double prev = 0.0, apIn = 0.0, apOut = 0.0;
    for (std::size_t i = span.first; i < span.last; ++i) {
        const double t = static_cast<double>(i - span.first) / rate;
        const double y = line[pos];
        const double avg = damping * (y + prev);
        apOut = c * avg + apIn - c * apOut;
        apIn = avg;
        line[pos] = apOut;
        prev = y;
        pos = (pos + 1) % period;
        double amp = note.velocity * Onset(t);
        // The string would ring on by itself, so it is faded over the same 0.15 s that the span
        // adds.
        if (t > note.length) amp *= std::max(0.0, 1.0 - (t - note.length) / 0.15);
        out[i] += static_cast<float>(y * amp);
    }
}

void AddKick(std::vector<float>& out, int rate, double start, double gain, double punch) {
    const Span span = SpanOf(out, rate, start, 0.45);
    double phase = 0.0;
    for (std::size_t i = span.first; i < span.last; ++i) {
        const double t = static_cast<double>(i - span.first) / rate;
        const double hz = 48.0 + 110.0 * punch * std::exp(-t * 35.0);
        // The falling frequency is summed sample by sample; multiplying it by t would bend the
        // pitch further than intended. At punch 1 it drops from 158 Hz towards 48 Hz and passes
        // about 103 Hz at 20 ms.
        phase += hz / rate;
        // The click is down to about 2% of its height after 10 ms, and punch 0 removes it along
        // with the pitch drop.
        const double click = std::exp(-t * 400.0) * 0.4 * punch;
        out[i] += static_cast<float>(gain * Onset(t) * (SineWave(phase) * Decay(t, 0.4) + click));
    }
}

void AddSnare(std::vector<float>& out, int rate, double start, double gain, std::uint64_t seed) {
    const Span span = SpanOf(out, rate, start, 0.3);
    Rng rng(seed);
    Biquad bp;
    bp.Set(Biquad::Type::BandPass, 3500.0, 0.7, rate);
    double phase = 0.0;
    for (std::size_t i = span.first; i < span.last; ++i) {
        const double t = static_cast<double>(i - span.first) / rate;
        phase += (180.0 + 60.0 * std::exp(-t * 50.0)) / rate;
        const double body = SineWave(phase) * Decay(t, 0.12);
        // The noise outlasts the drum tone, 0.22 s against 0.12 s, so the hit ends in a rattle.
        const double noise = bp.Process(rng.Bipolar()) * Decay(t, 0.22);
        out[i] += static_cast<float>(gain * Onset(t) * (0.5 * body + 1.3 * noise));
    }
}

void AddClap(std::vector<float>& out, int rate, double start, double gain, std::uint64_t seed) {
    const Span span = SpanOf(out, rate, start, 0.3);
    Rng rng(seed);
    Biquad bp;
    bp.Set(Biquad::Type::BandPass, 1500.0, 1.2, rate);
    for (std::size_t i = span.first; i < span.last; ++i) {
        const double t = static_cast<double>(i - span.first) / rate;
        // Three quick bursts then a tail: several hands, not quite together.
        double env = Onset(t) * Decay(t, 0.18);
        // Each burst fades fast enough to leave a gap: when the second starts at 11 ms, the first
        // is down to about 2%.
        for (double burst : {0.0, 0.011, 0.023})
            if (t >= burst) env += 1.5 * Decay(t - burst, 0.02);
        out[i] += static_cast<float>(gain * bp.Process(rng.Bipolar()) * env);
    }
}

void AddHat(std::vector<float>& out, int rate, double start, double gain, bool open, std::uint64_t seed) {
    // The length serves as both span and decay time, so the hat has fallen to 1/1000 where it is
    // cut.
    const double length = open ? 0.35 : 0.08;
    const Span span = SpanOf(out, rate, start, length);
    Rng rng(seed);
    Biquad hp;
    hp.Set(Biquad::Type::HighPass, 0.3 * rate, 0.7, rate);
    for (std::size_t i = span.first; i < span.last; ++i) {
        const double t = static_cast<double>(i - span.first) / rate;
        out[i] += static_cast<float>(gain * Onset(t) * hp.Process(rng.Bipolar()) * Decay(t, length));
    }
}

void AddTom(std::vector<float>& out, int rate, double start, double gain, double hz) {
    const Span span = SpanOf(out, rate, start, 0.5);
    double phase = 0.0;
    for (std::size_t i = span.first; i < span.last; ++i) {
        const double t = static_cast<double>(i - span.first) / rate;
        // The pitch starts at one and a half times hz and settles onto it.
        phase += hz * (1.0 + 0.5 * std::exp(-t * 20.0)) / rate;
        out[i] += static_cast<float>(gain * Onset(t) * SineWave(phase) * Decay(t, 0.45));
    }
}

void AddShaker(std::vector<float>& out, int rate, double start, double gain, std::uint64_t seed) {
    const Span span = SpanOf(out, rate, start, 0.12);
    Rng rng(seed);
    Biquad bp;
    bp.Set(Biquad::Type::BandPass, 0.25 * rate, 1.0, rate);
    for (std::size_t i = span.first; i < span.last; ++i) {
        const double t = static_cast<double>(i - span.first) / rate;
        // A 20 ms rise replaces the hard Onset, so the noise swells in.
        const double env = std::min(1.0, t / 0.02) * Decay(t, 0.1);
        out[i] += static_cast<float>(gain * bp.Process(rng.Bipolar()) * env);
    }
}

} // namespace content::audio
