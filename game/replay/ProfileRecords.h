#pragma once
// What a profile has earned in play beside its file: its medals and its replays.
#include <cstdint>

// A profile deleted or made anew starts without medals and without replays (a game that may not write the
// profiles' folder leaves both alone).
void ForgetProfileRecords(int32_t profile);
