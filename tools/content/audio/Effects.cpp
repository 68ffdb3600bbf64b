/*
 * Reworks whole sample buffers in place. The reverb, echo and high-pass start from silent state on
 * each call, so nothing carries over from one buffer to the next. Normalize and LevelLoudness
 * measure the complete buffer before they scale it, so sound added afterwards changes the level
 * they set. WrapTail and CrossfadeLoop cut the buffer to the loop length and need the material
 * past that point to be still there.
 */
#include "tools/content/audio/Effects.h"

#include "tools/content/audio/Dsp.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace content::audio {
namespace {

// A delay line that feeds back on itself through a one-pole low-pass held in store_, so each pass
// is quieter and duller than the last. The length must be at least 1, since pos_ is taken modulo
// it.
class Comb {
  public:
    explicit Comb(std::size_t length) : line_(length, 0.0f) {}
    float Process(float x, float feedback, float damp) {
        const float y = line_[pos_];
        store_ = y * (1.0f - damp) + store_ * damp;
        line_[pos_] = x + store_ * feedback;
        pos_ = (pos_ + 1) % line_.size();
        return y;
    }

  private:
    std::vector<float> line_;
    std::size_t pos_ = 0;
    float store_ = 0.0f;
};

// Turns each input into a train of echoes that halve on every pass. The old sample is read before
// its slot is overwritten, which makes the delay exactly the line's length.
class Allpass {
  public:
    explicit Allpass(std::size_t length) : line_(length, 0.0f) {}
    float Process(float x) {
        const float b = line_[pos_];
        line_[pos_] = x + b * 0.5f;
        pos_ = (pos_ + 1) % line_.size();
        return b - x;
    }

  private:
    std::vector<float> line_;
    std::size_t pos_ = 0;
};

} // namespace

void ApplyReverb(std::vector<float>& buffer, int rate, const ReverbSettings& settings) {
    // Classic tunings at 44.1 kHz, scaled to the rate.
    constexpr std::array<int, 8> kCombs = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
    constexpr std::array<int, 4> kAllpasses = {556, 441, 341, 225};
    const double scale = rate / 44100.0;
    std::vector<Comb> combs;
    for (int c : kCombs)
        combs.emplace_back(static_cast<std::size_t>(c * scale));
    std::vector<Allpass> allpasses;
    for (int a : kAllpasses)
        allpasses.emplace_back(static_cast<std::size_t>(a * scale));

    const auto feedback = static_cast<float>(settings.roomSize);
    const auto damp = static_cast<float>(settings.damping);
    const auto wet = static_cast<float>(settings.wet / 4.0); // the eight combs sum loudly
    const auto dry = static_cast<float>(settings.dry);
    for (float& s : buffer) {
        const float in = s * 0.5f;
        float out = 0.0f;
        // The combs run side by side on the same input; the allpasses then run in series on their
        // sum to thicken the echoes.
        for (auto& comb : combs)
            out += comb.Process(in, feedback, damp);
        for (auto& ap : allpasses)
            out = ap.Process(out);
        s = s * dry + out * wet;
    }
}

void ApplyEcho(std::vector<float>& buffer, int rate, double seconds, double feedback, double mix) {
    const auto delay = static_cast<std::size_t>(seconds * rate);
    // A delay of zero, or one that reaches the buffer's end, leaves the buffer as it was.
    if (delay == 0 || delay >= buffer.size()) return;
    // The repeats are built apart from the buffer so that mix scales them all equally. With
    // feedback 0.5, a single 1.0 comes back as 0.5, 0.25 and 0.125 before mix.
    std::vector<float> echo(buffer.size(), 0.0f);
    for (std::size_t i = delay; i < buffer.size(); ++i)
        echo[i] = static_cast<float>((buffer[i - delay] + echo[i - delay]) * feedback);
    for (std::size_t i = 0; i < buffer.size(); ++i)
        buffer[i] += static_cast<float>(echo[i] * mix);
}

void Normalize(std::vector<float>& buffer, float peak) {
    float top = 0.0f;
    for (float s : buffer)
        top = std::max(top, std::fabs(s));
    if (top <= 0.0f) return;
    const float gain = peak / top;
    for (float& s : buffer)
        s *= gain;
}

namespace {

double Rms(const std::vector<float>& buffer) {
    double sum = 0.0;
    for (float s : buffer)
        sum += double(s) * s;
    return buffer.empty() ? 0.0 : std::sqrt(sum / double(buffer.size()));
}

// Above the knee, tanh squeezes the excess into the last quarter below the ceiling, starting at
// slope 1 so the curve has no corner. With ceiling 0.6 the knee is 0.45 and the room 0.15, so an
// input of 0.6 gives 0.45 + 0.15 * tanh(1), about 0.564.
float Limit(float v, float ceiling) {
    const float knee = 0.75f * ceiling, room = ceiling - knee;
    const float a = std::fabs(v);
    if (a <= knee) return v;
    return std::copysign(knee + room * std::tanh((a - knee) / room), v);
}

} // namespace

void LevelLoudness(std::vector<float>& buffer, double rmsDb, float ceiling) {
    const double target = std::pow(10.0, rmsDb / 20.0);
    // Each round limits this untouched copy anew; limiting the buffer again would bend its peaks
    // once more every time.
    const std::vector<float> source = buffer;
    const double start = Rms(source);
    if (start <= 0.0) return;
    // Bending the peaks lowers the RMS a little; a few rounds settle the gain.
    double gain = target / start;
    // Stops within 0.02 dB of the target. The bound on rounds ends the search when the ceiling
    // keeps the target out of reach.
    for (int round = 0; round < 6; ++round) {
        for (std::size_t i = 0; i < buffer.size(); ++i)
            buffer[i] = Limit(static_cast<float>(source[i] * gain), ceiling);
        const double now = Rms(buffer);
        if (std::fabs(20.0 * std::log10(now / target)) < 0.02) break;
        gain *= target / now;
    }
}

void HighPass(std::vector<float>& buffer, int rate, double hz) {
    Biquad hp;
    hp.Set(Biquad::Type::HighPass, hz, 0.707, rate);
    for (float& s : buffer)
        s = static_cast<float>(hp.Process(s));
}

void FadeEdges(std::vector<float>& buffer, int rate, double fadeInSeconds, double fadeOutSeconds) {
    const std::size_t n = buffer.size();
    const auto in = std::min(n, static_cast<std::size_t>(fadeInSeconds * rate));
    const auto out = std::min(n, static_cast<std::size_t>(fadeOutSeconds * rate));
    for (std::size_t i = 0; i < in; ++i)
        buffer[i] *= static_cast<float>(i) / static_cast<float>(in);
    // Counts back from the end, so the very last sample is multiplied by 0.
    for (std::size_t i = 0; i < out; ++i)
        buffer[n - 1 - i] *= static_cast<float>(i) / static_cast<float>(out);
}

void WrapTail(std::vector<float>& buffer, std::size_t loopLength) {
    if (loopLength == 0) return;
    // A tail longer than the loop wraps more than once: with loopLength 100, sample 250 lands on
    // 50.
    for (std::size_t i = loopLength; i < buffer.size(); ++i)
        buffer[i % loopLength] += buffer[i];
    buffer.resize(std::min(buffer.size(), loopLength));
}

void CrossfadeLoop(std::vector<float>& buffer, std::size_t loopLength, std::size_t crossfade) {
    // The fade can use no more than the samples past loopLength: 1000 samples with a loop of 900
    // allow 100. The inner min keeps the unsigned subtraction from wrapping when the buffer is
    // shorter than the loop.
    crossfade = std::min({crossfade, loopLength, buffer.size() - std::min(buffer.size(), loopLength)});
    for (std::size_t i = 0; i < crossfade; ++i) {
        const double t = (i + 0.5) / static_cast<double>(crossfade);
        const double fadeIn = std::sin(0.5 * std::numbers::pi * t);
        const double fadeOut = std::cos(0.5 * std::numbers::pi * t);
        // The loop now opens with the samples that followed its end, so the jump back continues
        // the sound.
        buffer[i] = static_cast<float>(buffer[i] * fadeIn + buffer[loopLength + i] * fadeOut);
    }
    buffer.resize(std::min(buffer.size(), loopLength));
}

} // namespace content::audio
