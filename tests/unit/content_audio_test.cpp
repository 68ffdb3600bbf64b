/*
 * Checks the generated audio from the sound table through to the rendered samples. The table tests
 * compare the names the game asks for with the listed ones, and the catalogue must hold a job for
 * each entry and each level's music. The render tests run those jobs and measure the samples for
 * peak, energy, loudness and the join between a loop's end and its start. The limits are loose
 * measurements, so a recipe can be retuned without updating stored reference audio.
 */
#include "gamedata/SoundNames.h"
#include "tools/content/audio/Catalogue.h"
#include "tools/content/audio/Dsp.h"
#include "tools/content/audio/Effects.h"
#include "tools/content/audio/LevelTraits.h"
#include "tools/content/audio/SoundList.h"
#include "tools/content/audio/Wav.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace {

using content::audio::EncodeWav;
using content::audio::Sound;

// Builds the whole catalogue on each call and renders only the job asked for. An unknown name
// fails the test without stopping it and returns a default Sound, so the caller's later checks may
// fail as well.
Sound Render(const std::string& name) {
    std::string error;
    for (const auto& job : content::audio::BuildCatalogue(error))
        if (job.name == name) return job.render();
    ADD_FAILURE() << "no job for " << name << " " << error;
    return {};
}

// Sum of squared samples over first up to, but not including, last. A last beyond the end is cut
// to the buffer's size, so a window longer than the sound is allowed.
double Energy(const std::vector<float>& s, std::size_t first, std::size_t last) {
    double e = 0.0;
    for (std::size_t i = first; i < std::min(last, s.size()); ++i)
        e += static_cast<double>(s[i]) * s[i];
    return e;
}

// Share of the energy above hz.
double HighShare(const Sound& sound, double hz) {
    content::audio::Biquad hp;
    // 0.707 is the Q of a second-order Butterworth filter, which has no resonant bump at the
    // cutoff that would inflate the share.
    hp.Set(content::audio::Biquad::Type::HighPass, hz, 0.707, sound.sampleRate);
    std::vector<float> high;
    for (float s : sound.samples)
        high.push_back(static_cast<float>(hp.Process(s)));
    // Dividing by the total makes the result independent of loudness. A silent sound would divide
    // zero by zero, so the input needs some signal.
    return Energy(high, 0, high.size()) / Energy(sound.samples, 0, sound.samples.size());
}

TEST(ContentAudioWav, HeaderOfTinyBuffer) {
    const Sound s{22050, {0.0f, 1.0f, -1.0f}};
    // Three 16-bit mono samples make 6 data bytes, and the RIFF size is 36 + 6 = 42. The rate
    // 22050 is stored low byte first as 0x22 0x56, and the byte rate is 22050 x 2 = 44100. Full
    // scale is symmetric: 1.0 becomes 32767 (FF 7F) and -1.0 becomes -32767 (01 80).
    const std::vector<std::uint8_t> expected = {
        'R', 'I', 'F', 'F', 42,  0,   0, 0,    'W',  'A', 'V', 'E',  'f',  'm',  't',  ' ', 16,
        0,   0,   0,   1,   0,   1,   0, 0x22, 0x56, 0,   0,   0x44, 0xAC, 0,    0,    2,   0,
        16,  0,   'd', 'a', 't', 'a', 6, 0,    0,    0,   0,   0,    0xFF, 0x7F, 0x01, 0x80};
    EXPECT_EQ(EncodeWav(s), expected);
}

TEST(ContentAudioList, SectionsFollowTableOrder) {
    const gamedata::SoundListEntry entries[] = {{"shoot", 0.8f, 1, false}, {"serce", 1.0f, 1, true}};
    // Sections are numbered from 1, volumes keep two decimals, and a blank line follows the last
    // section too.
    EXPECT_EQ(content::audio::FormatSoundList(entries),
              "[1]\nname=shoot\nvol=0.80\npitch=1\nloop=0\n\n[2]\nname=serce\nvol=1.00\npitch=1\nloop=1\n\n");
}

TEST(ContentAudioList, HoldsEveryNameTheGameAsksFor) {
    std::set<std::string> listed;
    for (const auto& e : gamedata::kSoundList)
        EXPECT_TRUE(listed.insert(std::string(e.name)).second) << "twice: " << e.name;
    // These names are typed out here, so dropping or renaming one in the table fails the test
    // until this list is changed as well.
    std::vector<std::string> wanted = {
        "shoot",         "splat",      "woodhit",    "metalhit",
        "rubberhit",     "kill",       "pickup",     "powerup",
        "counting",      "dummyup",    "dummydown",  "btenter",
        "btexit",        "serce",      "empty",      "dead",
        "reload",        "woosh",      "warning",    "ctf_mode",
        "end_mission",   "game_over",  "popup",      "menu_enter",
        "menu_ontop",    "menu_click", "music_menu", "music_levelinfo",
        "music_credits", "intro",      "end",        std::string(gamedata::kDefaultAmbient)};
    // Hurt sounds count from 1 up to and including kHurtCount, whereas surface materials count
    // from 0.
    for (int i = 1; i <= gamedata::kHurtCount; ++i)
        wanted.push_back(std::string(gamedata::kHurtPrefix) + std::to_string(i));
    for (int m = 0; m < gamedata::kSurfaceMaterialCount; ++m) {
        wanted.push_back(std::string(gamedata::kFootstepFirstPrefix) + std::to_string(m));
        wanted.push_back(std::string(gamedata::kFootstepSecondPrefix) + std::to_string(m));
    }
    for (const auto& name : wanted)
        EXPECT_TRUE(listed.count(name)) << name;
    // The level music is added at run time and must leave a table entry free for itself.
    EXPECT_FALSE(listed.count(std::string(gamedata::kDefaultLevelMusic)));
    // Strictly less: a table filled to kSoundListMax would leave no entry for the level music.
    EXPECT_LT(gamedata::kSoundList.size(), gamedata::kSoundListMax);
}

TEST(ContentAudioCatalogue, EveryListedSoundAndEveryLevelMusicHasARecipe) {
    std::string error;
    const auto jobs = content::audio::BuildCatalogue(error);
    EXPECT_EQ(error, "");
    // Only the totals are compared here; that each listed name has its own job is checked by the
    // render test over the whole table.
    EXPECT_EQ(jobs.size(), gamedata::kSoundList.size() + gamedata::kLevelMusicCount);
}

TEST(ContentAudioMusic, LevelMusicFollowsTheLevelsSetting) {
    // The comment line and the end_x setting are there to show that the parser gets past lines
    // that do not affect the music.
    const auto traits =
        content::audio::ParseLevelTraits("# c\nlevel 5\nmood dusk\nset end_x 470\nset ctf_mode 1\n");
    EXPECT_EQ(traits.mood, "dusk");
    EXPECT_TRUE(traits.ctf);

    using content::audio::DrumStyle;
    using content::audio::LevelTraits;
    // Level 3 by day appears twice to show that the ctf flag alone changes the drums from Rock to
    // Drive. Night and winter both give HalfTime.
    const struct {
        int level;
        LevelTraits traits;
        DrumStyle drums;
    } cases[] = {{0, {"day", false}, DrumStyle::Light},
                 {3, {"day", false}, DrumStyle::Rock},
                 {3, {"day", true}, DrumStyle::Drive},
                 {7, {"night", false}, DrumStyle::HalfTime},
                 {9, {"winter", false}, DrumStyle::HalfTime}};
    for (const auto& c : cases)
        EXPECT_EQ(content::audio::LevelSong(c.level, c.traits).drums, c.drums)
            << c.level << " " << c.traits.mood;
    EXPECT_LT(content::audio::LevelSong(9, LevelTraits{"winter", false}).bpm,
              content::audio::LevelSong(3, LevelTraits{"day", false}).bpm);
}

TEST(ContentAudioRender, SameRecipeSameBytes) {
    // Each name is rendered twice from separately built catalogues, so noise that is not seeded
    // the same way, or state carried over between renders, shows up as differing bytes.
    for (const char* name : {"shoot", "music_level3"})
        EXPECT_EQ(EncodeWav(Render(name)), EncodeWav(Render(name))) << name;
}

// The step from the last sample to the first must look like any step next to it.
bool JoinsSmoothly(const Sound& s) {
    // The largest step among the first 64 and the last 64 samples sets what counts as normal for
    // this sound. The sound must therefore hold at least 64 samples.
    double local = 0.0;
    for (std::size_t i = 1; i < 64; ++i) {
        local = std::max(local, std::fabs(double(s.samples[i]) - s.samples[i - 1]));
        const std::size_t j = s.samples.size() - i;
        local = std::max(local, std::fabs(double(s.samples[j]) - s.samples[j - 1]));
    }
    // The extra 0.01 keeps a loop that is almost flat around the join from failing on a tiny
    // difference.
    return std::fabs(double(s.samples.front()) - s.samples.back()) <= local + 0.01;
}

double Peak(const Sound& s) {
    double peak = 0.0;
    for (float x : s.samples)
        peak = std::max(peak, double(std::fabs(x)));
    return peak;
}

// Music and ambient loops share one loudness and keep their peaks under the ceiling.
void ExpectLoopLoudness(const Sound& s, const std::string& name) {
    // rfind with position 0 matches only at the start, so this is a prefix test. Other looped
    // sounds return here with no loudness requirement.
    if (name.rfind("music", 0) != 0 && name.rfind("ambient", 0) != 0) return;
    double sum = 0.0;
    for (float x : s.samples)
        sum += double(x) * x;
    // The mean square is already a squared value, so the factor is 10, not 20: an RMS of 0.1 gives
    // a mean square of 0.01 and -20 dB.
    const double rmsDb = 10.0 * std::log10(sum / double(s.samples.size()));
    EXPECT_NEAR(rmsDb, content::audio::kLoopRmsDb, 0.5) << name;
    EXPECT_LE(Peak(s), content::audio::kLoopCeiling) << name;
}

TEST(ContentAudioRender, EveryListedSoundIsAudibleAndClickFree) {
    std::string error;
    const auto jobs = content::audio::BuildCatalogue(error);
    for (const auto& entry : gamedata::kSoundList) {
        const auto job =
            std::find_if(jobs.begin(), jobs.end(), [&](const auto& j) { return j.name == entry.name; });
        // Must stop the test, because job is dereferenced next.
        ASSERT_NE(job, jobs.end()) << entry.name;
        const Sound s = job->render();
        // Also guards the reads of the first and last samples and the 64-sample windows in
        // JoinsSmoothly.
        ASSERT_GT(s.samples.size(), 1000u) << entry.name;
        EXPECT_GT(Peak(s), 0.3) << entry.name;
        if (entry.loop) {
            EXPECT_TRUE(JoinsSmoothly(s)) << entry.name;
            ExpectLoopLoudness(s, std::string(entry.name));
        } else {
            // A one-shot has to start and end close to zero, since a sudden jump from or to
            // silence is heard as a click.
            EXPECT_LT(std::fabs(s.samples.front()), 0.02f) << entry.name;
            EXPECT_LT(std::fabs(s.samples.back()), 0.02f) << entry.name;
        }
    }
}

TEST(ContentAudioRender, LevelMusicLoopsJoinWithoutAJump) {
    for (const char* name : {"music_level0", "music_level12"}) {
        const Sound s = Render(name);
        EXPECT_TRUE(JoinsSmoothly(s)) << name;
        ExpectLoopLoudness(s, name);
        EXPECT_GE(s.Seconds(), 20.0) << name;
        EXPECT_LE(s.Seconds(), 40.0) << name;
    }
}

TEST(ContentAudioRender, ShotIsANoiseBurstAndStepsAreShort) {
    const Sound shot = Render("shoot");
    EXPECT_GT(HighShare(shot, 2000.0), 0.2);
    EXPECT_LT(shot.Seconds(), 0.5);

    const Sound step = Render("fs1_0");
    EXPECT_LT(step.Seconds(), 0.5);
    // The first 0.15 seconds as a sample count, 3307 at a rate of 22050. A step has to spend over
    // nine tenths of its energy there.
    const auto early = static_cast<std::size_t>(0.15 * step.sampleRate);
    EXPECT_GT(Energy(step.samples, 0, early), 0.9 * Energy(step.samples, 0, step.samples.size()));
}

TEST(ContentAudioRender, MetalRingsLongerThanWood) {
    // The part of a sound's energy that comes after 0.2 seconds. Being a ratio, it compares how
    // long the two hits ring and not how loud they are.
    const auto lateShare = [](const Sound& s) {
        const auto t = static_cast<std::size_t>(0.2 * s.sampleRate);
        return Energy(s.samples, t, s.samples.size()) / Energy(s.samples, 0, s.samples.size());
    };
    EXPECT_GT(lateShare(Render("metalhit")), 4.0 * lateShare(Render("woodhit")));
}

} // namespace
