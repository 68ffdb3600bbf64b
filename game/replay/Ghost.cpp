/*
 * Plays back the recorded best run as a translucent second soldier. Loading reads the run and
 * makes the meshes, moving advances a frame index by played time, and drawing poses the meshes
 * from the pose at that index. All three share the ghost state in game.replay and the meshes in
 * the session, so loading must come first.
 */
#include "game/replay/Ghost.h"

#include "engine/Color.h"
#include "engine/MaterialFactory.h"
#include "engine/Mesh.h"
#include "engine/Scene.h"
#include "game/GameState.h"
#include "game/messages/Say.h"
#include "game/player/PlayerPose.h"
#include "game/player/SoldierPose.h"
#include "game/replay/ReplayFiles.h"
#include "game/world/LevelSession.h"
#include "gamedata/SettingsTable.h"
#include "platform/IniSave.h"

namespace {

constexpr float kGhostAlpha = 0.45f;

// Without a run or meshes, moving and drawing do nothing.
bool GhostMade() {
    return game.session && game.session->ghost[kArms] && !game.replay.ghost.run.poses.empty();
}

void MakeGhostBody() {
    LevelSession& session = *game.session;
    for (int part = 0; part < kAnimChannels; ++part) {
        if (!session.body[part]) return;
        engine::Mesh* m = CreateSoldierPartMesh();
        // See-through, it tells itself from the player at a glance.
        m->SetColor(engine::RGBA(0.65f, 0.85f, 1, kGhostAlpha));
        session.ghost[part] = m;
    }
}

} // namespace

void LoadGhost() {
    GhostState& g = game.replay.ghost;
    // Cleared before any early return, so the run of an earlier level cannot play on in this one.
    g = GhostState{};
    if (game.settings.ghost == 0 || !game.session) return;
    const std::string path = ReplayPath(game.currentProfile, game.currentLevel, ReplayKind::Best);
    std::string message;
    Replay run;
    if (path.empty() || !ReadReplayFile(path, run, message) || run.poses.empty()) return;
    g.run = std::move(run);
    MakeGhostBody();
}

void SwitchGhost(bool on) {
    // Takes effect in memory even if the file cannot be written; LoadGhost reads it, moving and
    // drawing do not.
    game.settings.ghost = on ? 1 : 0;
    const std::string path =
        PlayerFilePath(platform::PlayerFileKind::Settings, gamedata::settings::kConfigFile);
    const auto failure = platform::SaveIniValues(
        path, {{gamedata::settings::kGhost.section, {{gamedata::settings::kGhost.name, on ? "1" : "0"}}}});
    if (failure) LogLine(Say(MessageId::GhostNotSaved, {*failure}));
}

void MoveGhost() {
    if (!GhostMade() || game.missionOver) return;
    GhostState& g = game.replay.ghost;
    g.playedMs += game.frameTime;
    const std::vector<ReplayFrame>& frames = g.run.frames;
    // Steps over each recorded frame that has wholly passed, so the two runs may differ in frame
    // rate. With frames of 16 and 17 ms and 20 ms played, next becomes 1 and runMs 16; the second
    // frame waits until 33 ms.
    while (g.next < static_cast<int>(frames.size()) &&
           g.runMs + frames[static_cast<size_t>(g.next)].frameMs <= g.playedMs) {
        g.runMs += frames[static_cast<size_t>(g.next)].frameMs;
        ++g.next;
    }
}

void DrawGhost() {
    if (!GhostMade()) return;
    const GhostState& g = game.replay.ghost;
    // Past its run's end the ghost has left the level.
    if (g.next >= static_cast<int>(g.run.poses.size())) return;
    const GhostPose& pose = g.run.poses[static_cast<size_t>(g.next)];
    engine::Mesh* const(&parts)[kAnimChannels] = game.session->ghost;
    SoldierBody body;
    body.x = pose.x;
    body.y = pose.y;
    body.speed = pose.speed;
    body.vSpeed = pose.vSpeed;
    body.dir = pose.dir;
    body.duck = pose.duck != 0;
    // The recorded pose holds no feet value, so the player's current one is used.
    body.feet = game.player.feet;
    for (int part = 0; part < kAnimChannels; ++part) {
        const int frame = pose.parts[part];
        // A frame number read from the file may lie past the texture table; such a part gets
        // texture 0.
        parts[part]->SetTexture(frame < kBodyFrameNumbers ? game.session->bodyTextures[part][frame] : 0);
    }
    PoseSoldier(parts, body, pose.angle, 0.0015f);
    RenderSoldier(parts, body.duck);
}
