/*
 * Does the slower part of the synthesis: it steps the random state, fills the sine table once and
 * turns pitches and times into factors. SetCutoff and Set change only a filter's coefficients and
 * leave its stored samples alone, so it can be retuned in mid-sound without a reset. Before the
 * first such call, both filters pass their input through unchanged.
 */
#include "tools/content/audio/Dsp.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace content::audio {

std::uint32_t Rng::Next() {
    // PCG-XSH-RR step.
    const std::uint64_t old = state_;
    state_ = old * 6364136223846793005ull + 1442695040888963407ull;
    const auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rot = static_cast<std::uint32_t>(old >> 59u);
    // The mask covers rot = 0, where a plain shift by 32 would be undefined.
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

const double* detail::SineTable() {
    static const std::vector<double> table = [] {
        // The extra entry closes the cycle, so SineWave can read table[i + 1] at i = 4095.
        std::vector<double> t(kSineTableSize + 1);
        for (int i = 0; i <= kSineTableSize; ++i)
            t[static_cast<std::size_t>(i)] = std::sin(kTwoPi * i / kSineTableSize);
        return t;
    }();
    return table.data();
}

double MidiToHz(double note) {
    return 440.0 * std::pow(2.0, (note - 69.0) / 12.0);
}

double Decay(double t, double t60) {
    return t < 0.0 ? 0.0 : std::exp(-6.907755 * t / t60);
}

void OnePoleLowPass::SetCutoff(double hz, int rate) {
    a_ = 1.0 - std::exp(-kTwoPi * hz / rate);
}

double OnePoleLowPass::Process(double x) {
    y_ += a_ * (x - y_);
    return y_;
}

void Biquad::Set(Type type, double hz, double q, int rate, double gainDb) {
    // The clamp keeps w below pi: at 44100 Hz a request for 30000 Hz becomes 19845 Hz.
    const double w = kTwoPi * std::clamp(hz, 10.0, 0.45 * rate) / rate;
    const double cw = std::cos(w);
    const double alpha = std::sin(w) / (2.0 * q);
    double b0 = 0, b1 = 0, b2 = 0, a0 = 1, a1 = 0, a2 = 0;
    switch (type) {
    case Type::LowPass:
        b0 = (1 - cw) / 2, b1 = 1 - cw, b2 = (1 - cw) / 2, a0 = 1 + alpha, a1 = -2 * cw, a2 = 1 - alpha;
        break;
    case Type::HighPass:
        b0 = (1 + cw) / 2, b1 = -(1 + cw), b2 = (1 + cw) / 2, a0 = 1 + alpha, a1 = -2 * cw, a2 = 1 - alpha;
        break;
    case Type::BandPass:
        b0 = alpha, b1 = 0, b2 = -alpha, a0 = 1 + alpha, a1 = -2 * cw, a2 = 1 - alpha;
        break;
    case Type::Peak: {
        const double a = std::pow(10.0, gainDb / 40.0);
        b0 = 1 + alpha * a, b1 = -2 * cw, b2 = 1 - alpha * a;
        a0 = 1 + alpha / a, a1 = -2 * cw, a2 = 1 - alpha / a;
        break;
    }
    }
    // Dividing by a0 here saves Process a division per sample.
    b0_ = b0 / a0, b1_ = b1 / a0, b2_ = b2 / a0, a1_ = a1 / a0, a2_ = a2 / a0;
}

} // namespace content::audio
