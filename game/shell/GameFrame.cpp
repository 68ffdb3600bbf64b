// The frame loop: one frame per call, the state actions and the in-level pipeline.
#include "engine/Atmosphere.h"
#include "engine/Engine.h"
#include "engine/Color.h"
#include "engine/Math.h"
#include "engine/MaterialFactory.h"
#include "engine/TextureFactory.h"
#include "engine/Landscape.h"
#include "engine/Mesh.h"
#include "engine/RenderSurface.h"
#include "engine/Screen2D.h"
#include "game/profiles/Campaign.h"
#include "game/ui/Overlay.h"
#include "game/world/LevelTables.h"
#include "game/world/LevelLoading.h"
#include "game/shell/Game.h"
#include "game/ui/UiKit.h"
#include "game/world/ParticleSystem.h"
#include "game/player/Player.h"
#include "game/profiles/Profiles.h"
#include "game/ui/Screens.h"
#include "game/sound/SoundSystem.h"
#include "game/player/Timers.h"
#include "game/GameState.h"
#include "game/world/WorldDrawing.h"

#include <cmath>

void TMainForm::AppIdle(bool& done) {
    // F1 .. F3
    done = false;
    Engine->ShowWindow();
    frameTime = 0.04f * Engine->GetTimeElapsed() + 0.96f * frameTime;
    // F4 .. F5
    if (gameState != StatePlaying) RunStateAction();
    if (gameState == StatePlaying) InLevelFrame();
    // F6
    SoundSystem->Update();
    Engine->DoEvents();
    // A desktop's close box (or Ctrl-C in the terminal) ends the game: a window that refuses to close
    // leaves the player no way out. Profiles are saved as they change, so nothing is lost.
    if (Engine->CloseRequested()) gameState = StateQuit;
}

void TMainForm::StartLevel(int level, bool loadTextures) {
    if ((loadTextures && !LoadLevelTex(level)) || !LoadLevel(level)) {
        // The player has been told what is wrong; nothing of the level stays loaded.
        UnLoadLevelTex(level);
        gameState = options_.level ? StateQuit : StateMainMenu;
        if (options_.level) exitStatus_ = 1;
        return;
    }
    DrawLoadingFrame();
    gameState = StatePlaying;
}

void TMainForm::RunStateAction() {
    TProfile& profile = ProfileTable[CurrentProfile];
    switch (gameState) {
    case StateIntro:
        IntroScreen();
        break;
    case StateMainMenu:
        MainMenuScreen();
        break;
    case StateStartMission:
        freeMode = false;
        StartLevel(profile.levelReached, true);
        break;
    case StateProfiles:
        ProfilesScreen();
        break;
    case StateLeaveLevel:
        SoundSystem->StopAll();
        UnLoadLevel();
        UnLoadLevelTex(currentLevel);
        gameState = StateMainMenu;
        break;
    case StatePauseMenu:
        PauseMenuScreen();
        break;
    case StateMissionComplete:
        SoundSystem->StopAll();
        UnLoadLevel();
        UnLoadLevelTex(currentLevel);
        gameState = AdvanceCampaign(profile);
        break;
    case StateCredits:
        CreditsScreen();
        break;
    case StateCharacter:
        CharacterScreen();
        break;
    case StateMissionBriefing:
        BriefingScreen(profile.levelReached);
        break;
    case StateLevelSelect:
        LevelSelectScreen();
        break;
    case StateStartFreeLevel:
        freeMode = true;
        StartLevel(freeLevel, true);
        break;
    case StateRestartFreeLevel:
        SoundSystem->StopAll();
        UnLoadLevel();
        StartLevel(freeLevel, false);
        break;
    case StateMissionFailed:
        if (RetryOrGameOver(profile)) {
            SoundSystem->StopAll();
            UnLoadLevel();
            StartLevel(profile.levelReached, false);
        } else {
            SoundSystem->StopAll();
            UnLoadLevel();
            UnLoadLevelTex(currentLevel);
            SoundSystem->Play("game_over");
            gameState = StateGameOver;
        }
        break;
    case StateGameOver:
        GameOverScreen();
        break;
    case StateGameEnd:
        GameEndScreen();
        break;
    case StateQuit:
        QuitGame();
        break;
    default:
        break;
    }
}

void TMainForm::InLevelFrame() {
    // P1 .. P2
    ATE = frameTime / p.slowmo;
    PartStartStop();
    // P3 .. P5
    if (ctf_mode != 1 && p.x > end_x && !missionOver) {
        missionOver = true;
        SoundSystem->StopAll();
        SoundSystem->Play("end_mission");
    }
    if (ctf_mode == 1 && p.x >= end_x && !ctfFlagTaken) {
        SoundSystem->Play("ctf_mode");
        ctfFlagTaken = true;
    }
    if (p.x <= start_x && ctfFlagTaken && !missionOver) {
        missionOver = true;
        SoundSystem->StopAll();
        SoundSystem->Play("end_mission");
    }
    // P6: the water breathes (radians of the millisecond clock)
    const double t = Engine->GetTick();
    if (snowing == 0) {
        Landscape->SetWaterMotion(-1, -1, static_cast<float>(0.15 * std::sin(0.001 * t)));
        Landscape->SetWaterHeight(water_height + static_cast<float>(0.02 * std::sin(0.002 * t)));
    }
    // P8 .. P9
    PlayerControls();
    // P10 .. P15
    if (postProcessing == 1)
        RenderSurface->StartRender(true);
    else
        Engine->Clear();
    Atmosphere->SetFogEnable(false);
    if (move_sky == 1) skyMesh->SetTextureOffset(static_cast<float>(0.00001 * t), 0, 1, 1, true);
    skyMesh->Render();
    Atmosphere->SetFogEnable(true);
    Landscape->RenderPass(false, false);
    // P16
    if (!missionOver) Obsluga_Playera();
    // P19 .. P23
    Particles->Update();
    RysujObiekty();
    Landscape->Render(true);
    UpdateStatus();
    Atmosphere->RenderPass();
    // P24 .. P27
    if (postProcessing == 1) {
        RenderSurface->EndRender();
        Engine->Clear();
    }
    Rysuj2d();
    Engine->RenderToScreen();
}
