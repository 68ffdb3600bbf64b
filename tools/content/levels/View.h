#pragma once
// A rough picture of the level as the game's camera sees it at a few places along it: terrain bands,
// props as flat rectangles in their billboard sizes, tinted by family and faded by depth, the
// soldiers' plane marked, boxes outlined. For reviewing layering and placement, not for the game.
#include "LevelBuild.h"

#include <string>

namespace content::levels {

bool WriteView(const CompiledLevel& level, const std::string& pngPath, std::string& error);

} // namespace content::levels
