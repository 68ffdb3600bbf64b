#pragma once
// What the samples of a WAV file are, and turning them into what OpenAL plays (8 or 16-bit, mono or
// stereo). Audio tools write 24-bit, 32-bit and float samples and WAVE_FORMAT_EXTENSIBLE headers;
// those are converted to 16-bit when the file is read.
#include <cstdint>
#include <span>

#include "game/sound/WavReader.h"

namespace openal {

struct SampleLayout {
    std::uint16_t formatTag = 0; // the sub-format's tag for WAVE_FORMAT_EXTENSIBLE
    std::uint16_t channels = 0;
    std::uint16_t bits = 0;
};

// The layout the fmt chunk (its bytes from the format tag on) describes.
SampleLayout ReadSampleLayout(std::span<const std::uint8_t> fmt);
// None when the samples can be played, after conversion if need be; otherwise why not.
WavError CheckSampleLayout(const SampleLayout& layout);
// Sets out.format and, for samples OpenAL does not take, rewrites out.data as 16-bit.
void ConvertSamples(const SampleLayout& layout, WavData& out);

} // namespace openal
