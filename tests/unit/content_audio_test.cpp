#include "gamedata/SoundNames.h"
#include "tools/content/audio/AudioContent.h"
#include "tools/content/audio/SoundList.h"
#include "tools/content/audio/Wav.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

using content::audio::EncodeWav;
using content::audio::Sound;

TEST(ContentAudioWav, HeaderOfTinyBuffer) {
    const Sound s{22050, {0.0f, 1.0f, -1.0f}};
    const std::vector<std::uint8_t> expected = {
        'R', 'I', 'F', 'F', 42,  0,   0, 0,    'W',  'A', 'V', 'E',  'f',  'm',  't',  ' ', 16,
        0,   0,   0,   1,   0,   1,   0, 0x22, 0x56, 0,   0,   0x44, 0xAC, 0,    0,    2,   0,
        16,  0,   'd', 'a', 't', 'a', 6, 0,    0,    0,   0,   0,    0xFF, 0x7F, 0x01, 0x80};
    EXPECT_EQ(EncodeWav(s), expected);
}

TEST(ContentAudioList, SectionsFollowTableOrder) {
    const gamedata::SoundListEntry entries[] = {{"shoot", 0.8f, 1, false}, {"serce", 1.0f, 1, true}};
    EXPECT_EQ(content::audio::FormatSoundList(entries),
              "[1]\nname=shoot\nvol=0.80\npitch=1\nloop=0\n\n[2]\nname=serce\nvol=1.00\npitch=1\nloop=1\n\n");
}

} // namespace
