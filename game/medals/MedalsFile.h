#pragma once
// The medals of every profile and level, and their text file profiles/medals.txt: a version line, then one
// line per level with a medal, "profile level finished time accuracy damage" (0/1 bronze, then 0 none,
// 1 silver, 2 gold). Lines starting with '#' are comments.
#include "game/medals/MedalRule.h"
#include "game/medals/MedalTable.h"
#include "game/profiles/Profiles.h"

#include <string>
#include <string_view>

struct MedalBook {
    LevelMedals levels[kProfileCount][kMedalLevels] = {};
    bool operator==(const MedalBook&) const = default;
};

struct MedalsReading {
    MedalBook book;
    int badLines = 0;        // lines that could not be read; their entries keep the defaults
    bool badVersion = false; // no version line this game knows: nothing was read
    int firstBadLine = 0;    // its number, counted from 1
};

// Never fails: what cannot be read stays at its default, and entries of unknown profiles or levels are
// passed over.
MedalsReading ParseMedals(std::string_view text);
std::string FormatMedals(const MedalBook& book);
