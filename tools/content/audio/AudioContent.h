#pragma once
// Writes the game's sounds: distDir/sfx/<name>.wav for every sound the game plays and distDir/sfx/sound.zqi.

#include <string>

namespace content {

bool GenerateAudio(const std::string& distDir, std::string& error);

} // namespace content
