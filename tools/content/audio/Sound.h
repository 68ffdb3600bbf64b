#pragma once
// A mono sound in floating point, full scale at +-1.

#include <vector>

namespace content::audio {

struct Sound {
    int sampleRate = 44100;
    std::vector<float> samples;

    double Seconds() const { return static_cast<double>(samples.size()) / sampleRate; }
};

} // namespace content::audio
