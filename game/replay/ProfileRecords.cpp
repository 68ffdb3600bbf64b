/*
 * Drops a profile's medals, then its replays unless another game holds the profiles folder.
 */
#include "game/replay/ProfileRecords.h"

#include "game/medals/Medals.h"
#include "game/profiles/ProfilesLock.h"
#include "game/replay/ReplayFiles.h"

void ForgetProfileRecords(int32_t profile) {
    ForgetMedals(profile);
    if (CurrentProfilesAccess() == ProfilesAccess::ReadOnly) return;
    ForgetProfileReplays(profile);
}
