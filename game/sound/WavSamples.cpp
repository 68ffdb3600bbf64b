/*
 * Turns the raw sample bytes of a WAV file into something OpenAL can play. The fmt body is read
 * into a SampleLayout and that layout is checked. Only a layout that passed the check may go to
 * ConvertSamples, which divides by the sample width and the channel count. The conversion runs
 * front to back inside out.data itself, without a second buffer.
 */
#include "game/sound/WavSamples.h"

#include <AL/al.h>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace openal {

namespace {

constexpr std::uint16_t kPcm = 1, kFloat = 3, kExtensible = 0xFFFE;
constexpr std::size_t kSubFormatAt = 24; // in the fmt body of WAVE_FORMAT_EXTENSIBLE

std::uint16_t U16(std::span<const std::uint8_t> in, std::size_t at) {
    return static_cast<std::uint16_t>(in[at] | (in[at + 1] << 8));
}

std::int16_t FromFloat(double v) {
    if (!(v == v)) return 0; // NaN
    // The scale is the same on both sides, so -1.0 gives -32767 and -32768 never comes out; 0.5
    // gives 16383.5, rounded to 16384.
    return static_cast<std::int16_t>(std::lround(std::clamp(v, -1.0, 1.0) * 32767.0));
}

std::int16_t Sample16(const SampleLayout& layout, const std::uint8_t* p) {
    if (layout.formatTag == kFloat && layout.bits == 32) {
        float f;
        std::memcpy(&f, p, sizeof f);
        return FromFloat(f);
    }
    if (layout.formatTag == kFloat) {
        double d;
        std::memcpy(&d, p, sizeof d);
        return FromFloat(d);
    }
    // Wider integers keep their two most significant bytes.
    const std::size_t top = layout.bits / 8 - 2;
    // The bytes are little-endian: 24-bit samples have top = 1 and keep bytes 1 and 2, 32-bit ones
    // have top = 2 and keep bytes 2 and 3.
    return static_cast<std::int16_t>(p[top] | (p[top + 1] << 8));
}

} // namespace

SampleLayout ReadSampleLayout(std::span<const std::uint8_t> fmt) {
    SampleLayout layout;
    // The all-zero layout returned here has tag 0, which CheckSampleLayout refuses.
    if (fmt.size() < 16) return layout;
    layout.formatTag = U16(fmt, 0);
    layout.channels = U16(fmt, 2);
    layout.bits = U16(fmt, 14);
    if (layout.formatTag == kExtensible && fmt.size() >= kSubFormatAt + 2)
        layout.formatTag = U16(fmt, kSubFormatAt);
    return layout;
}

WavError CheckSampleLayout(const SampleLayout& layout) {
    if (layout.formatTag != kPcm && layout.formatTag != kFloat) return WavError::CompressedSamples;
    if (layout.channels != 1 && layout.channels != 2) return WavError::UnsupportedChannels;
    const bool pcmBits = layout.bits == 8 || layout.bits == 16 || layout.bits == 24 || layout.bits == 32;
    const bool floatBits = layout.bits == 32 || layout.bits == 64;
    if (layout.formatTag == kPcm ? !pcmBits : !floatBits) return WavError::UnsupportedSampleWidth;
    return WavError::None;
}

void ConvertSamples(const SampleLayout& layout, WavData& out) {
    const bool stereo = layout.channels == 2;
    if (layout.formatTag == kPcm && layout.bits == 8) {
        out.format = stereo ? AL_FORMAT_STEREO8 : AL_FORMAT_MONO8;
        return;
    }
    out.format = stereo ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
    if (layout.formatTag == kPcm && layout.bits == 16) return;
    const std::size_t width = layout.bits / 8;
    // A trailing part of a frame is dropped, as players do.
    const std::size_t frame = width * layout.channels, samples = out.data.size() / frame * layout.channels;
    // Widths here are 3 bytes or more, so the write at 2 * i never overtakes the read at i *
    // width. With 20 bytes of 24-bit stereo a frame is 6 bytes: 6 samples are read from 18 bytes
    // and 12 bytes remain.
    for (std::size_t i = 0; i < samples; ++i) {
        const std::int16_t s = Sample16(layout, out.data.data() + i * width);
        out.data[2 * i] = static_cast<std::uint8_t>(s);
        out.data[2 * i + 1] = static_cast<std::uint8_t>(static_cast<std::uint16_t>(s) >> 8);
    }
    out.data.resize(samples * 2);
    out.data.shrink_to_fit();
    out.size = static_cast<std::int32_t>(out.data.size());
}

} // namespace openal
