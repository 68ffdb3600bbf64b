#pragma once
// The medals of the game's profiles (GameState::medals) and their file beside the profiles' file.
#include "game/medals/MedalsFile.h"

#include <cstdint>
#include <string>

// What the last finished run earned, for the end-of-mission overlay. level -1: no run finished since the
// last level load.
struct MedalAward {
    int32_t level = -1;
    LevelMedals earned; // by this run alone
    LevelMedals fresh;  // of those, the ones the profile had not had
    RunStats run;
};

std::string MedalsPath();
// Reads the file into GameState::medals; a missing file is no medals, a damaged one keeps what it can
// with a log line.
void LoadMedals();
// Called once as a level is won: measures the run against the level's bars, keeps the best ever for the
// current profile and writes the file when a medal changed.
void AwardMedalsForFinishedRun();
// A profile deleted or made anew starts without medals.
void ForgetMedals(int32_t profile);
// The profile's medals for the level; none for a profile or level out of range.
const LevelMedals& MedalsOf(int32_t profile, int32_t level);
