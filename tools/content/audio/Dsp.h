#pragma once
// Synthesis primitives: a seeded random source, oscillators, envelopes and filters.

#include <cmath>
#include <cstdint>
#include <numbers>

namespace content::audio {

inline constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Small, fast and the same on every platform, so that renders are repeatable byte for byte.
class Rng {
  public:
    explicit Rng(std::uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) {}
    std::uint32_t Next();
    double Uniform() { return Next() * (1.0 / 4294967296.0); }   // [0, 1)
    double Bipolar() { return 2.0 * Uniform() - 1.0; }           // [-1, 1)
    int Below(int n) { return static_cast<int>(Uniform() * n); } // [0, n)
    double Range(double lo, double hi) { return lo + (hi - lo) * Uniform(); }

  private:
    std::uint64_t state_;
};

double MidiToHz(double note);

// Waveforms of a phase measured in cycles (any real number). Inline: they run for every sample.
namespace detail {
inline constexpr int kSineTableSize = 4096;
const double* SineTable(); // kSineTableSize + 1 entries over one cycle

// Correction of a unit step smeared over one sample either side of the jump at phase 0.
inline double Blep(double frac, double step) {
    if (frac < step) {
        const double x = frac / step;
        return x + x - x * x - 1.0;
    }
    if (frac > 1.0 - step) {
        const double x = (frac - 1.0) / step;
        return x * x + x + x + 1.0;
    }
    return 0.0;
}
} // namespace detail

// Table with linear interpolation: errors far below 16-bit resolution, much faster than sin.
inline double SineWave(double phase) {
    static const double* const table = detail::SineTable();
    const double x = (phase - std::floor(phase)) * detail::kSineTableSize;
    const auto i = static_cast<int>(x);
    const double f = x - i;
    return table[i] + f * (table[i + 1] - table[i]);
}

inline double TriangleWave(double phase) {
    const double f = phase - std::floor(phase);
    return f < 0.5 ? 4.0 * f - 1.0 : 3.0 - 4.0 * f;
}

// Band-limited (polyBLEP) so high notes do not fold back as inharmonic whistles; step is the phase
// advance per sample (frequency / rate). Rising from -1 to 1.
inline double SawWave(double phase, double step) {
    const double frac = phase - std::floor(phase);
    return 2.0 * frac - 1.0 - detail::Blep(frac, step);
}

// Band-limited like SawWave; +1 for the first width of the cycle.
inline double PulseWave(double phase, double width, double step) {
    const double frac = phase - std::floor(phase);
    const double fall = frac - width - std::floor(frac - width);
    return (frac < width ? 1.0 : -1.0) + detail::Blep(frac, step) - detail::Blep(fall, step);
}

// Exponential decay that falls to 1/1000 (-60 dB) after t60 seconds.
double Decay(double t, double t60);

class OnePoleLowPass {
  public:
    void SetCutoff(double hz, int rate);
    double Process(double x);

  private:
    double a_ = 1.0;
    double y_ = 0.0;
};

// Second-order section after the well-known audio cookbook formulas.
class Biquad {
  public:
    enum class Type { LowPass, HighPass, BandPass, Peak };
    void Set(Type type, double hz, double q, int rate, double gainDb = 0.0);
    double Process(double x) {
        const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
        x2_ = x1_, x1_ = x, y2_ = y1_, y1_ = y;
        return y;
    }

  private:
    double b0_ = 1.0, b1_ = 0.0, b2_ = 0.0, a1_ = 0.0, a2_ = 0.0;
    double x1_ = 0.0, x2_ = 0.0, y1_ = 0.0, y2_ = 0.0;
};

} // namespace content::audio
