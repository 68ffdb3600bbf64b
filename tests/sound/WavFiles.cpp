/*
 * Lays out WAV bytes in memory for tests to write to disk, and turns a recording back into numbers
 * they can compare. On the writing side each function appends to one growing byte vector, so the
 * order of the calls is the file layout. On the measuring side a time in seconds becomes a sample
 * range, and both the loudness scans and the tone measurement work on such ranges. A failed load
 * gives an empty recording, which measures as zero level and zero length.
 */
#include "WavFiles.h"

#include "game/sound/WavReader.h"

#include <cmath>
#include <fstream>
#include <iterator>
#include <numbers>

namespace soundtest {

// Low byte first, as WAV needs: 0x1234 becomes 34 12. Bits above 16 are dropped.
void PutU16(Bytes& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}

void PutU32(Bytes& out, std::uint32_t v) {
    PutU16(out, v & 0xFFFF);
    PutU16(out, v >> 16);
}

void PutTag(Bytes& out, std::string_view tag) {
    out.insert(out.end(), tag.begin(), tag.end());
}

void PutChunk(Bytes& out, std::string_view tag, const Bytes& body) {
    PutTag(out, tag);
    PutU32(out, static_cast<std::uint32_t>(body.size()));
    out.insert(out.end(), body.begin(), body.end());
}

// A fmtSize below 16 still writes all sixteen bytes of fields, so the declared size then disagrees
// with the body.
Bytes WavHeader(int channels, int bits, int rate, std::int32_t fmtSize, std::uint16_t formatTag) {
    Bytes out;
    PutTag(out, "RIFF");
    PutU32(out, 0);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    PutU32(out, static_cast<std::uint32_t>(fmtSize));
    PutU16(out, formatTag);
    PutU16(out, static_cast<std::uint32_t>(channels));
    PutU32(out, static_cast<std::uint32_t>(rate));
    PutU32(out, static_cast<std::uint32_t>(rate * channels * bits / 8));
    PutU16(out, static_cast<std::uint32_t>(channels * bits / 8));
    PutU16(out, static_cast<std::uint32_t>(bits));
    // Zero padding up to the declared size: 18 adds two bytes, which read as cbSize 0.
    for (std::int32_t i = 16; i < fmtSize; ++i)
        out.push_back(0);
    return out;
}

Bytes ToolWav(std::uint16_t formatTag, bool extensible, int channels, int bits, int rate,
              const Bytes& samples) {
    if (!extensible) {
        Bytes out = WavHeader(channels, bits, rate, 16, formatTag);
        PutChunk(out, "data", samples);
        return out;
    }
    // Declared as 16 at first, because passing 40 would make WavHeader pad with zeros where the
    // extension fields belong.
    Bytes out = WavHeader(channels, bits, rate, 16, 0xFFFE);
    PutU16(out, 22);                               // cbSize
    PutU16(out, static_cast<std::uint32_t>(bits)); // valid bits
    PutU32(out, channels == 2 ? 3 : 4);            // speaker mask
    PutU16(out, formatTag);                        // sub-format GUID: the tag, then the fixed rest
    for (std::uint8_t b :
         {0x00, 0x00, 0x00, 0x10, 0x00, 0x80, 0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71, 0x00})
        out.push_back(b);
    // Offset 16 follows RIFF, its size, WAVE and the fmt tag, four bytes each. The 24 bytes
    // appended above make 16 + 24 = 40, which fits the low byte of the size.
    out[16] = 40; // the fmt body's size with the extension
    PutChunk(out, "data", samples);
    return out;
}

Bytes Wav(int channels, int bits, int rate, const Bytes& samples) {
    Bytes out = WavHeader(channels, bits, rate);
    PutChunk(out, "data", samples);
    return out;
}

Bytes Sine16(double hz, int rate, double seconds, double amplitude) {
    Bytes out;
    const int count = static_cast<int>(rate * seconds);
    for (int i = 0; i < count; ++i) {
        const double v = amplitude * std::sin(2 * std::numbers::pi * hz * i / rate);
        // The amplitude must stay within 1, or the 16-bit cast wraps. Going through int16_t keeps
        // the sign bits of negative samples.
        PutU16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(v * 32767))));
    }
    return out;
}

void WriteFile(const std::string& path, const Bytes& bytes) {
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

Bytes ReadFile(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

Recording ReadRecording(const std::string& path) {
    Recording r;
    openal::WavData wav;
    if (openal::LoadWavFile(path, wav) != openal::WavError::None) return r;
    r.rate = wav.freq;
    r.samples.reserve(wav.data.size() / 2);
    // Steps by whole samples, so an odd last byte is ignored.
    for (std::size_t i = 0; i + 1 < wav.data.size(); i += 2) {
        const auto v = static_cast<std::int16_t>(wav.data[i] | (wav.data[i + 1] << 8));
        r.samples.push_back(static_cast<float>(v) / 32768.0f);
    }
    return r;
}

namespace {
// Clamps both ends to the recording but does not order them, so callers must test for b <= a. At
// 44100 Hz, 0.01 s is sample 441.
std::pair<std::size_t, std::size_t> Range(const Recording& r, double from, double to) {
    const auto clamp = [&](double t) {
        const double i = std::max(0.0, t * r.rate);
        return std::min(r.samples.size(), static_cast<std::size_t>(i));
    };
    return {clamp(from), clamp(to)};
}
} // namespace

double Rms(const Recording& r, double from, double to) {
    const auto [a, b] = Range(r, from, to);
    if (b <= a) return 0;
    double sum = 0;
    for (std::size_t i = a; i < b; ++i)
        sum += static_cast<double>(r.samples[i]) * r.samples[i];
    return std::sqrt(sum / static_cast<double>(b - a));
}

double ToneLevel(const Recording& r, double hz, double from, double to) {
    const auto [a, b] = Range(r, from, to);
    if (b <= a) return 0;
    const double w = 2 * std::numbers::pi * hz / r.rate;
    double re = 0, im = 0;
    for (std::size_t i = a; i < b; ++i) {
        re += r.samples[i] * std::cos(w * static_cast<double>(i));
        im += r.samples[i] * std::sin(w * static_cast<double>(i));
    }
    // Using both cosine and sine makes the phase irrelevant. A matching tone of amplitude 0.2 sums
    // to about 0.2 * n / 2, hence the factor 2.
    return 2 * std::sqrt(re * re + im * im) / static_cast<double>(b - a);
}

namespace {
constexpr double kWindow = 0.01;
}

double Length(const Recording& r) {
    return r.rate > 0 ? static_cast<double>(r.samples.size()) / r.rate : 0;
}

double FirstTimeAbove(const Recording& r, double rms) {
    // Windows do not overlap and the start is returned, so the result can be up to 10 ms early. An
    // incomplete last window is not measured.
    for (double t = 0; t + kWindow <= Length(r); t += kWindow)
        if (Rms(r, t, t + kWindow) >= rms) return t;
    return -1;
}

double LastTimeAbove(const Recording& r, double rms) {
    double last = -1;
    for (double t = 0; t + kWindow <= Length(r); t += kWindow)
        if (Rms(r, t, t + kWindow) >= rms) last = t + kWindow;
    return last;
}

} // namespace soundtest
