#include "game/profiles/ProfilesLock.h"

#include "game/GameState.h"
#include "game/messages/Say.h"
#include "game/profiles/Profiles.h"
#include "platform/AtomicFile.h"
#include "platform/FolderLock.h"
#include "platform/GamePaths.h"
#include "platform/MessageBox.h"

#include <string>

namespace {

// Held for the whole run: the lock is an open file of this process, dropped by the system at exit.
platform::FolderLock g_lock;

} // namespace

void ClaimProfilesFolder() {
    platform::EnsureDirectory(PlayerFilePath(platform::PlayerFileKind::Saves, "profiles"));
    switch (g_lock.TryTake(ProfilesPath() + ".lock")) {
    case platform::FolderLock::Result::Taken: {
        game.profilesAccess = ProfilesAccess::Owned;
        // Only the lock's owner may do this: another game's save in progress looks just the same.
        const int removed = platform::RemoveStaleTemporaries(ProfilesPath());
        if (removed > 0) LogLine(Say(MessageId::StaleTemporariesRemoved, {std::to_string(removed)}));
        break;
    }
    case platform::FolderLock::Result::HeldElsewhere:
        game.profilesAccess = ProfilesAccess::ReadOnly;
        LogLine(
            Say(MessageId::ProfilesLockedLog, {PlayerFilePath(platform::PlayerFileKind::Saves, "profiles")}));
        platform::ShowMessage("Blotvale", Say(MessageId::ProfilesLockedDialog));
        break;
    case platform::FolderLock::Result::Failed:
        // Most likely a folder that cannot be written: the first save tells the player why.
        game.profilesAccess = ProfilesAccess::Unclaimed;
        break;
    }
}

void ReleaseProfilesFolder() {
    g_lock.Release();
    game.profilesAccess = ProfilesAccess::Unclaimed;
}

ProfilesAccess CurrentProfilesAccess() {
    return game.profilesAccess;
}
