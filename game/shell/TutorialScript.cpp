/*
 * Scripts the tutorial level by comparing the player's x with fixed positions on every call. The
 * table raises the early targets one after another. A separate stretch starts a named timer, and
 * the last two targets rise when it has run out. The armed flag in game.carriedOver lets the timer
 * start once per visit, and the mission ends when both last targets are down.
 */
#include "game/shell/TutorialScript.h"

#include "game/GameState.h"
#include "game/combat/PracticeTargets.h"
#include "game/player/Timers.h"
#include "game/shell/MissionEnd.h"
#include "game/sound/SoundSystem.h"
#include "game/world/LevelSession.h"

namespace {

// One target to raise and the x the player must have passed. Rows hold no "done" mark, so
// RaiseDummy is called again on each run while the player stays right of passX.
struct RaiseRow {
    float passX; // raised once the player is right of this
    int target;
    int facing;
    float x, y, speed; // y 0: on the ground
};

// Targets 4 and 5 share passX 190 and so rise together. Target 6 stands at 219, just left of its
// trigger at 220, so it comes up behind the player and has facing 0 where the others have 1.
constexpr RaiseRow kRaiseRows[] = {
    {145, 1, 1, 161.5f, 12.89f, 2}, {163, 2, 1, 173.8f, 0, 2}, {176, 3, 1, 186.4f, 0, 3},
    {190, 4, 1, 198, 0, 4},         {190, 5, 1, 204, 0, 2},    {220, 6, 0, 219, 0, 4},
    {220, 7, 1, 230, 0, 3},         {258, 8, 1, 268, 0, 4},
};

// StartTimer and GetTimer must use the same name, or the check for the countdown's end would look
// at another timer.
constexpr const char* kCountdownTimer = "tutorial_odliczanie";
constexpr float kCountdownS = 2;

// Both edges are excluded: with the band 294 to 306, x = 294 is still outside and 294.1 is inside.
bool InCountdownBand(float x) {
    return kCountdownLeftX < x && x < kCountdownRightX;
}

} // namespace

void RunTutorialScript() {
    // Without a session or its practice targets there is nothing to script, so the whole run is
    // skipped, bullet-time energy included.
    if (!game.session || !game.session->practiceTargets) return;
    PracticeTargets& targets = *game.session->practiceTargets;
    Player& player = game.player;
    for (const RaiseRow& row : kRaiseRows)
        if (player.x > row.passX) targets.RaiseDummy(row.target, row.facing, row.x, row.y, row.speed);
    // Arming happens before the timer is tested below, so on the first run inside the band the
    // test already sees the timer just started.
    if (InCountdownBand(player.x)) {
        if (!game.carriedOver.tutorialCountdownArmed) {
            StartTimer(0, kCountdownTimer, kCountdownS);
            game.carriedOver.tutorialCountdownArmed = true;
        }
    } else {
        // Stepping out disarms it, so coming back starts the two seconds again.
        game.carriedOver.tutorialCountdownArmed = false;
    }
    // The gain follows the step's length rather than the number of frames: a step of 20 ms adds 2.
    // No upper limit is applied here.
    if (287 < player.x && player.x < 293) player.bulletTimeEnergy += 0.1f * game.stepMs;
    // The band is tested again because a timer that runs out after the player has left must not
    // raise anything. The two targets stand on either side of the band, at 291.5 and 308.5.
    if (InCountdownBand(player.x) && !GetTimer(0, kCountdownTimer).active) {
        targets.RaiseDummy(9, 0, 291.5f, 0, 3);
        targets.RaiseDummy(10, 1, 308.5f, 0, 3);
    }
    // missionOver keeps the ending from being run again while both targets are still down.
    if (targets.Slot(9).down && targets.Slot(10).down && !game.missionOver) {
        // Normal speed is restored first because the sound update on the next line is handed this
        // value.
        player.slowMotion = 1;
        game.sound->Update(game.frameTime, player.slowMotion, CurrentLevelMusic());
        EndMission();
    }
}
