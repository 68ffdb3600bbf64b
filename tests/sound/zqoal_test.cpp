// The OpenAL objects against the real library: their errors and the play/pause/stop flags.
#include "SoundTestEnv.h"

#include "game/sound/AudioObjects.h"
#include "game/sound/WavReader.h"

#include <chrono>
#include <cstring>
#include <thread>

namespace {

using namespace soundtest;

class AudioObjects : public SoundTest {
  protected:
    void SetUp() override {
        SoundTest::SetUp();
        // The library has to be loaded before InitOpenAL can use it. A failed ASSERT in SetUp
        // makes GoogleTest skip the test body, so no test runs on without OpenAL.
        ASSERT_TRUE(openal::LoadOpenAL(openal::kLibraryName));
        ASSERT_TRUE(openal::InitOpenAL());
    }
    void TearDown() override { openal::ExitOpenAL(); }
    // Returns the text of the AudioError that loading the file raises, or an empty string when it
    // loads. A load that wrongly succeeds thus shows up as a mismatch with the expected message.
    std::string Message(const std::string& file) {
        AudioBuffer buffer;
        try {
            buffer.LoadWave(file);
        } catch (const AudioError& e) {
            return e.what();
        }
        return "";
    }
};

TEST_F(AudioObjects, ABufferTakesTheWaveData) {
    AddTone("tone", 440, 0.25);
    AudioBuffer buffer;
    // Set before the load on purpose: LoadWave fills in format, freq and size but must keep the
    // caller's loop choice.
    buffer.loop = 1;
    buffer.LoadWave(SfxPath("tone.wav"));
    EXPECT_EQ(buffer.format, AL_FORMAT_MONO16);
    EXPECT_EQ(buffer.freq, 22050);
    EXPECT_EQ(buffer.loop, 1);
    ALint size = 0;
    // Asks OpenAL itself for the size, which proves that the samples were handed over and not just
    // noted in the object's fields.
    openal::alGetBufferi(buffer.id, AL_SIZE, &size);
    EXPECT_EQ(size, buffer.size);
    buffer.Release();
}

TEST_F(AudioObjects, AFileOfFloatSamplesFillsABufferOfSixteenBit) {
    // Two stereo frames of floats take 16 bytes in the file. As 16-bit samples they take 4 times
    // 2, the 8 bytes expected from OpenAL below.
    float samples[] = {0.1f, 0.2f, -0.1f, -0.2f};
    Bytes bytes(sizeof samples);
    std::memcpy(bytes.data(), samples, sizeof samples);
    WriteFile(SfxPath("float.wav"), ToolWav(3, true, 2, 32, 48000, bytes));
    AudioBuffer buffer;
    buffer.LoadWave(SfxPath("float.wav"));
    EXPECT_EQ(buffer.format, AL_FORMAT_STEREO16);
    ALint size = 0;
    openal::alGetBufferi(buffer.id, AL_SIZE, &size);
    EXPECT_EQ(size, 8);
    buffer.Release();
}

TEST_F(AudioObjects, RefusedWaveDataRaisesTheFixedMessages) {
    AddSound("sixchannels", Wav(6, 16, 8000, Bytes(24, 0)));
    // Seven bytes are not a whole number of 16-bit samples. The reader lets them through and
    // OpenAL refuses them, so the message is the one about assigning data, not the one about
    // reading the file.
    AddSound("odd16", Wav(1, 16, 8000, Bytes(7, 0)));
    Bytes cut = WavHeader(1, 16, 8000);
    PutTag(cut, "data");
    // The chunk claims 1000 bytes and the file ends right after its header.
    PutU32(cut, 1000);
    AddSound("cut", cut);
    // Six channels never reach OpenAL: the reader says why it cannot be played.
    EXPECT_EQ(Message(SfxPath("sixchannels.wav")),
              std::string("Cannot read wave file: ") +
                  openal::WavErrorText(openal::WavError::UnsupportedChannels));
    EXPECT_EQ(Message(SfxPath("odd16.wav")), "Cannot assign wave data to buffer");
    EXPECT_EQ(Message(SfxPath("cut.wav")), "Cannot read wave file: truncated data chunk");
    EXPECT_EQ(Message(SfxPath("missing.wav")), "Cannot read wave file: cannot open file");
}

// OpenAL reports an error for a name that is already deleted, so Release has to remember that it
// has run. The second call must do nothing and raise nothing.
TEST_F(AudioObjects, DeletingTwiceIsNotAttempted) {
    AudioSource source;
    source.Release();
    EXPECT_NO_THROW(source.Release());
    AudioBuffer buffer;
    buffer.Release();
    EXPECT_NO_THROW(buffer.Release());
}

TEST_F(AudioObjects, DeletingABufferInUseRaisesItsMessage) {
    AddTone("tone", 440, 0.5);
    AudioBuffer buffer;
    buffer.LoadWave(SfxPath("tone.wav"));
    AudioSource source;
    // OpenAL refuses to delete a buffer while a source still holds it. Callers therefore have to
    // detach the buffer or release the source first.
    source.AttachBuffer(buffer.id);
    try {
        buffer.Release();
        FAIL() << "a buffer attached to a source cannot be deleted";
    } catch (const AudioError& e) {
        EXPECT_STREQ(e.what(), "Cannot delete Buffer");
    }
}

TEST_F(AudioObjects, PauseResumesAndStopClearsBothFlags) {
    // The tone is long enough that the source cannot run out by itself while the states are being
    // checked.
    AddTone("tone", 440, 2.0);
    AudioBuffer buffer;
    buffer.LoadWave(SfxPath("tone.wav"));
    AudioSource source;
    source.AttachBuffer(buffer.id);
    AudioSound sound;
    sound.buffer = &buffer;
    sound.source = &source;
    sound.ApplyParams();
    sound.Play();
    EXPECT_TRUE(sound.playing);
    EXPECT_EQ(source.State(), AL_PLAYING);
    sound.Pause();
    // A paused sound has both flags set: playing stays true and paused is added. Play then resumes
    // it and clears paused alone, while Stop clears both.
    EXPECT_TRUE(sound.playing);
    EXPECT_TRUE(sound.paused);
    EXPECT_EQ(source.State(), AL_PAUSED);
    sound.Play();
    EXPECT_FALSE(sound.paused);
    EXPECT_EQ(source.State(), AL_PLAYING);
    sound.Stop();
    EXPECT_FALSE(sound.playing);
    EXPECT_FALSE(sound.paused);
    EXPECT_EQ(source.State(), AL_STOPPED);
}

TEST_F(AudioObjects, ASoundThatEndsByItselfKeepsItsPlayingFlag) {
    AddTone("blip", 440, 0.02);
    AudioBuffer buffer;
    buffer.LoadWave(SfxPath("blip.wav"));
    AudioSource source;
    source.AttachBuffer(buffer.id);
    AudioSound sound;
    sound.buffer = &buffer;
    sound.source = &source;
    sound.Play();
    // Waits at most 100 times 10 ms, about a second, for the short blip to run out, so a source
    // that does not stop fails the test instead of hanging it.
    for (int i = 0; i < 100 && source.State() == AL_PLAYING; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(source.State(), AL_STOPPED);
    // The flag records that Play was called, not what the source is doing now. Code that needs to
    // know whether the sound is still running has to ask the source for its state.
    EXPECT_TRUE(sound.playing);
}

TEST_F(AudioObjects, ParametersReachTheSource) {
    AddTone("tone");
    AudioBuffer buffer;
    buffer.LoadWave(SfxPath("tone.wav"));
    // Looping is set on the buffer, yet it is a property of the source in OpenAL; ApplyParams
    // carries it across together with pitch and gain.
    buffer.loop = 1;
    AudioSource source;
    AudioSound sound;
    sound.buffer = &buffer;
    sound.source = &source;
    sound.pitch = 0.5f;
    sound.gain = 0.25f;
    sound.ApplyParams();
    // The values set above differ from OpenAL's defaults of 1.0 and no looping, and from the zeros
    // here, so neither a skipped set nor a failed read can pass.
    float pitch = 0, gain = 0;
    ALint looping = 0;
    openal::alGetSourcef(source.id, AL_PITCH, &pitch);
    openal::alGetSourcef(source.id, AL_GAIN, &gain);
    openal::alGetSourcei(source.id, AL_LOOPING, &looping);
    EXPECT_FLOAT_EQ(pitch, 0.5f);
    EXPECT_FLOAT_EQ(gain, 0.25f);
    EXPECT_EQ(looping, AL_TRUE);
}

} // namespace
