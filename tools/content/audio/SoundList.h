#pragma once
// The text of sfx/sound.zqi: one numbered section per list entry, in table order.

#include "gamedata/SoundNames.h"

#include <span>
#include <string>

namespace content::audio {

std::string FormatSoundList(std::span<const gamedata::SoundListEntry> entries);

} // namespace content::audio
