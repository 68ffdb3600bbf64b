// The game's own sounds, as the content tool generates them, load and play through the sound system.
#include "SoundSystemFixture.h"

#include "gamedata/SoundNames.h"
#include "tools/content/audio/AudioContent.h"

namespace {

using namespace soundtest;

TEST_F(SoundSystemTest, TheGeneratedSfxFolderLoadsEverySound) {
    std::string error;
    ASSERT_TRUE(content::GenerateAudio(dir_, error)) << error;
    settings_.sfxVolume = 0.5f;
    auto sound = Start();
    EXPECT_EQ(CountLogged("blad pliku"), 0);
    EXPECT_EQ(CountLogged("brak pliku"), 0);
    const int listed = static_cast<int>(gamedata::kSoundList.size());
    ASSERT_EQ(sound->Count(), listed);
    for (int n = 1; n <= listed; ++n) {
        const gamedata::SoundListEntry& e = gamedata::kSoundList[static_cast<std::size_t>(n - 1)];
        EXPECT_EQ(sound->IndexOf(e.name), n) << e.name;
        EXPECT_FLOAT_EQ(ObjectAt(*sound, n).gain, e.vol * 0.5f) << e.name;
        EXPECT_EQ(BufferAt(*sound, n).loop, e.loop ? 1 : 0) << e.name;
    }
    // Every level's music takes the one entry after the list and gives it back on unloading.
    for (int level = 0; level < gamedata::kLevelMusicCount; ++level) {
        const std::string music = std::string(gamedata::kLevelMusicPrefix) + std::to_string(level);
        sound->LoadSound(music, true, 0.7f, 1.0f, true);
        ASSERT_EQ(sound->IndexOf(music), listed + 1) << music;
        sound->FadeIn(music, 1.0f);
        sound->FadeIn(gamedata::kDefaultAmbient, 1.0f);
        sound->Update(0, 1, music);
        EXPECT_TRUE(sound->IsPlaying(music));
        EXPECT_TRUE(sound->IsPlaying(gamedata::kDefaultAmbient));
        sound->StopAll();
        sound->UnloadSound(music);
        sound->DropLastEntry();
        EXPECT_EQ(sound->Count(), listed);
    }
    EXPECT_EQ(CountLogged("Cannot"), 0);
}

} // namespace
