// The WAV reader's chunk walk, and what it makes of damaged files.
#include "SoundTestEnv.h"

#include "game/sound/WavReader.h"

#include <AL/al.h>
#include <climits>
#include <filesystem>

namespace {

using namespace soundtest;
using openal::WavError;

WavError Read(const Bytes& bytes, openal::WavData& out) {
    return openal::LoadWavStream(bytes, out);
}

// Fills n bytes with 1, 8, 15 and so on, wrapping at 256. Because 7 is odd, no value repeats
// within 256 bytes, so a sample block read from the wrong offset does not compare equal to the
// block that was written.
Bytes Counting(std::size_t n) {
    Bytes b(n);
    for (std::size_t i = 0; i < n; ++i)
        b[i] = static_cast<std::uint8_t>(i * 7 + 1);
    return b;
}

TEST(WavReader, SkipsTheFmtExtensionAndAFactChunkBeforeData) {
    // The fmt size of 18 is the plain 16-byte body plus 2 extension bytes. The walk has to advance
    // by the declared size, since a fixed step of 16 would look for the fact tag two bytes too
    // early.
    Bytes file = WavHeader(1, 16, 22050, 18);
    PutChunk(file, "fact", {1, 2, 3, 4});
    const Bytes samples = Counting(64);
    PutChunk(file, "data", samples);
    openal::WavData wav;
    ASSERT_EQ(Read(file, wav), WavError::None);
    EXPECT_EQ(wav.format, AL_FORMAT_MONO16);
    EXPECT_EQ(wav.freq, 22050);
    EXPECT_EQ(wav.size, 64);
    EXPECT_EQ(wav.data, samples);
}

TEST(WavReader, EightBitDataTakesTheByteAfterItsChunk) {
    Bytes file = WavHeader(1, 8, 11025);
    const Bytes samples = Counting(1000);
    PutChunk(file, "data", samples);
    // 0x42 differs from the 0x80 used as padding, so the last check proves that this byte came
    // from the file. The reported size grows with it, from 1000 to 1001.
    file.push_back(0x42);
    openal::WavData wav;
    ASSERT_EQ(Read(file, wav), WavError::None);
    EXPECT_EQ(wav.format, AL_FORMAT_MONO8);
    EXPECT_EQ(wav.size, 1001);
    ASSERT_EQ(wav.data.size(), 1001u);
    EXPECT_TRUE(std::equal(samples.begin(), samples.end(), wav.data.begin()));
    EXPECT_EQ(wav.data.back(), 0x42);
}

TEST(WavReader, EightBitDataEndingTheFileIsPaddedWithSilence) {
    // Nothing follows the 1000 data bytes here, so the extra byte has to be made up. 8-bit WAV
    // samples are unsigned with their midpoint at 0x80, which makes that value silent where 0
    // would be a full swing.
    const Bytes file = Wav(2, 8, 8000, Counting(1000));
    openal::WavData wav;
    ASSERT_EQ(Read(file, wav), WavError::None);
    EXPECT_EQ(wav.format, AL_FORMAT_STEREO8);
    EXPECT_EQ(wav.size, 1001);
    EXPECT_EQ(wav.data.back(), 0x80);
}

TEST(WavReader, ChunksAfterDataAreSkipped) {
    Bytes file = WavHeader(2, 16, 44100);
    PutChunk(file, "data", Counting(40));
    PutChunk(file, "LIST", Counting(26));
    PutChunk(file, "id3 ", Counting(10));
    openal::WavData wav;
    ASSERT_EQ(Read(file, wav), WavError::None);
    EXPECT_EQ(wav.format, AL_FORMAT_STEREO16);
    EXPECT_EQ(wav.data, Counting(40));
}

TEST(WavReader, AnExtensibleFmtChunkIsSteppedOver) {
    // The 40-byte fmt body carries 24 bytes beyond the plain 16, and the data chunk is found only
    // after all of them.
    Bytes file = WavHeader(1, 16, 48000, 40);
    PutChunk(file, "data", Counting(8));
    openal::WavData wav;
    ASSERT_EQ(Read(file, wav), WavError::None);
    EXPECT_EQ(wav.freq, 48000);
    EXPECT_EQ(wav.size, 8);
}

TEST(WavReader, ChannelsAndSampleWidthPickTheFormatOrTheRefusal) {
    struct Case {
        int channels, bits;
        std::int32_t format;
        WavError error;
    };
    // Width 24 is accepted but reported as a 16-bit format, because wider samples are converted on
    // the way in. The 12 sample bytes make whole frames in each accepted case, for example 4
    // samples of 24-bit mono or 3 frames of 16-bit stereo.
    const Case cases[] = {
        {1, 8, AL_FORMAT_MONO8, WavError::None},    {1, 16, AL_FORMAT_MONO16, WavError::None},
        {2, 8, AL_FORMAT_STEREO8, WavError::None},  {2, 16, AL_FORMAT_STEREO16, WavError::None},
        {1, 24, AL_FORMAT_MONO16, WavError::None},  {6, 16, -7, WavError::UnsupportedChannels},
        {0, 16, -7, WavError::UnsupportedChannels}, {1, 12, -7, WavError::UnsupportedSampleWidth}};
    for (const Case& c : cases) {
        openal::WavData wav;
        // The marker -7 is no format the accepted cases expect. Finding it again after a refusal
        // shows that the reader leaves format untouched when it turns a file down.
        wav.format = -7;
        EXPECT_EQ(Read(Wav(c.channels, c.bits, 8000, Counting(12)), wav), c.error)
            << c.channels << " channels, " << c.bits << " bits";
        EXPECT_EQ(wav.format, c.format) << c.channels << " channels, " << c.bits << " bits";
    }
}

// Each damaged file fails with its own error and never reads or allocates past its bytes.
TEST(WavReader, DamagedFilesGiveAClearError) {
    // Overwrites only the little-endian size field of the fmt chunk at offsets 16 to 19; the body
    // keeps its real length. 0x7FFFFFFE, for instance, is stored as FE FF FF 7F, and the header
    // then claims far more than the file holds.
    auto withFmtSize = [](std::int32_t fmtSize) {
        Bytes b = WavHeader(1, 16, 8000);
        b[16] = static_cast<std::uint8_t>(fmtSize);
        b[17] = static_cast<std::uint8_t>(fmtSize >> 8);
        b[18] = static_cast<std::uint8_t>(fmtSize >> 16);
        b[19] = static_cast<std::uint8_t>(fmtSize >> 24);
        return b;
    };
    // Appends a chunk whose declared size and real body length are independent: size 100 with
    // bodyBytes 50 makes a data chunk cut in half. The header comes in by value, so the shared
    // plain header stays intact for the other cases.
    auto chunk = [](Bytes b, std::string_view tag, std::int32_t size, std::size_t bodyBytes) {
        PutTag(b, tag);
        PutU32(b, static_cast<std::uint32_t>(size));
        b.resize(b.size() + bodyBytes, 0x11);
        return b;
    };
    const Bytes plain = WavHeader(1, 16, 8000);
    Bytes fewBytes = plain;
    fewBytes.resize(4);
    Bytes almostHeader = plain;
    // A plain header is 36 bytes: 12 for RIFF and WAVE, 8 for the fmt chunk header and 16 for its
    // body. At 35 it is truncated, while the full 36 bytes with nothing after them give
    // NoDataChunk instead.
    almostHeader.resize(35);
    struct Case {
        const char* what;
        Bytes file;
        WavError expected;
    };
    // The sizes are picked to hit one check each. 0x7FFFFFFE is even, so it passes the odd-size
    // test and reaches the bounds test. A LIST size of -8 cancels the 8-byte chunk header, which
    // would leave a careless walk at the same offset for good. INT_MAX overflows a 32-bit sum once
    // an offset is added, and for 8-bit data already when the one extra byte is counted.
    const Case cases[] = {
        {"empty file", {}, WavError::TruncatedHeader},
        {"a few bytes", fewBytes, WavError::TruncatedHeader},
        {"one byte short of a header", almostHeader, WavError::TruncatedHeader},
        {"fmt shorter than its plain body", withFmtSize(14), WavError::BadFmtSize},
        {"odd fmt size", withFmtSize(17), WavError::BadFmtSize},
        {"negative fmt size", withFmtSize(-2), WavError::BadFmtSize},
        {"fmt extension past the end", withFmtSize(0x7FFFFFFE), WavError::TruncatedFmt},
        {"header and nothing else", plain, WavError::NoDataChunk},
        {"chunk header cut short", chunk(plain, "da", 0, 0), WavError::TruncatedChunkHeader},
        {"negative chunk size (would loop)", chunk(plain, "LIST", -8, 0), WavError::NegativeChunkSize},
        {"negative data size", chunk(plain, "data", -1, 4), WavError::NegativeChunkSize},
        {"chunk larger than the file", chunk(plain, "LIST", INT_MAX, 4), WavError::ChunkPastEnd},
        {"data larger than the file", chunk(plain, "data", INT_MAX, 4), WavError::TruncatedData},
        {"data cut short", chunk(plain, "data", 100, 50), WavError::TruncatedData},
        {"8-bit data larger than the file", chunk(WavHeader(1, 8, 8000), "data", INT_MAX, 1),
         WavError::TruncatedData},
        {"no data chunk at all", chunk(plain, "LIST", 4, 4), WavError::NoDataChunk},
    };
    for (const Case& c : cases) {
        openal::WavData wav;
        EXPECT_EQ(Read(c.file, wav), c.expected) << c.what;
        // A failed load must leave no partial samples behind, even where some data bytes were
        // present, as with 50 of 100.
        EXPECT_TRUE(wav.data.empty()) << c.what;
        EXPECT_STRNE(openal::WavErrorText(c.expected), "unknown error");
    }
}

// Once a complete data chunk has been read, a fault later in the file no longer fails the load.
// The same negative or oversized LIST chunk placed before the data is an error in the test above.
TEST(WavReader, DamageAfterTheDataChunkKeepsTheData) {
    const Bytes good = Wav(1, 16, 8000, Counting(20));
    Bytes negative = good;
    PutTag(negative, "LIST");
    PutU32(negative, static_cast<std::uint32_t>(-8));
    Bytes cut = good;
    PutTag(cut, "LI");
    Bytes oversized = good;
    PutTag(oversized, "LIST");
    PutU32(oversized, 1000);
    for (const Bytes& file : {negative, cut, oversized}) {
        openal::WavData wav;
        EXPECT_EQ(Read(file, wav), WavError::None);
        EXPECT_EQ(wav.data, Counting(20));
    }
}

// These tests need real files under the sound folder, so they run on the SoundTest fixture; the
// tests above work from bytes in memory.
class WavFile : public SoundTest {};

TEST_F(WavFile, ReadsAFileFromDisk) {
    const Bytes file = Wav(1, 16, 22050, Sine16(440, 22050, 0.1, 0.5));
    WriteFile(SfxPath("tone.wav"), file);
    openal::WavData wav;
    ASSERT_EQ(openal::LoadWavFile(SfxPath("tone.wav"), wav), WavError::None);
    // 44 is the 36-byte plain header plus the 8-byte header of the data chunk, so the remainder is
    // the sample bytes alone.
    EXPECT_EQ(wav.size, static_cast<std::int32_t>(file.size() - 44));
    openal::FreeWavData(wav);
    EXPECT_TRUE(wav.data.empty());
}

TEST_F(WavFile, RefusesMissingAndOversizedFiles) {
    openal::WavData wav;
    EXPECT_EQ(openal::LoadWavFile(SfxPath("missing.wav"), wav), WavError::CannotOpen);
    const std::string big = SfxPath("big.wav");
    // The file starts out as a valid WAV, so its size is the one thing left to refuse. One byte
    // over the limit also pins the boundary.
    WriteFile(big, Wav(1, 16, 8000, Counting(8)));
    std::filesystem::resize_file(big, openal::kMaxWavFileBytes + 1); // sparse: nothing is written
    EXPECT_EQ(openal::LoadWavFile(big, wav), WavError::FileTooLarge);
    EXPECT_TRUE(wav.data.empty());
}

} // namespace
