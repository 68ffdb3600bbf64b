/*
 * Puts a recorded run in place of the live game's settings, random seed, frame time and player
 * intent, all through game.replay.watch. A watch goes LoadWatchedReplay, BeginWatch, the level
 * load with StartLevelRandom, ApplyReplayStart, then TakeReplayFrame and ReplayPlayerInput for
 * each frame, and EndWatch last. The frame functions read the frame at watch.next but do not move
 * it on.
 */
#include "game/replay/ReplayPlayback.h"

#include "game/GameState.h"
#include "game/core/Random.h"
#include "game/messages/Say.h"
#include "game/player/PlayerInput.h"
#include "game/replay/ReplayFiles.h"

bool WatchingReplay() {
    return game.replay.watch.on;
}

uint32_t StartLevelRandom() {
    if (!WatchingReplay()) return Randomize();
    const uint32_t seed = game.replay.watch.replay.start.seed;
    SeedRandom(seed);
    return seed;
}

bool LoadWatchedReplay(std::string& message) {
    WatchState& w = game.replay.watch;
    // Cleared first, so a failed read cannot leave the frames of an earlier watch behind.
    w.replay = Replay{};
    if (!ReadReplayFile(w.path, w.replay, message)) return false;
    // A run of no frames can decode well but has nothing to play, so it is refused as damaged.
    if (!w.replay.frames.empty()) return true;
    message = Say(MessageId::ReplayDamaged);
    return false;
}

void BeginWatch() {
    WatchState& w = game.replay.watch;
    const ReplayStart& s = w.replay.start;
    // Saved before anything is overwritten. A second call without EndWatch between would save the
    // watched run's values as the player's own.
    w.ownPlayerSize = game.settings.playerSize;
    w.ownPostProcessing = game.settings.postProcessing;
    w.ownFreeMode = game.freeMode;
    w.ownFreeLevel = game.freeLevel;
    w.ownInvulnerable = game.invulnerable;
    game.settings.playerSize = s.playerSize;
    game.settings.postProcessing = s.postProcessing;
    game.freeMode = s.freeMode;
    if (s.freeMode) game.freeLevel = s.level;
    game.invulnerable = s.invulnerable;
    w.on = true;
    w.next = 0;
    w.speed = 1;
    w.paused = w.pauseAsked = w.ended = false;
}

void ApplyReplayStart() {
    const ReplayStart& s = game.replay.watch.replay.start;
    Player& p = game.player;
    p.lives = s.lives;
    p.life = s.life;
    p.godMode = s.godMode;
    p.blinkDimmed = s.blinkDimmed;
    p.dead = s.dead;
    p.inBuilding = s.inBuilding;
    for (int slot = 0; slot < kTimerSlots; ++slot) {
        Timer& t = game.timers[0][slot];
        t.time = s.timers[slot].time;
        t.elapsed = s.timers[slot].elapsed;
        t.active = s.timers[slot].active;
    }
    for (int slot = 0; slot <= kPopupSlots; ++slot)
        game.carriedOver.popupFades[slot] = {.state = s.hintFades[slot].state,
                                             .alpha = s.hintFades[slot].alpha};
    game.carriedOver.tutorialCountdownArmed = s.tutorialCountdownArmed;
}

void TakeReplayFrame() {
    WatchState& w = game.replay.watch;
    if (w.next < static_cast<int>(w.replay.frames.size()))
        game.frameTime = w.replay.frames[static_cast<size_t>(w.next)].frameMs;
}

void ReplayPlayerInput() {
    const WatchState& w = game.replay.watch;
    // No range check here: next must be below the frame count, which TakeReplayFrame does test.
    const ReplayFrame& f = w.replay.frames[static_cast<size_t>(w.next)];
    game.player.intent = {.idle = (f.flags & kReplayIdle) != 0,
                          .walk = f.walk,
                          .paced = (f.flags & kReplayPaced) != 0,
                          .halt = (f.flags & kReplayHalt) != 0,
                          .jump = (f.flags & kReplayJump) != 0,
                          .duck = (f.flags & kReplayDuck) != 0,
                          .fire = (f.flags & kReplayFire) != 0,
                          .bulletTime = (f.flags & kReplayBulletTime) != 0,
                          .aimX = f.aimX,
                          .aimY = f.aimY};
    // The recorded fire flag already leaves out presses a menu took, so a latch from the viewer's
    // own click is dropped before FireStep.
    game.mouse.clickLatch = false;
    FireStep();
    BulletTimeStep();
}

void EndWatch() {
    WatchState& w = game.replay.watch;
    // Without a watch the own values are stale or still at their defaults and must not reach the
    // settings.
    if (!w.on) return;
    w.on = false;
    game.settings.playerSize = w.ownPlayerSize;
    game.settings.postProcessing = w.ownPostProcessing;
    game.freeMode = w.ownFreeMode;
    game.freeLevel = w.ownFreeLevel;
    game.invulnerable = w.ownInvulnerable;
    w.replay = Replay{};
}
