/*
 * Finds a level's source file by its number and scans the text line by line for the two settings,
 * leaving the LevelTraits defaults for whatever it does not find.
 */
#include "tools/content/audio/LevelTraits.h"

#include <cstdio>
#include <fstream>
#include <sstream>

namespace content::audio {

LevelTraits ParseLevelTraits(const std::string& text) {
    LevelTraits traits;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream words(line);
        std::string first, key, value;
        words >> first;
        // A repeated setting overwrites the earlier one; other lines are skipped.
        if (first == "mood")
            words >> traits.mood;
        else if (first == "set" && (words >> key >> value) && key == "ctf_mode")
            traits.ctf = value == "1";
    }
    return traits;
}

std::optional<LevelTraits> ReadLevelTraits(int level) {
    char file[32];
    // Pads to two digits, so level 3 opens level03.lvl.
    std::snprintf(file, sizeof file, "/level%02d.lvl", level);
    std::ifstream in(std::string(BLOTVALE_LEVEL_SOURCES_DIR) + file);
    if (!in) return std::nullopt;
    std::stringstream text;
    text << in.rdbuf();
    return ParseLevelTraits(text.str());
}

} // namespace content::audio
