#pragma once
// The plan of every piece of music the game plays, by sound name.

#include "tools/content/audio/Music.h"

#include <optional>
#include <string>
#include <string_view>

namespace content::audio {

// What a level's source says about its setting.
struct LevelTraits {
    std::string mood; // "day", "dusk", "night", "winter", "winternight"
    bool ctf = false;
};

// Level music follows the level's setting: the tutorial is light, day levels upbeat, dusk adventurous,
// night tense, winter cold, capture the flag driving; the last campaign level gets the finale and the
// level after it the festive bonus tune. Without traits the level number picks the setting.
SongPlan LevelSong(int level, const std::optional<LevelTraits>& traits);

// "music_menu", "music_levelinfo", "music_credits", "intro" and "end"; nothing for any other name.
std::optional<SongPlan> ScreenSong(std::string_view name);

} // namespace content::audio
