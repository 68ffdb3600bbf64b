#pragma once
// The WAV reader: the fixed 36-byte start of a canonical RIFF WAVE file, then a walk over the chunks
// up to "data". It never reads or allocates past the bytes it is given, and it refuses what it cannot
// walk safely instead of guessing.
#include "platform/FileLimits.h"
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace openal {

enum class WavError {
    None,
    CannotOpen,
    FileTooLarge,
    TruncatedHeader,
    BadFmtSize,
    TruncatedFmt,
    TruncatedChunkHeader,
    NegativeChunkSize,
    ChunkPastEnd,
    TruncatedData,
    NoDataChunk,
    CompressedSamples,
    UnsupportedChannels,
    UnsupportedSampleWidth,
};

// Fixed English text for a reader error, for the log line that names the file.
const char* WavErrorText(WavError error);

struct WavData {
    // The OpenAL sample format of data: 8 or 16-bit, mono or stereo (wider samples are converted).
    std::int32_t format = 0;
    std::vector<std::uint8_t> data;
    std::int32_t size = 0;
    std::int32_t freq = 0;
};

// Larger files are refused before anything is read: no game sound comes near it.
inline constexpr std::size_t kMaxWavFileBytes = platform::kMaxSoundBytes;

// Reads a whole file through LoadWavStream.
WavError LoadWavFile(const std::string& path, WavData& out);
// Walks the bytes of a WAV file. 8-bit data takes one byte more than its chunk: the byte that follows
// it, or the 8-bit silence value when the chunk ends the file. Once a data chunk is read, damage in
// the chunks after it ends the walk without losing the data. 24 and 32-bit integer and 32 and 64-bit
// float samples come out as 16-bit; compressed samples and more than two channels are refused.
WavError LoadWavStream(std::span<const std::uint8_t> stream, WavData& out);
void FreeWavData(WavData& wav);

} // namespace openal
