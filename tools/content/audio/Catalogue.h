#pragma once
// Every file the audio generator writes, each with the recipe that renders it.

#include "tools/content/audio/Sound.h"

#include <functional>
#include <string>
#include <vector>

namespace content::audio {

struct SoundJob {
    std::string name; // file is sfx/<name>.wav
    std::function<Sound()> render;
};

// The sound list's entries followed by the level music; fails (empty, error set) when a name has no recipe.
std::vector<SoundJob> BuildCatalogue(std::string& error);

} // namespace content::audio
