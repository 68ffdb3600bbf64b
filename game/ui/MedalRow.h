#pragma once
// A level's medals as a row of four discs, each with its label below (the level selection, the end of a
// mission): bronze for finishing, then silver, gold or an empty ring for time, accuracy and damage.
#include "game/medals/MedalRule.h"

struct MedalRowPlace {
    float cx = 0, cy = 0; // the row's middle, at the discs' centres (screen pixels)
    float s = 1;          // reference pixels per screen pixel (MenuLayout::s)
    float alpha = 1;
};

// In reference pixels the row reaches about 55 above the discs' centres (a new medal's mark) and 90
// below (the figures); 55 without figures.
// fresh (may be null) marks the medals that are new; figures (may be null) puts a line under each label.
void DrawMedalRow(const LevelMedals& medals, const MedalRowPlace& place, const LevelMedals* fresh = nullptr,
                  const char* const* figures = nullptr);
