#pragma once
// Builds small WAV files byte by byte, well-formed or damaged on purpose, and reads back what
// OpenAL's wave writer recorded.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace soundtest {

using Bytes = std::vector<std::uint8_t>;

void PutU16(Bytes& out, std::uint32_t v);
void PutU32(Bytes& out, std::uint32_t v);
void PutTag(Bytes& out, std::string_view tag);
void PutChunk(Bytes& out, std::string_view tag, const Bytes& body);

// RIFF header and a fmt chunk whose body is fmtSize bytes (16 plain, 18 with cbSize, ...); no chunks.
Bytes WavHeader(int channels, int bits, int rate, std::int32_t fmtSize = 16, std::uint16_t formatTag = 1);
// A complete file as audio tools write it: formatTag 1 (integers) or 3 (floats), or another codec's tag;
// extensible puts the tag into the sub-format of a WAVE_FORMAT_EXTENSIBLE header.
Bytes ToolWav(std::uint16_t formatTag, bool extensible, int channels, int bits, int rate,
              const Bytes& samples);
// A complete file: header plus one data chunk.
Bytes Wav(int channels, int bits, int rate, const Bytes& samples);
// 16-bit mono sine, amplitude 0..1.
Bytes Sine16(double hz, int rate, double seconds, double amplitude);

void WriteFile(const std::string& path, const Bytes& bytes);
Bytes ReadFile(const std::string& path);

// Samples of a 16-bit mono recording as floats in -1..1; empty when it is not one.
struct Recording {
    int rate = 0;
    std::vector<float> samples;
};
Recording ReadRecording(const std::string& path);
// Root mean square over [from, to) seconds.
double Rms(const Recording& r, double from, double to);
// Amplitude of one frequency over [from, to) seconds (Goertzel), 1.0 for a full-scale sine.
double ToneLevel(const Recording& r, double hz, double from, double to);
// First time (seconds) at which a 10 ms window's RMS reaches the level, or -1.
double FirstTimeAbove(const Recording& r, double rms);
// End (seconds) of the last 10 ms window whose RMS reaches the level, or -1.
double LastTimeAbove(const Recording& r, double rms);
double Length(const Recording& r);

} // namespace soundtest
