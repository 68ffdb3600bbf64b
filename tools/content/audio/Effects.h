#pragma once
// Whole-buffer effects and finishing steps.

#include <cstddef>
#include <vector>

namespace content::audio {

struct ReverbSettings {
    double roomSize = 0.8; // comb feedback, 0 .. ~0.95
    double damping = 0.3;  // high-frequency loss per pass, 0 .. 1
    double wet = 0.25;
    double dry = 1.0;
};

// A comb-and-allpass room; the buffer should already hold room for the tail.
void ApplyReverb(std::vector<float>& buffer, int rate, const ReverbSettings& settings);

// Repeating echo of the buffer delayed by seconds, each repeat feedback times quieter.
void ApplyEcho(std::vector<float>& buffer, int rate, double seconds, double feedback, double mix);

// Scales so that the largest magnitude equals peak (silence stays silence).
void Normalize(std::vector<float>& buffer, float peak);

// Music and ambient loops share one loudness, so no level's music is quieter than another's and the
// ambience sits at the music's level; the ceiling leaves room for the effects in the mix.
inline constexpr double kLoopRmsDb = -21.0;
inline constexpr float kLoopCeiling = 0.6f; // -4.4 dBFS

// Sets the RMS of the buffer to rmsDb; peaks above three quarters of the ceiling bend softly under it.
void LevelLoudness(std::vector<float>& buffer, double rmsDb, float ceiling);

// Removes DC and sub-audio drift.
void HighPass(std::vector<float>& buffer, int rate, double hz);

// Linear fade over the last seconds, and a very short one at the start against clicks.
void FadeEdges(std::vector<float>& buffer, int rate, double fadeInSeconds, double fadeOutSeconds);

// Folds everything past loopLength back onto the start, so a tail that rings over the loop point
// sounds at the beginning of the next pass; the result repeats without a seam.
void WrapTail(std::vector<float>& buffer, std::size_t loopLength);

// Loops a buffer of uncorrelated material (noise beds) by an equal-power crossfade of its extra
// crossfade samples past loopLength into the start.
void CrossfadeLoop(std::vector<float>& buffer, std::size_t loopLength, std::size_t crossfade);

} // namespace content::audio
