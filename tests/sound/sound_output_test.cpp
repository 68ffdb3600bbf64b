// What the player hears: OpenAL's wave writer records the mix in real time, and the recording is
// measured by tone (Goertzel) and loudness. Each test runs real frames for well under two seconds.
#include "SoundSystemFixture.h"

#include <chrono>
#include <thread>

namespace {

using namespace soundtest;
using Clock = std::chrono::steady_clock;

constexpr double kAmplitude = 0.2; // three tones together stay far from clipping

class SoundOutput : public SoundSystemTest {
  protected:
    void AddLoop(const std::string& name, double hz) {
        AddSound(name, Wav(1, 16, 22050, Sine16(hz, 22050, 1.0, kAmplitude)));
    }
    std::unique_ptr<TSoundSystem> StartRecording() {
        auto sound = Start();
        opened_ = Clock::now(); // the recording starts when the device opens
        return sound;
    }
    // Seconds of recording so far.
    double Now() const { return std::chrono::duration<double>(Clock::now() - opened_).count(); }
    // Frames as the game runs them: frameTime is the real time since the last frame, Update at the end.
    void RunFrames(TSoundSystem& sound, double seconds) {
        const double end = Now() + seconds;
        auto last = Clock::now();
        while (Now() < end) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            const auto now = Clock::now();
            frameTime = static_cast<float>(std::chrono::duration<double, std::milli>(now - last).count());
            last = now;
            sound.Update();
        }
    }
    // Closing the device finishes the recording's header.
    Recording Finish(std::unique_ptr<TSoundSystem>& sound) {
        sound.reset();
        Recording r = ReadRecording(RecordingPath());
        EXPECT_EQ(r.rate, 44100);
        EXPECT_GT(r.samples.size(), 0u);
        return r;
    }
    Clock::time_point opened_;
};

TEST_F(SoundOutput, APlayedSoundIsHeard) {
    AddLoop("shoot", 1000);
    WriteList("[1]\nname=shoot\nloop=1\n");
    auto sound = StartRecording();
    RunFrames(*sound, 0.25);
    const double played = Now();
    sound->Play("shoot");
    RunFrames(*sound, 0.4);
    const Recording r = Finish(sound);
    // The recording's clock may start a few mixer periods off the wall clock: keep a margin.
    EXPECT_LT(Rms(r, 0, played - 0.1), 0.001);
    EXPECT_NEAR(ToneLevel(r, 1000, played + 0.1, played + 0.35), kAmplitude, 0.03);
}

TEST_F(SoundOutput, StopAllSilencesEverything) {
    AddLoop("shoot", 1000);
    AddLoop("music_menu", 1500);
    WriteList("[1]\nname=shoot\nloop=1\n[2]\nname=music_menu\nloop=1\n");
    auto sound = StartRecording();
    sound->Play("shoot");
    sound->Play("shoot");
    sound->Play("music_menu");
    RunFrames(*sound, 0.3);
    const double stopped = Now();
    sound->StopAll();
    RunFrames(*sound, 0.3);
    const Recording r = Finish(sound);
    EXPECT_GT(ToneLevel(r, 1500, stopped - 0.2, stopped - 0.05), kAmplitude * 0.8);
    EXPECT_GT(ToneLevel(r, 1000, stopped - 0.2, stopped - 0.05), kAmplitude * 1.6); // played twice
    EXPECT_LT(Rms(r, stopped + 0.1, stopped + 0.3), 0.001);
}

TEST_F(SoundOutput, AFadeInRisesOverOneSecondAtSpeedOne) {
    AddLoop("music_menu", 1000);
    WriteList("[1]\nname=music_menu\nloop=1\n");
    auto sound = StartRecording();
    const double began = Now();
    sound->FadeIn("music_menu", 1.0f);
    RunFrames(*sound, 1.3);
    const Recording r = Finish(sound);
    auto level = [&](double at) {
        return ToneLevel(r, 1000, began + at - 0.05, began + at + 0.05) / kAmplitude;
    };
    EXPECT_LT(level(0.1), 0.25);
    EXPECT_NEAR(level(0.3), 0.3, 0.12);
    EXPECT_NEAR(level(0.6), 0.6, 0.12);
    EXPECT_NEAR(level(1.2), 1.0, 0.05);
    EXPECT_LT(level(0.3), level(0.6));
}

TEST_F(SoundOutput, InBulletTimeEffectsDropAnOctaveButHeartAndMusicDoNot) {
    AddLoop("shoot", 1000);
    AddLoop("serce", 2400);
    AddLoop("music_level1", 3200);
    WriteList("[1]\nname=shoot\nloop=1\n[2]\nname=serce\nloop=1\n");
    auto sound = StartRecording();
    sound->LoadSound("music_level1", true, 1.0f, 1.0f, true);
    levelMusicName = "music_level1";
    p.slowmo = 8;
    for (const char* name : {"shoot", "serce", "music_level1"})
        sound->Play(name);
    const double from = Now() + 0.1;
    RunFrames(*sound, 0.5);
    const double to = Now() - 0.05;
    const Recording r = Finish(sound);
    struct Case {
        double hz;
        bool heard;
    };
    const Case cases[] = {{500, true},   {1000, false}, {2400, true},
                          {1200, false}, {3200, true},  {1600, false}};
    for (const Case& c : cases) {
        if (c.heard)
            EXPECT_NEAR(ToneLevel(r, c.hz, from, to), kAmplitude, 0.04) << c.hz << " Hz";
        else
            EXPECT_LT(ToneLevel(r, c.hz, from, to), 0.01) << c.hz << " Hz";
    }
}

TEST_F(SoundOutput, WithEffectsAtZeroOnlyTheLevelMusicIsHeard) {
    AddLoop("shoot", 1000);
    AddLoop("music_level2", 3200);
    WriteList("[1]\nname=shoot\nloop=1\n");
    volSfx = 0;
    auto sound = StartRecording();
    sound->LoadSound("music_level2", true, 0.7f, 1.0f, true);
    levelMusicName = "music_level2";
    sound->FadeIn("music_level2", 1.0f);
    sound->Play("shoot");
    RunFrames(*sound, 1.0);
    const double end = Now();
    const Recording r = Finish(sound);
    EXPECT_LT(ToneLevel(r, 1000, 0, end), 0.002);
    EXPECT_NEAR(ToneLevel(r, 3200, end - 0.25, end - 0.05), 0.7 * kAmplitude, 0.03);
}

} // namespace
