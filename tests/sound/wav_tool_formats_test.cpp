// WAV files as audio tools write them: 24 and 32-bit integers, 32 and 64-bit floats, WAVE_FORMAT_EXTENSIBLE
// headers, 44.1 and 48 kHz. They come out as 16-bit samples OpenAL takes; what cannot be played is refused
// with a reason a sound maker can act on.
#include "SoundTestEnv.h"

#include "game/sound/WavReader.h"

#include <AL/al.h>
#include <cmath>
#include <cstring>

namespace {

using namespace soundtest;
using openal::WavError;

constexpr std::uint16_t kPcm = 1, kFloat = 3, kAdpcm = 2, kMp3 = 0x55;

// The bytes of floating-point samples as a file holds them.
template <typename Sample> Bytes Raw(std::initializer_list<Sample> values) {
    Bytes out;
    for (Sample v : values) {
        std::uint8_t b[sizeof v];
        // Copies the value in the host's byte order. WAV samples are little-endian, so the float
        // cases presume a little-endian machine.
        std::memcpy(b, &v, sizeof v);
        out.insert(out.end(), b, b + sizeof v);
    }
    return out;
}

// Joins byte pairs low byte first, whatever the host's order: 0x34, 0x12 gives 0x1234, and 0x00,
// 0x80 gives -32768 after the signed cast. An odd last byte would be left out by the division.
std::vector<std::int16_t> Samples16(const openal::WavData& wav) {
    std::vector<std::int16_t> out(wav.data.size() / 2);
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = static_cast<std::int16_t>(wav.data[2 * i] | (wav.data[2 * i + 1] << 8));
    return out;
}

// Float samples are scaled by 32767 and rounded to the nearest step: 0.5 gives 16383.5 and so
// 16384, and 0.25 gives 8191.75 and so 8192. Full scale is therefore symmetric, with -1.0 at
// -32767. Values outside the range are clipped, so 3.0 becomes 32767, and NaN becomes 0.
TEST(WavToolFormats, WiderAndFloatSamplesBecomeSixteenBit) {
    struct Case {
        const char* what;
        Bytes file;
        std::int32_t format;
        std::int32_t freq;
        std::vector<std::int16_t> samples;
    };
    // Integer samples keep their top two bytes and the lower ones are cut off, not rounded: 0x11,
    // 0x34, 0x12 gives 0x1234, and 0xFF, 0xFF, 0x7F stays at 32767 where rounding up would
    // overflow. In the last case a 24-bit stereo frame takes 6 bytes, so 2 of the 8 bytes are left
    // over and dropped.
    const Case cases[] = {
        {"24-bit mono 44.1 kHz",
         ToolWav(kPcm, false, 1, 24, 44100, {0x11, 0x34, 0x12, 0x00, 0x00, 0x80}),
         AL_FORMAT_MONO16,
         44100,
         {0x1234, -32768}},
        {"24-bit stereo extensible 48 kHz",
         ToolWav(kPcm, true, 2, 24, 48000,
                 {0xFF, 0xFF, 0x7F, 0x00, 0x00, 0x00, 0xAA, 0xFF, 0xFF, 0x01, 0x02, 0x03}),
         AL_FORMAT_STEREO16,
         48000,
         {32767, 0, -1, 0x0302}},
        {"32-bit integer",
         ToolWav(kPcm, false, 1, 32, 48000, {0x00, 0x00, 0x00, 0x40, 0x99, 0x99, 0x00, 0xC0}),
         AL_FORMAT_MONO16,
         48000,
         {0x4000, -16384}},
        {"32-bit float, clipped and NaN silenced",
         ToolWav(kFloat, false, 1, 32, 44100, Raw<float>({0.5f, -1.0f, 3.0f, std::nanf("")})),
         AL_FORMAT_MONO16,
         44100,
         {16384, -32767, 32767, 0}},
        {"32-bit float extensible stereo",
         ToolWav(kFloat, true, 2, 32, 48000, Raw<float>({0.25f, -0.25f})),
         AL_FORMAT_STEREO16,
         48000,
         {8192, -8192}},
        {"64-bit float",
         ToolWav(kFloat, false, 1, 64, 44100, Raw<double>({1.0, -0.5})),
         AL_FORMAT_MONO16,
         44100,
         {32767, -16384}},
        {"16-bit extensible stays as it is",
         ToolWav(kPcm, true, 1, 16, 44100, {0x34, 0x12, 0xCC, 0xED}),
         AL_FORMAT_MONO16,
         44100,
         {0x1234, -0x1234}},
        {"a trailing part of a frame is dropped",
         ToolWav(kPcm, false, 2, 24, 44100, {1, 2, 3, 4, 5, 6, 7, 8}),
         AL_FORMAT_STEREO16,
         44100,
         {0x0302, 0x0605}},
    };
    for (const Case& c : cases) {
        openal::WavData wav;
        ASSERT_EQ(openal::LoadWavStream(c.file, wav), WavError::None) << c.what;
        EXPECT_EQ(wav.format, c.format) << c.what;
        EXPECT_EQ(wav.freq, c.freq) << c.what;
        // The size must describe the converted samples, not the data chunk in the file: two 24-bit
        // samples take 6 bytes there and 4 here.
        EXPECT_EQ(wav.size, static_cast<std::int32_t>(wav.data.size())) << c.what;
        EXPECT_EQ(Samples16(wav), c.samples) << c.what;
    }
}

TEST(WavToolFormats, WhatCannotBePlayedIsRefusedWithAReason) {
    struct Case {
        const char* what;
        Bytes file;
        WavError error;
        // A word the error text has to contain. Checking one word keeps the rest of the wording
        // free to change.
        const char* reasonMentions;
    };
    // The MP3 case declares 16-bit stereo, which would pass as PCM, so the reader has to take the
    // real format from the extensible part of the header. The 16-bit float case shows that the
    // width is judged together with the sample kind, since 16 bits are fine for integers.
    const Case cases[] = {
        {"IMA ADPCM", ToolWav(kAdpcm, false, 1, 4, 22050, Bytes(16, 0)), WavError::CompressedSamples, "PCM"},
        {"MP3 inside an extensible header", ToolWav(kMp3, true, 2, 16, 44100, Bytes(16, 0)),
         WavError::CompressedSamples, "compressed"},
        {"5.1 surround", ToolWav(kPcm, false, 6, 16, 48000, Bytes(24, 0)), WavError::UnsupportedChannels,
         "stereo"},
        {"12-bit integers", ToolWav(kPcm, false, 1, 12, 8000, Bytes(6, 0)), WavError::UnsupportedSampleWidth,
         "16-bit"},
        {"16-bit floats", ToolWav(kFloat, false, 1, 16, 8000, Bytes(6, 0)), WavError::UnsupportedSampleWidth,
         "16-bit"},
    };
    for (const Case& c : cases) {
        openal::WavData wav;
        EXPECT_EQ(openal::LoadWavStream(c.file, wav), c.error) << c.what;
        EXPECT_TRUE(wav.data.empty()) << c.what;
        EXPECT_NE(std::string(openal::WavErrorText(c.error)).find(c.reasonMentions), std::string::npos)
            << c.what;
    }
}

} // namespace
