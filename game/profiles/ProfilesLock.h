#pragma once
// One game at a time writes a folder's profiles. Two games on one folder (the launcher started twice,
// or a game started by hand beside it) would otherwise overwrite each other's progress.
#include "game/profiles/Profiles.h"

// Takes the lock on the profiles folder; as its owner, removes what saves killed midway left behind.
// When another game holds it, the player is told once and this game runs without saving.
void ClaimProfilesFolder();
void ReleaseProfilesFolder();
ProfilesAccess CurrentProfilesAccess();
