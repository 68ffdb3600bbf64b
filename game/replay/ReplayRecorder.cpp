#include "game/replay/ReplayRecorder.h"

#include "game/GameState.h"
#include "game/messages/Say.h"
#include "game/player/Animation.h"
#include "game/profiles/ProfilesLock.h"
#include "game/replay/ReplayFiles.h"
#include "game/replay/ReplayWriter.h"

namespace {

// The run goes on this long after the mission is won, so a watch sees the win.
constexpr int kFramesAfterEnd = 90;

ReplayStart CaptureStart() {
    const Player& p = game.player;
    ReplayStart s{.level = game.currentLevel,
                  .profile = game.currentProfile,
                  .freeMode = game.freeMode,
                  .seed = game.replay.levelSeed,
                  .difficulty = game.profiles[game.currentProfile].difficulty,
                  .lives = p.lives,
                  .life = p.life,
                  .godMode = p.godMode,
                  .blinkDimmed = p.blinkDimmed,
                  .dead = p.dead,
                  .inBuilding = p.inBuilding,
                  .invulnerable = game.invulnerable,
                  .playerSize = game.settings.playerSize,
                  .postProcessing = game.settings.postProcessing,
                  .timers = {},
                  .hintFades = {},
                  .tutorialCountdownArmed = false};
    for (int slot = 0; slot < kTimerSlots; ++slot) {
        const Timer& t = game.timers[0][slot];
        s.timers[slot] = {.time = t.time, .elapsed = t.elapsed, .active = t.active};
    }
    for (int slot = 0; slot <= kPopupSlots; ++slot) {
        const PopupFade& f = game.carriedOver.popupFades[slot];
        s.hintFades[slot] = {.state = static_cast<int8_t>(f.state), .alpha = f.alpha};
    }
    s.tutorialCountdownArmed = game.carriedOver.tutorialCountdownArmed;
    return s;
}

uint8_t FlagsOf(const SoldierIntent& i) {
    return static_cast<uint8_t>((i.idle ? kReplayIdle : 0) | (i.paced ? kReplayPaced : 0) |
                                (i.halt ? kReplayHalt : 0) | (i.jump ? kReplayJump : 0) |
                                (i.duck ? kReplayDuck : 0) | (i.fire ? kReplayFire : 0) |
                                (i.bulletTime ? kReplayBulletTime : 0));
}

GhostPose PoseOf(const Player& p) {
    GhostPose g{.x = p.x,
                .y = p.y,
                .angle = p.angle,
                .speed = p.speed,
                .vSpeed = p.vSpeed,
                .dir = static_cast<uint8_t>(p.dir != 0),
                .duck = static_cast<uint8_t>(p.duck)};
    for (int part = 0; part < 4; ++part)
        g.parts[part] = static_cast<uint8_t>(AnimFrame(0, static_cast<BodyPart>(part)));
    return g;
}

} // namespace

void BeginRecording() {
    LogReplaySaves();
    ReplayState& r = game.replay;
    r.recorded = Replay{};
    if (r.recordingOff) return;
    // Room for the longest run now, so no frame ever allocates; pages no frame reaches are never touched.
    r.recorded.frames.reserve(kMaxReplayFrames);
    r.recorded.poses.reserve(kMaxReplayFrames);
    r.recorded.start = CaptureStart();
    r.framesAfterEnd = 0;
    r.recording = true;
}

void RecordLevelFrame() {
    ReplayState& r = game.replay;
    if (!r.recording || r.recorded.frames.size() >= static_cast<size_t>(kMaxReplayFrames)) return;
    if (game.missionOver && ++r.framesAfterEnd > kFramesAfterEnd) return;
    const SoldierIntent& i = game.player.intent;
    // The fire that counted: a press a menu acted on stays latched through the frame and did not fire.
    SoldierIntent played = i;
    played.fire = i.fire && !game.mouse.clickLatch;
    r.recorded.frames.push_back({.frameMs = game.frameTime,
                                 .walk = i.walk,
                                 .aimX = i.aimX,
                                 .aimY = i.aimY,
                                 .flags = FlagsOf(played)});
    r.recorded.poses.push_back(PoseOf(game.player));
}

void FinishRecording() {
    ReplayState& r = game.replay;
    if (!r.recording) return;
    r.recording = false;
    // A game that may not write the profiles' folder (another holds it) saves no replays either.
    if (r.recorded.frames.empty() || !game.replayWriter ||
        CurrentProfilesAccess() == ProfilesAccess::ReadOnly)
        return;
    // Won only if the recording reached the win (an hour-long run is cut before it); timed as the medals are.
    r.recorded.summary = {.finished = game.missionOver && r.framesAfterEnd > 0,
                          .playMs = game.runStats.playMs};
    const ReplayStart& s = r.recorded.start;
    ReplaySaveJob job{.replay = std::move(r.recorded),
                      .lastPath = ReplayPath(s.profile, s.level, ReplayKind::Last),
                      .bestPath = ReplayPath(s.profile, s.level, ReplayKind::Best)};
    r.recorded = Replay{};
    if (job.lastPath.empty()) return;
    job.replay.version = ReplayVersion();
    game.replayWriter->Save(std::move(job));
}

void LogReplaySaves() {
    if (!game.replayWriter) return;
    for (const std::string& line : game.replayWriter->TakeMessages())
        LogLine(Say(MessageId::ReplayNotSaved, {line}));
}
