#pragma once
// Synthesis primitives: a seeded random source, oscillators, envelopes and filters.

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

// Waveforms of a phase measured in cycles (any real number).
double SineWave(double phase);
double TriangleWave(double phase);
double SawWave(double phase);                 // naive, -1 .. 1 rising
double PulseWave(double phase, double width); // naive, +1 for the first width of the cycle

// Exponential decay that falls to 1/1000 (-60 dB) after t60 seconds.
double Decay(double t, double t60);
// Attack-hold-release shape: rises over attack, holds until length, releases over release; 0 outside.
double Envelope(double t, double attack, double length, double release);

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
    double Process(double x);

  private:
    double b0_ = 1.0, b1_ = 0.0, b2_ = 0.0, a1_ = 0.0, a2_ = 0.0;
    double x1_ = 0.0, x2_ = 0.0, y1_ = 0.0, y2_ = 0.0;
};

} // namespace content::audio
