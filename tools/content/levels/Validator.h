#pragma once
// Checks a compiled level before it is written: table limits, object kinds, the files it names, the
// depth layering and that the player can get from start to end (and back, when capturing a flag).
#include "LevelBuild.h"

#include <functional>
#include <string>
#include <vector>

namespace content::levels {

// Answers whether a file relative to the game folder ('/' separated) will be there.
using FileCheck = std::function<bool(const std::string&)>;

// The files a level folder must hold, relative to the game folder.
std::vector<std::string> LevelFiles(const CompiledLevel& level);
// The images outside the level folder the level loads: texture list, plant sets, pop-ups.
std::vector<std::string> NamedImages(const CompiledLevel& level);

// One line per problem; empty when the level is sound.
std::vector<std::string> ValidateLevel(const CompiledLevel& level, const FileCheck& exists);

} // namespace content::levels
