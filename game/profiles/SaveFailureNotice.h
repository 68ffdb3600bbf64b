#pragma once
// A failed save of the profiles is told to the player once, not at every save that follows: once more
// only after a save has worked again.
#include <string>

// Records the outcome of one save (error: the errno of a failure).
void NoteSaveResult(bool saved, int error);
// Forgets that the player was told, as at the start of a run.
void ResetSaveFailureNotice();
// Why a save failed, in a few words of the player's language.
std::string SaySaveFailure(int error);
