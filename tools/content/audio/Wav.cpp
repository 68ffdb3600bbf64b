/*
 * Encodes a mono Sound as a WAV file in memory, header first and then the samples, and writes byte
 * buffers to disk. The Put helpers append in little-endian order, so the result does not depend on
 * the host's byte order.
 */
#include "tools/content/audio/Wav.h"

#include <algorithm>
#include <cmath>
#include <fstream>

namespace content::audio {
namespace {

void PutU16(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v & 0xFF));
    out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}

// Low half first: 44100 is 0xAC44 and comes out as 44 AC 00 00.
void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    PutU16(out, v & 0xFFFF);
    PutU16(out, v >> 16);
}

// The array type admits only four-character literals; the terminator is not written.
void PutTag(std::vector<std::uint8_t>& out, const char (&tag)[5]) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<std::uint8_t>(tag[i]));
}

} // namespace

std::vector<std::uint8_t> EncodeWav(const Sound& sound) {
    constexpr std::uint32_t kChannels = 1;
    constexpr std::uint32_t kBytesPerSample = 2;
    const auto rate = static_cast<std::uint32_t>(sound.sampleRate);
    const auto dataBytes = static_cast<std::uint32_t>(sound.samples.size() * kBytesPerSample);

    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    PutTag(out, "RIFF");
    // Counts everything after this field: 4 for "WAVE", 24 for the "fmt " chunk and 8 for the data
    // chunk's header.
    PutU32(out, 36 + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    PutU32(out, 16);
    PutU16(out, 1); // PCM
    PutU16(out, kChannels);
    PutU32(out, rate);
    PutU32(out, rate * kChannels * kBytesPerSample);
    PutU16(out, kChannels * kBytesPerSample);
    PutU16(out, 16);
    PutTag(out, "data");
    PutU32(out, dataBytes);
    for (float s : sound.samples) {
        // Without the clamp, a sample of 1.5 would scale to about 49151 and not fit 16 bits.
        const float clamped = std::clamp(s, -1.0f, 1.0f);
        const auto v = static_cast<std::int16_t>(std::lround(clamped * 32767.0f));
        PutU16(out, static_cast<std::uint16_t>(v));
    }
    return out;
}

bool WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes, std::string& error) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (file)
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // One test catches both a failed open and a failed write call.
    if (!file) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

} // namespace content::audio
