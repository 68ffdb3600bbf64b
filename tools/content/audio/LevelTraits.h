#pragma once
// Reads the setting of a level from its source file, so that its music fits it.

#include "tools/content/audio/Songs.h"

#include <optional>
#include <string>

namespace content::audio {

// Parses the "mood NAME" and "set ctf_mode 1" lines of a level source text.
LevelTraits ParseLevelTraits(const std::string& text);

// The traits of level N from the level sources (levelNN.lvl); nothing when the file is not there.
std::optional<LevelTraits> ReadLevelTraits(int level);

} // namespace content::audio
