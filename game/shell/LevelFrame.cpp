// One frame of a played level: the mission's end, the water, the player, the 3-D picture and the overlay.
#include "engine/Atmosphere.h"
#include "engine/Engine.h"
#include "engine/Landscape.h"
#include "engine/Mesh.h"
#include "engine/RenderSurface.h"
#include "game/GameState.h"
#include "game/medals/Medals.h"
#include "game/player/Player.h"
#include "game/player/Timers.h"
#include "game/replay/Ghost.h"
#include "game/replay/ReplayPlayback.h"
#include "game/replay/ReplayRecorder.h"
#include "game/shell/Game.h"
#include "game/shell/MissionEnd.h"
#include "game/shell/SceneScale.h"
#include "game/shell/TutorialScript.h"
#include "game/sound/SoundSystem.h"
#include "game/ui/Overlay.h"
#include "game/ui/WatchBar.h"
#include "game/world/LevelSession.h"
#include "game/world/ParticleSystem.h"
#include "game/world/WorldDrawing.h"

#include <cmath>

void EndMission() {
    game.missionOver = true;
    // A watched replay's end is that run's end again: it earned its medals when it was played.
    if (!WatchingReplay()) AwardMedalsForFinishedRun();
    game.sound->StopAll();
    game.sound->Play("end_mission");
}

namespace {

// Past the end marker wins a level; in capture the flag the flag is taken there and must come home.
void CheckMissionEnd() {
    const Player& player = game.player;
    const LevelInfo& level = CurrentLevelInfo();
    if (level.ctfMode != 1 && player.x > level.endX && !game.missionOver) EndMission();
    if (level.ctfMode == 1 && player.x >= level.endX && !game.ctfFlagTaken) {
        game.sound->Play("ctf_mode");
        game.ctfFlagTaken = true;
        if (game.session->bots) game.session->bots->LoadBots(LevelFolder{game.currentLevel}, true);
    }
    if (player.x <= level.startX && game.ctfFlagTaken && !game.missionOver) EndMission();
}

} // namespace

void Game::PlayLevelFrame() {
    LevelSession& session = *game.session;
    UpdateSceneScale();
    game.stepMs = game.frameTime / game.player.slowMotion;
    if (!game.missionOver) game.runStats.playMs += game.frameTime;
    EmitLevelSmoke();
    CheckMissionEnd();
    // The water breathes on the millisecond clock (radians).
    const double t = game.engine->GetTick();
    if (CurrentLevelInfo().snowing == 0) {
        session.landscape->SetWaterMotion(-1, -1, static_cast<float>(0.15 * std::sin(0.001 * t)));
        session.landscape->SetWaterHeight(CurrentLevelInfo().waterHeight +
                                          static_cast<float>(0.02 * std::sin(0.002 * t)));
    }
    if (game.currentLevel == 0) RunTutorialScript();
    PlayerControls();
    // The world goes into its surface (a share of the screen's size), which the overlay scales up once.
    const bool throughSurface = SceneSurfaceInUse();
    if (throughSurface)
        game.renderSurface->StartRender(true);
    else
        game.engine->Clear();
    session.atmosphere->SetFogEnable(false);
    if (CurrentLevelInfo().moveSky == 1)
        session.sky->SetTextureOffset(static_cast<float>(0.00001 * t), 0, 1, 1, true);
    session.sky->Render();
    session.atmosphere->SetFogEnable(true);
    session.landscape->RenderWater();
    if (!game.missionOver) UpdatePlayer();
    MoveGhost();
    session.paintballs->UpdateBullets();
    if (session.bots) {
        session.bots->ThinkBots();
        session.bots->MoveBots();
    }
    // Targets only rise and fall in the tutorial.
    if (game.currentLevel == 0 && session.practiceTargets) session.practiceTargets->UpdateDummies();
    session.particles->Update();
    DrawLevelObjects();
    session.landscape->RenderTerrain();
    UpdateTimers();
    RecordLevelFrame();
    if (throughSurface) {
        game.renderSurface->EndRender();
        game.engine->Clear(); // dropped by the back end: the composed world covers the window
    }
    DrawOverlay();
    if (WatchingReplay()) DrawWatchBar();
    // The pause menu shows the level as it stopped.
    if (game.state == StatePauseMenu) game.engine->KeepNextFrame();
    game.engine->RenderToScreen();
}
