#pragma once
// The plan of every piece of music the game plays, by sound name.

#include "tools/content/audio/Music.h"

#include <optional>
#include <string_view>

namespace content::audio {

// Level music comes in moods by level group: 0 tutorial (light), 1-4 forest (upbeat), 5-7 hills
// (adventurous), 8-10 snow (cold), 11-13 night (tense), 14-16 capture the flag (driving), 17 finale
// (epic), 18 bonus (festive). Also the screens: "music_menu", "music_levelinfo", "music_credits",
// "intro", "end". Nothing for any other name.
std::optional<SongPlan> SongFor(std::string_view name);

} // namespace content::audio
