// The shared game state the sound code reads, defined here so the sound tests build on their own.
#include "game/GameState.h"

std::string gameDir;
float volSfx = 1;
float volMusic = 1;
float frameTime = 0;
TPlayer p;
std::string levelMusicName;

void LogLine(const std::string&) {}
