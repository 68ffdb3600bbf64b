// The sound system's table, pool, volume classes, fades and pitch, against the real OpenAL.
#include "SoundSystemFixture.h"

#include "platform/MessageBox.h"

#include <chrono>
#include <thread>

namespace {

using namespace soundtest;

TEST_F(SoundSystemTest, StartUpBuildsThePoolAndLoadsTheListInSectionOrder) {
    AddTone("a");
    AddTone("b");
    AddTone("c");
    // Sections are out of order on purpose: 1, 3 and 7 must become entries 1, 2 and 3, sorted by
    // number and without gaps.
    WriteList("[3]\nname=b\n[1]\nname=a\npitch=2\n[7]\nname=c\nvol=0.5\nloop=1\n");
    settings_.sfxVolume = 0.8f;
    auto sound = Start();
    ASSERT_TRUE(sound->Ready());
    EXPECT_EQ(sound->PoolSize(), SoundSystem::kMaxSources);
    EXPECT_TRUE(Logged("tworze sourca1"));
    EXPECT_TRUE(Logged("tworze sourca64"));
    EXPECT_TRUE(Logged("source max64"));
    EXPECT_TRUE(Logged("Loading sound : c"));
    ASSERT_EQ(sound->Count(), 3);
    EXPECT_EQ(sound->IndexOf("a"), 1);
    EXPECT_EQ(sound->IndexOf("b"), 2);
    EXPECT_EQ(sound->IndexOf("c"), 3);
    // Names are case-sensitive, and -1 means not found.
    EXPECT_EQ(sound->IndexOf("C"), -1);
    EXPECT_FLOAT_EQ(ObjectAt(*sound, 1).pitch, 2.0f);
    // The list volume times the effects volume: 0.5 * 0.8 = 0.4. The fade target must hold the
    // same product, or a fade-in would end at another loudness.
    EXPECT_FLOAT_EQ(ObjectAt(*sound, 3).gain, 0.4f);
    EXPECT_FLOAT_EQ(EntryAt(*sound, 3).targetGain, 0.4f);
    EXPECT_EQ(BufferAt(*sound, 3).loop, 1);
    EXPECT_EQ(BufferAt(*sound, 1).loop, 0);
    EXPECT_FALSE(EntryAt(*sound, 3).isMusic);
}

TEST_F(SoundSystemTest, WithoutALogTheLinesGoNowhere) {
    AddTone("shoot");
    WriteList("[1]\nname=shoot\n");
    // Must be cleared before Start, which takes the settings. Loading and unloading both log
    // normally, so both paths are run without a log.
    settings_.log = nullptr;
    auto sound = Start();
    ASSERT_TRUE(sound->Ready());
    EXPECT_EQ(sound->Count(), 1);
    sound->UnloadSound("shoot");
    EXPECT_EQ(sound->IndexOf("shoot"), -1);
    EXPECT_TRUE(logLines.empty());
}

TEST_F(SoundSystemTest, AMissingListShowsTheMessageAndTheGameGoesOn) {
    // No list was written, and SetUp gives each test a fresh folder, so the file is absent. The
    // table stays empty, but the device and pool still start.
    auto sound = Start();
    EXPECT_EQ(platform::LastMessage(), "brak pliku z listą dzwięków");
    EXPECT_TRUE(sound->Ready());
    EXPECT_EQ(sound->Count(), 0);
    sound->Play("shoot");
    sound->Update(0, 1, "");
    EXPECT_EQ(BusySlots(*sound), 0);
}

TEST_F(SoundSystemTest, SoundsThatCannotBeLoadedAreSkippedWithALogLine) {
    // The data chunk promises 5000 bytes and the file ends right after that number.
    Bytes cut = WavHeader(1, 16, 8000);
    PutTag(cut, "data");
    PutU32(cut, 5000);
    AddSound("cut", cut);
    AddSound("tiny", Bytes{'R', 'I', 'F', 'F'});
    // Twenty-four bytes are two whole frames of six 16-bit samples, so the data is complete and
    // only the channel count can be refused.
    AddSound("sixchannels", Wav(6, 16, 8000, Bytes(24, 0)));
    // A valid sound one folder above sfx. Because it exists and would load, the refusal below must
    // come from the name check.
    WriteFile(dir_ + "secret.wav", Wav(1, 16, 8000, Sine16(440, 8000, 0.1, 0.5)));
    AddTone("good");
    WriteList("[1]\nname=missing\n[2]\nname=cut\n[3]\nname=tiny\n[4]\nname=sixchannels\n"
              "[5]\nname=..\\secret\n[6]\nname=/etc/secret\n[7]\nname=good\n");
    auto sound = Start();
    struct Case {
        const char* line;
    };
    const Case cases[] = {
        {"brak pliku sfx\\missing.wav"},
        {"blad pliku sfx\\cut.wav : Cannot read wave file: truncated data chunk"},
        {"blad pliku sfx\\tiny.wav : Cannot read wave file: truncated header"},
        {"blad pliku sfx\\sixchannels.wav : Cannot read wave file: not mono or stereo: only one or two "
         "channels play, save the sound as stereo"},
        {"niedozwolona nazwa dzwieku sfx\\..\\secret.wav"},
        {"niedozwolona nazwa dzwieku sfx\\/etc/secret.wav"},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(Logged(c.line)) << c.line;
    // Skipped sounds use up no entry: the seventh section lands on entry 1.
    ASSERT_EQ(sound->Count(), 1);
    EXPECT_EQ(sound->IndexOf("good"), 1);
    EXPECT_EQ(sound->IndexOf("..\\secret"), -1);
    EXPECT_FALSE(sound->IsPlaying("cut"));
}

TEST_F(SoundSystemTest, TheHundredAndFirstEntryIsRefused) {
    std::string list;
    // Fills the table exactly to its limit, with 10 ms tones to keep the hundred files small.
    for (int i = 1; i <= SoundSystem::kMaxSounds; ++i) {
        AddTone("s" + std::to_string(i), 440, 0.01);
        list += "[" + std::to_string(i) + "]\nname=s" + std::to_string(i) + "\n";
    }
    WriteList(list);
    AddTone("music_level3", 220, 0.01);
    auto sound = Start();
    ASSERT_EQ(sound->Count(), 100);
    // Level music gets no reserved place: with the table full it is logged and refused, and the
    // count stays at 100.
    sound->LoadSound("music_level3", true, 0.7f, 1.0f, true);
    EXPECT_TRUE(Logged("brak miejsca w tablicy dzwiekow na music_level3"));
    EXPECT_EQ(sound->Count(), 100);
    EXPECT_EQ(sound->IndexOf("music_level3"), -1);
}

TEST_F(SoundSystemTest, PlayingTwiceTakesTwoSlotsAndStopEndsTheLastOne) {
    // Two seconds long, so that neither source runs out by itself while the states are checked.
    AddTone("shoot", 440, 2.0);
    WriteList("[1]\nname=shoot\n");
    auto sound = Start();
    sound->Play("shoot");
    sound->Play("shoot");
    EXPECT_EQ(sound->SlotOwner(1), 1);
    EXPECT_EQ(sound->SlotOwner(2), 1);
    EXPECT_EQ(BusySlots(*sound), 2);
    EXPECT_TRUE(sound->IsPlaying("shoot"));
    sound->Stop("shoot");
    // The playing flag belongs to the sound, not to its slots. Stop clears it and ends the later
    // source, while slot 1 is still heard; StopAll is what ends both.
    EXPECT_FALSE(sound->IsPlaying("shoot"));
    EXPECT_EQ(SlotState(*sound, 1), AL_PLAYING);
    EXPECT_EQ(SlotState(*sound, 2), AL_STOPPED);
    sound->StopAll();
    EXPECT_EQ(BusySlots(*sound), 0);
}

TEST_F(SoundSystemTest, AFullPoolDropsTheRequestWithALogLine) {
    AddTone("a", 440, 2.0);
    AddTone("b", 440, 2.0);
    WriteList("[1]\nname=a\n[2]\nname=b\n");
    auto sound = Start();
    // Each Play takes a new slot, even for the same sound, so one name can fill the whole pool.
    for (int i = 0; i < SoundSystem::kMaxSources; ++i)
        sound->Play("a");
    EXPECT_EQ(BusySlots(*sound), SoundSystem::kMaxSources);
    EXPECT_EQ(sound->FindFreeSource(), -1);
    sound->Play("b");
    // The 2 is the entry number of b. A dropped request must also leave the playing flag unset.
    EXPECT_TRUE(Logged("UWAGA !! BRAK SOURCA dla pliku2"));
    EXPECT_FALSE(sound->IsPlaying("b"));
}

TEST_F(SoundSystemTest, AOneShotThatEndedFreesItsSlotButStaysPlaying) {
    AddTone("blip", 440, 0.02);
    WriteList("[1]\nname=blip\n");
    auto sound = Start();
    sound->Play("blip");
    // The mixer runs in real time, so this polls for up to 100 * 10 ms = 1 s for a 20 ms tone
    // instead of trusting one fixed sleep.
    for (int i = 0; i < 100 && BusySlots(*sound) > 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(BusySlots(*sound), 0);
    EXPECT_EQ(sound->FindFreeSource(), 1);
    // The flag is cleared by a stop, not by the sound running out, so IsPlaying does not tell
    // whether a one-shot can still be heard.
    EXPECT_TRUE(sound->IsPlaying("blip"));
}

TEST_F(SoundSystemTest, WithEffectsAtZeroOnlyTheLevelMusicExists) {
    AddTone("shoot");
    AddTone("music_level2");
    WriteList("[1]\nname=shoot\n");
    settings_.sfxVolume = 0;
    auto sound = Start();
    // At zero effects volume the list sounds are not loaded at all, which is why the level music
    // takes entry 1 below.
    EXPECT_EQ(sound->Count(), 0);
    EXPECT_FALSE(Logged("Loading sound : shoot"));
    sound->Play("shoot");
    EXPECT_EQ(BusySlots(*sound), 0);
    sound->LoadSound("music_level2", true, 0.7f, 1.0f, true);
    sound->FadeIn("music_level2", 1.0f);
    EXPECT_TRUE(sound->IsPlaying("music_level2"));
    EXPECT_EQ(BusySlots(*sound), 1);
    // The load volume is unchanged: the zero effects volume must not scale level music.
    EXPECT_FLOAT_EQ(EntryAt(*sound, 1).targetGain, 0.7f);
}

TEST_F(SoundSystemTest, WithMusicAtZeroTheLevelPlaysWithoutMusic) {
    AddTone("music_level2");
    settings_.musicVolume = 0;
    auto sound = Start();
    sound->LoadSound("music_level2", true, 0.7f, 1.0f, true);
    // Muted music gets no entry, so the FadeIn that follows meets an unknown name and must do
    // nothing.
    EXPECT_EQ(sound->IndexOf("music_level2"), -1);
    sound->FadeIn("music_level2", 1.0f);
    EXPECT_FALSE(sound->IsPlaying("music_level2"));
    EXPECT_EQ(BusySlots(*sound), 0);
}

TEST_F(SoundSystemTest, AFadeOutPausesAndAFadeInResumesOnTheSameSource) {
    AddTone("music_menu", 440, 2.0);
    WriteList("[1]\nname=music_menu\nvol=0.5\nloop=1\n");
    auto sound = Start();
    // The speed is gain per second and starts from 0. At 2.0, each 100 ms step adds 0.2: 0.2, 0.4,
    // then 0.6 is cut to the target 0.5 and the fade ends.
    sound->FadeIn("music_menu", 2.0f);
    EXPECT_FLOAT_EQ(ObjectAt(*sound, 1).gain, 0.0f);
    EXPECT_EQ(sound->SlotOwner(1), 1);
    const float rising[] = {0.2f, 0.4f, 0.5f};
    for (float expected : rising) {
        sound->Update(100, 1, "");
        EXPECT_FLOAT_EQ(ObjectAt(*sound, 1).gain, expected);
    }
    EXPECT_FALSE(EntryAt(*sound, 1).fadingIn);

    sound->FadeIn("music_menu", 1.0f); // already playing: only the gain ramps again
    EXPECT_EQ(BusySlots(*sound), 1);
    sound->Update(100, 1, "");
    EXPECT_FLOAT_EQ(ObjectAt(*sound, 1).gain, 0.1f);
    // Another second of steps, enough to bring the gain back to 0.5 before the fade-out is
    // measured.
    for (int i = 0; i < 10; ++i)
        sound->Update(100, 1, "");

    // False means pause at the end, true means stop. The fade loses 1.0 per second, so 250 ms
    // takes 0.5 to 0.25 and the next 250 ms reaches 0.
    sound->FadeOut("music_menu", false);
    EXPECT_TRUE(sound->IsFadingOut("music_menu"));
    sound->Update(250, 1, "");
    EXPECT_FLOAT_EQ(ObjectAt(*sound, 1).gain, 0.25f);
    sound->Update(250, 1, "");
    EXPECT_FALSE(sound->IsFadingOut("music_menu"));
    EXPECT_TRUE(ObjectAt(*sound, 1).paused);
    EXPECT_TRUE(sound->IsPlaying("music_menu"));
    // The stored gain returns to its load value once the source is paused; left at 0, later plays
    // would be silent. A paused sound still counts as playing and keeps its slot.
    EXPECT_FLOAT_EQ(ObjectAt(*sound, 1).gain, 0.5f);
    EXPECT_EQ(SlotState(*sound, 1), AL_PAUSED);

    // Resumes the paused source; a second busy slot would mean that a new one had been started.
    sound->FadeIn("music_menu", 1.0f);
    EXPECT_EQ(SlotState(*sound, 1), AL_PLAYING);
    EXPECT_EQ(BusySlots(*sound), 1);

    sound->FadeOut("music_menu", true);
    sound->Update(250, 1, "");
    // The gain is at most 0.5, so two steps of 250 ms finish the fade, and this time the slot is
    // released.
    sound->Update(250, 1, "");
    EXPECT_FALSE(sound->IsPlaying("music_menu"));
    EXPECT_EQ(BusySlots(*sound), 0);
}

TEST_F(SoundSystemTest, BulletTimeLowersThePitchOfEffectsOnly) {
    for (const char* name : {"shoot", "serce", "btenter", "dead", "music_level1"})
        AddTone(name, 440, 2.0);
    WriteList("[1]\nname=shoot\n[2]\nname=serce\n[3]\nname=btenter\n[4]\nname=dead\n");
    auto sound = Start();
    sound->LoadSound("music_level1", true, 0.7f, 1.0f, true);
    // Everything has to be playing first, because the pitch is read from the live sources.
    for (const char* name : {"shoot", "serce", "btenter", "dead", "music_level1"})
        sound->Play(name);
    struct Case {
        float slowmo, pitch;
    };
    // Above 4 the pitch is 4 / slowmo: 4 / 8 = 0.5 and 4 / 5 = 0.8. At 4 and below it stays 1,
    // which also covers a slowmo of 0.
    const Case cases[] = {{8, 0.5f}, {5, 0.8f}, {4, 1.0f}, {2, 1.0f}, {1, 1.0f}, {0, 1.0f}};
    for (const Case& c : cases) {
        // A zero time step changes only the pitch. The third argument names the level music, which
        // is exempt like the three fixed effects.
        sound->Update(0, c.slowmo, "music_level1");
        EXPECT_FLOAT_EQ(ObjectAt(*sound, 1).pitch, c.pitch) << "slowmo " << c.slowmo;
        EXPECT_FLOAT_EQ(SourcePitch(*sound, "shoot"), c.pitch) << "slowmo " << c.slowmo;
        for (const char* fixed : {"serce", "btenter", "dead", "music_level1"})
            EXPECT_FLOAT_EQ(SourcePitch(*sound, fixed), 1.0f) << fixed << " at slowmo " << c.slowmo;
    }
}

TEST_F(SoundSystemTest, StopAllRestoresAFadeOutAndKeepsAFadeInWhereItWas) {
    AddTone("a", 440, 2.0);
    AddTone("b", 440, 2.0);
    WriteList("[1]\nname=a\n[2]\nname=b\n");
    auto sound = Start();
    sound->Play("a");
    sound->FadeIn("b", 1.0f);
    sound->FadeOut("a", false);
    // Fades follow the given milliseconds and ignore slow motion: 300 ms moves both gains by 0.3
    // even at slowmo 8.
    sound->Update(300, 8, "");
    EXPECT_FLOAT_EQ(ObjectAt(*sound, 1).gain, 0.7f);
    EXPECT_FLOAT_EQ(ObjectAt(*sound, 2).gain, 0.3f);
    sound->StopAll();
    EXPECT_EQ(BusySlots(*sound), 0);
    EXPECT_FALSE(sound->IsPlaying("a"));
    EXPECT_FALSE(sound->IsPlaying("b"));
    // An interrupted fade-out gets its load gain back, since a plain Play later would otherwise be
    // too quiet. The interrupted fade-in keeps 0.3.
    EXPECT_FLOAT_EQ(ObjectAt(*sound, 1).gain, 1.0f);
    EXPECT_FLOAT_EQ(ObjectAt(*sound, 2).gain, 0.3f);
    EXPECT_FALSE(EntryAt(*sound, 1).fadingOut);
    EXPECT_FALSE(EntryAt(*sound, 2).fadingIn);
    // Slowmo 8 had lowered this to 0.5; StopAll resets it without waiting for another Update.
    EXPECT_FLOAT_EQ(ObjectAt(*sound, 1).pitch, 1.0f);
}

TEST_F(SoundSystemTest, UnloadingTheLevelMusicGivesBackItsEntryAndSource) {
    AddTone("shoot");
    AddTone("music_level4", 220, 2.0);
    WriteList("[1]\nname=shoot\n");
    auto sound = Start();
    sound->LoadSound("music_level4", true, 0.7f, 1.0f, true);
    ASSERT_EQ(sound->Count(), 2);
    // Played twice so that slots 1 and 2 both hold the music's buffer when it is unloaded.
    sound->Play("music_level4");
    sound->Play("music_level4");
    // The order is stop, unload, then drop the entry, as the steps below rely on each other.
    sound->StopAll();
    sound->UnloadSound("music_level4");
    EXPECT_TRUE(Logged("UnLoading sound : music_level4"));
    EXPECT_TRUE(Logged("UnLoading sound : music_level4 found on 2"));
    EXPECT_TRUE(Logged("UnLoading sound : music_level4 source on 2"));
    EXPECT_EQ(sound->IndexOf("music_level4"), -1);
    EXPECT_EQ(sound->Object(2), nullptr);
    EXPECT_EQ(SlotState(*sound, 2), AL_INITIAL); // a fresh source: the stopped one was replaced
    // OpenAL refuses to delete a buffer still attached to a source, so both slots must have let go
    // of it first.
    EXPECT_FALSE(Logged("Cannot delete Buffer"));
    sound->Update(0, 1, ""); // skips the emptied entry and its slots
    sound->DropLastEntry();
    EXPECT_EQ(sound->Count(), 1);
    sound->DropLastEntry(); // a list sound is never dropped
    EXPECT_EQ(sound->Count(), 1);
    // The freed place is used again, so loading music level after level does not fill the table.
    sound->LoadSound("music_level4", true, 0.7f, 1.0f, true);
    EXPECT_EQ(sound->IndexOf("music_level4"), 2);
}

TEST_F(SoundSystemTest, UnloadingAnAbsentNameOnlyLogsIt) {
    auto sound = Start();
    sound->UnloadSound("nothing");
    EXPECT_TRUE(Logged("UnLoading sound : nothing"));
    // Counts by prefix, so the "found on" and "source on" lines would be included; exactly one
    // shows that neither was written.
    EXPECT_EQ(CountLogged("UnLoading sound : nothing"), 1);
}

} // namespace

namespace {

using namespace soundtest;

TEST_F(SoundSystemTest, AFadeOutBeforeTheFirstPlayDoesNotSilenceTheSoundForGood) {
    AddTone("music_menu", 440, 2.0);
    WriteList("[1]\nname=music_menu\nloop=1\n");
    auto sound = Start();
    // No source exists yet, so there is nothing to pause when the fade ends.
    sound->FadeOut("music_menu", false);
    // Two seconds is more than the one second a full fade takes, so it ends within this single
    // step.
    sound->Update(2000, 1, "");
    EXPECT_FALSE(sound->IsFadingOut("music_menu"));
    // Has to start a new source here; treating the sound as paused would try to resume one that
    // was never assigned.
    sound->FadeIn("music_menu", 1.0f);
    EXPECT_EQ(BusySlots(*sound), 1);
    EXPECT_EQ(SlotState(*sound, 1), AL_PLAYING);
}

} // namespace
