/*
 * Turns a WAV file, or its bytes already in memory, into sample data ready for OpenAL. The whole
 * file is read first, then the format is checked, and only then are the chunks walked in search of
 * the samples, which are converted at the end. Failures come back as WavError values, and
 * WavErrorText gives the wording for each. File contents are not trusted: sizes are compared with
 * the bytes that remain before they are used.
 */
#include "game/sound/WavReader.h"

#include "game/sound/WavSamples.h"
#include "platform/RegularFile.h"

#include <cstring>
#include <limits>

namespace openal {

namespace {

// The header up to the end of a plain fmt body: the body starts at byte 20 and has 16 bytes, so
// chunks can follow from byte 36.
constexpr std::size_t kHeaderBytes = 36;
constexpr std::size_t kFmtBodyAt = 20;
constexpr std::size_t kChunkHeaderBytes = 8;
constexpr std::int32_t kPlainFmtBytes = 16;
// Unsigned 8-bit samples swing around 128, so this value is silence, not 0.
constexpr std::uint8_t kSilence8 = 0x80;

// WAV numbers are little-endian; putting them together byte by byte works on any processor and at
// any alignment. The caller makes sure that four bytes are there from position at.
std::int32_t ReadI32(std::span<const std::uint8_t> in, std::size_t at) {
    const std::uint32_t v =
        static_cast<std::uint32_t>(in[at]) | (static_cast<std::uint32_t>(in[at + 1]) << 8) |
        (static_cast<std::uint32_t>(in[at + 2]) << 16) | (static_cast<std::uint32_t>(in[at + 3]) << 24);
    return static_cast<std::int32_t>(v);
}

} // namespace

const char* WavErrorText(WavError error) {
    switch (error) {
    case WavError::None:
        return "no error";
    case WavError::CannotOpen:
        return "cannot open file";
    case WavError::FileTooLarge:
        return "file too large";
    case WavError::TruncatedHeader:
        return "truncated header";
    case WavError::BadFmtSize:
        return "bad fmt chunk size";
    case WavError::TruncatedFmt:
        return "truncated fmt chunk";
    case WavError::TruncatedChunkHeader:
        return "truncated chunk header";
    case WavError::NegativeChunkSize:
        return "negative chunk size";
    case WavError::ChunkPastEnd:
        return "chunk runs past the end of the file";
    case WavError::TruncatedData:
        return "truncated data chunk";
    case WavError::NoDataChunk:
        return "no data chunk";
    case WavError::CompressedSamples:
        return "compressed samples (ADPCM, MP3 or another codec): save the sound as PCM WAV";
    case WavError::UnsupportedChannels:
        return "not mono or stereo: only one or two channels play, save the sound as stereo";
    case WavError::UnsupportedSampleWidth:
        return "sample width not playable (8, 16, 24 or 32-bit integers, 32 or 64-bit floats play): "
               "save the sound as 16-bit PCM";
    }
    return "unknown error";
}

WavError LoadWavFile(const std::string& path, WavData& out) {
    std::vector<std::uint8_t> bytes;
    platform::FileError error = platform::FileError::None;
    if (!platform::ReadRegularFile(path, kMaxWavFileBytes, bytes, error))
        return error == platform::FileError::TooLarge ? WavError::FileTooLarge : WavError::CannotOpen;
    // From here on the result does not depend on where the bytes came from.
    return LoadWavStream(bytes, out);
}

// The result in out is meant to be used only when None is returned, since some fields are filled
// in before all checks are done.
WavError LoadWavStream(std::span<const std::uint8_t> in, WavData& out) {
    if (in.size() < kHeaderBytes) return WavError::TruncatedHeader;
    const std::int32_t fmtSize = ReadI32(in, 16);
    out.freq = ReadI32(in, 24);

    // Shorter than the plain body would mean stepping backwards; an odd size is no real encoder's.
    if (fmtSize < kPlainFmtBytes || fmtSize % 2 != 0) return WavError::BadFmtSize;
    std::size_t pos = kHeaderBytes;
    const std::size_t fmtExtra = static_cast<std::size_t>(fmtSize - kPlainFmtBytes);
    // Comparing the extra bytes with what is left, instead of adding to pos first, cannot
    // overflow. A size of 18 gives 2 extra bytes and moves pos to 38.
    if (fmtExtra > in.size() - pos) return WavError::TruncatedFmt;
    // The view covers the whole fmt body, extension included: for a size of 40 it is 40 bytes
    // long, from byte 20 to byte 60.
    const SampleLayout layout = ReadSampleLayout(in.subspan(kFmtBodyAt, pos + fmtExtra - kFmtBodyAt));
    if (const WavError refused = CheckSampleLayout(layout); refused != WavError::None) return refused;
    pos += fmtExtra;

    bool found = false;
    // Damage after the data ends the walk; the samples read are still converted.
    auto fail = [&](WavError error) {
        if (!found) return error;
        ConvertSamples(layout, out);
        return WavError::None;
    };
    // Chunks may come in any order and unknown ones are stepped over. The walk goes on after the
    // samples, so if there are several data chunks the last one read replaces the earlier ones.
    while (pos < in.size()) {
        if (in.size() - pos < kChunkHeaderBytes) return fail(WavError::TruncatedChunkHeader);
        const bool isData = std::memcmp(in.data() + pos, "data", 4) == 0;
        const std::int32_t chunkSize = ReadI32(in, pos + 4);
        pos += kChunkHeaderBytes;
        // A negative size would step back over chunks already read, round and round.
        if (chunkSize < 0) return fail(WavError::NegativeChunkSize);
        const std::size_t length = static_cast<std::size_t>(chunkSize);
        const std::size_t remaining = in.size() - pos;
        if (!isData) {
            if (length > remaining) return fail(WavError::ChunkPastEnd);
            pos += length;
            continue;
        }
        if (length > remaining) return fail(WavError::TruncatedData);
        const bool eightBit = layout.bits == 8;
        // One byte is added to 8-bit data below, and with the largest possible size the total
        // would no longer fit the 32-bit out.size.
        if (eightBit && chunkSize == std::numeric_limits<std::int32_t>::max())
            return fail(WavError::TruncatedData);
        out.data.assign(in.begin() + static_cast<std::ptrdiff_t>(pos),
                        in.begin() + static_cast<std::ptrdiff_t>(pos + length));
        // 8-bit data gets one byte more than the chunk states: the next byte of the file, or
        // silence at its end.
        if (eightBit) out.data.push_back(length < remaining ? in[pos + length] : kSilence8);
        out.size = static_cast<std::int32_t>(out.data.size());
        // Includes the added byte. If 100 bytes of 8-bit data end the file, pos lands one past the
        // end, and the loop condition stops the walk before any subtraction could wrap around.
        pos += out.data.size();
        found = true;
    }
    if (!found) return WavError::NoDataChunk;
    ConvertSamples(layout, out);
    return WavError::None;
}

void FreeWavData(WavData& wav) {
    wav.data.clear();
    // clear alone keeps the memory reserved; this asks the vector to give it back.
    wav.data.shrink_to_fit();
}

} // namespace openal
