/*
 * Writes the sound table as INI-style text in memory; an empty table gives an empty string.
 */
#include "tools/content/audio/SoundList.h"

#include <cstdio>

namespace content::audio {

std::string FormatSoundList(std::span<const gamedata::SoundListEntry> entries) {
    std::string text;
    int section = 0;
    for (const auto& e : entries) {
        char vol[32];
        // Fixed notation with a full stop, whatever the process locale says.
        std::snprintf(vol, sizeof vol, "%.2f", static_cast<double>(e.vol));
        for (char& c : vol)
            if (c == ',') c = '.';
        // Incremented before use, so the first section is [1].
        text += "[" + std::to_string(++section) + "]\n";
        text += "name=" + std::string(e.name) + "\n";
        text += "vol=" + std::string(vol) + "\n";
        text += "pitch=" + std::to_string(e.pitch) + "\n";
        // The flag is written as 1 or 0, and the second line break leaves a blank line between
        // sections.
        text += "loop=" + std::to_string(e.loop ? 1 : 0) + "\n\n";
    }
    return text;
}

} // namespace content::audio
