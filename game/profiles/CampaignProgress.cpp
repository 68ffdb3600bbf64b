/*
 * Moves a profile on after a won or lost campaign level and saves it at once.
 */
#include "game/profiles/CampaignProgress.h"

#include "game/GameState.h"
#include "game/profiles/Profiles.h"

int32_t AdvanceCampaign(Profile& profile) {
    int32_t next = StateMissionBriefing;
    if (profile.levelReached < 18) {
        const int32_t won = profile.levelReached;
        profile.levelReached += 1;
        if (won > profile.bestLevel) profile.bestLevel = won;
        SaveProfiles();
        next = StateMissionBriefing;
    }
    // Not an else: winning level 17 raises levelReached to 18 above and lands here in the same
    // call, ending at kCampaignFinished with bestLevel 18.
    if (profile.levelReached == 18) {
        profile.levelReached = kCampaignFinished;
        profile.bestLevel = 18;
        SaveProfiles();
        next = StateGameEnd;
    }
    return next;
}

bool RetryOrGameOver(Profile& profile) {
    // Lives are only tested here, not taken away.
    if (profile.lives != 0) {
        SaveProfiles();
        return true;
    }
    profile.lives = 5;
    profile.levelReached = 0;
    profile.score = 0;
    SaveProfiles();
    return false;
}
