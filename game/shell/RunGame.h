#pragma once
#include "game/shell/Harness.h"

// Runs the game until it quits (or the harness's frame count is reached); returns the exit status.
int RunGame(const HarnessOptions& options);
