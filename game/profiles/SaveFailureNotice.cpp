/*
 * Turns the errno of a failed save into words and shows them once per run of failures, using a
 * flag in the game state.
 */
#include "game/profiles/SaveFailureNotice.h"

#include "game/GameState.h"
#include "game/messages/Say.h"
#include "platform/MessageBox.h"

#include <cerrno>
#include <cstring>

std::string SaySaveFailure(int error) {
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        return Say(MessageId::SaveReasonDiskFull);
    case EROFS:
    case EACCES:
    case EPERM:
        return Say(MessageId::SaveReasonReadOnly);
    case EISDIR:
    case ENOTEMPTY:
    case EEXIST:
        return Say(MessageId::SaveReasonNotAFile);
    default:
        return Say(MessageId::SaveReasonOther, {std::strerror(error)});
    }
}

void NoteSaveResult(bool saved, int error) {
    if (saved) {
        // A working save rearms the notice: fail, fail, save, fail shows two messages, for the
        // first and the last failure.
        game.saveFailureTold = false;
        return;
    }
    if (game.saveFailureTold) return;
    game.saveFailureTold = true;
    platform::ShowMessage("Blotvale", Say(MessageId::ProfilesUnsavedDialog, {SaySaveFailure(error)}));
}

void ResetSaveFailureNotice() {
    game.saveFailureTold = false;
}
