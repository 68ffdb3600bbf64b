// What the player hears: OpenAL's wave writer records the mix in real time, and the recording is
// measured by tone (Goertzel) and loudness. On a busy machine the mixer falls behind and catches up,
// so the recording's clock drifts from the wall clock: every measurement is placed by what the
// recording itself shows (where the sound starts and ends), never by the wall clock.
#include "SoundSystemFixture.h"

#include <chrono>
#include <string_view>
#include <thread>

namespace {

using namespace soundtest;
using Clock = std::chrono::steady_clock;

constexpr double kAmplitude = 0.2;                // three tones together stay far from clipping
constexpr double kSineRms = kAmplitude / 1.41421; // RMS of one full tone
constexpr double kSilence = 0.001;

class SoundOutput : public SoundSystemTest {
  protected:
    void AddLoop(const std::string& name, double hz) {
        AddSound(name, Wav(1, 16, 22050, Sine16(hz, 22050, 1.0, kAmplitude)));
    }
    // Frames as the game runs them: the step is the real time since the last frame, Update at the end.
    static void RunFrames(SoundSystem& sound, double seconds, float slowMotion = 1,
                          std::string_view levelMusic = "") {
        const auto start = Clock::now();
        auto last = start;
        while (std::chrono::duration<double>(Clock::now() - start).count() < seconds) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            const auto now = Clock::now();
            const auto frameMs =
                static_cast<float>(std::chrono::duration<double, std::milli>(now - last).count());
            last = now;
            sound.Update(frameMs, slowMotion, levelMusic);
        }
    }
    // Closing the device finishes the recording's header.
    static Recording Finish(std::unique_ptr<SoundSystem>& sound) {
        sound.reset();
        Recording r = ReadRecording(RecordingPath());
        EXPECT_EQ(r.rate, 44100);
        return r;
    }
};

TEST_F(SoundOutput, APlayedSoundIsHeard) {
    AddLoop("shoot", 1000);
    WriteList("[1]\nname=shoot\nloop=1\n");
    auto sound = Start();
    RunFrames(*sound, 0.25);
    sound->Play("shoot");
    RunFrames(*sound, 0.6);
    const Recording r = Finish(sound);
    const double onset = FirstTimeAbove(r, kSineRms / 4);
    EXPECT_GT(onset, 0.1); // silent until played
    ASSERT_GT(Length(r), onset + 0.35);
    EXPECT_NEAR(ToneLevel(r, 1000, onset + 0.05, onset + 0.35), kAmplitude, 0.03);
}

TEST_F(SoundOutput, StopAllSilencesEverything) {
    AddLoop("shoot", 1000);
    AddLoop("music_menu", 1500);
    WriteList("[1]\nname=shoot\nloop=1\n[2]\nname=music_menu\nloop=1\n");
    auto sound = Start();
    sound->Play("shoot");
    sound->Play("shoot");
    sound->Play("music_menu");
    RunFrames(*sound, 0.4);
    sound->StopAll();
    RunFrames(*sound, 0.5);
    const Recording r = Finish(sound);
    const double onset = FirstTimeAbove(r, kSineRms / 4);
    const double end = LastTimeAbove(r, kSilence);
    ASSERT_GT(end - onset, 0.2);
    EXPECT_NEAR(ToneLevel(r, 1500, onset + 0.05, end - 0.05), kAmplitude, 0.03);
    EXPECT_NEAR(ToneLevel(r, 1000, onset + 0.05, end - 0.05), 2 * kAmplitude, 0.06); // played twice
    // Looping sounds would run to the end of the recording: a silent tail means they were stopped.
    EXPECT_GT(Length(r) - end, 0.2);
}

TEST_F(SoundOutput, AFadeInRisesOverOneSecondAtSpeedOne) {
    AddLoop("music_menu", 1000);
    WriteList("[1]\nname=music_menu\nloop=1\n");
    auto sound = Start();
    sound->FadeIn("music_menu", 1.0f);
    RunFrames(*sound, 1.5);
    const Recording r = Finish(sound);
    const double t10 = FirstTimeAbove(r, 0.1 * kSineRms);
    const double t50 = FirstTimeAbove(r, 0.5 * kSineRms);
    const double t90 = FirstTimeAbove(r, 0.9 * kSineRms);
    ASSERT_GT(t10, 0);
    ASSERT_GT(t90, 0);
    EXPECT_NEAR(t90 - t10, 0.8, 0.2);  // linear from 0 to full in one second
    EXPECT_NEAR(t50 - t10, 0.4, 0.15); // ... and gradually, not in one step
    ASSERT_GT(Length(r), t90 + 0.25);  // then it stays at the load gain
    EXPECT_NEAR(ToneLevel(r, 1000, t90 + 0.1, Length(r)), kAmplitude, 0.02);
}

TEST_F(SoundOutput, InBulletTimeEffectsDropAnOctaveButHeartAndMusicDoNot) {
    AddLoop("shoot", 1000);
    AddLoop("serce", 2400);
    AddLoop("music_level1", 3200);
    WriteList("[1]\nname=shoot\nloop=1\n[2]\nname=serce\nloop=1\n");
    auto sound = Start();
    sound->LoadSound("music_level1", true, 1.0f, 1.0f, true);
    for (const char* name : {"shoot", "serce", "music_level1"})
        sound->Play(name);
    sound->Update(0, 8, "music_level1"); // the same frame: the mixer hears the slowed pitch from the start
    RunFrames(*sound, 0.6, 8, "music_level1");
    const Recording r = Finish(sound);
    const double from = FirstTimeAbove(r, kSineRms / 4) + 0.05;
    const double to = Length(r) - 0.02;
    ASSERT_GT(to - from, 0.2);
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
    settings_.sfxVolume = 0;
    auto sound = Start();
    sound->LoadSound("music_level2", true, 0.7f, 1.0f, true);
    sound->FadeIn("music_level2", 1.0f);
    sound->Play("shoot");
    RunFrames(*sound, 1.2, 1, "music_level2");
    const Recording r = Finish(sound);
    const double full = FirstTimeAbove(r, 0.95 * 0.7 * kSineRms);
    ASSERT_GT(full, 0);
    ASSERT_GT(Length(r), full + 0.15);
    EXPECT_NEAR(ToneLevel(r, 3200, full + 0.05, Length(r)), 0.7 * kAmplitude, 0.02);
    EXPECT_LT(ToneLevel(r, 1000, 0, Length(r)), 0.002);
}

} // namespace
