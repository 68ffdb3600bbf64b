// The frame loop: one frame per call, the state actions and the in-level pipeline.
#include "engine/TTVEngine.h"
#include "engine/TTVGlobals.h"
#include "engine/TTVRenderSurface.h"
#include "engine/TTVScreen2DImmediate.h"
#include "game/GameStates.h"
#include "game/LevelLoading.h"
#include "game/MainForm.h"
#include "game/Menu.h"
#include "game/Profiles.h"
#include "game/Screens.h"
#include "game/SoundSystem.h"
#include "game/Status.h"
#include "game/TypeDeclar.h"

void TMainForm::AppIdle(bool& done) {
    // F1 .. F3
    done = false;
    Engine->ShowWindow();
    // Smooths the frame time by taking 4% of the new reading: after a steady 16, a single reading
    // of 66 gives 2.64 + 15.36 = 18, so one slow frame hardly shows in the game's speed.
    frameTime = 0.04f * Engine->GetTimeElapsed() + 0.96f * frameTime;
    // F4 .. F5
    if (gameState != StatePlaying) RunStateAction();
    // Tested afresh instead of with an else, so a level started by the state action above plays
    // its first frame in this same call.
    if (gameState == StatePlaying) InLevelFrame();
    // F6
    SoundSystem->Update();
    Engine->DoEvents();
    // The close box only brings the window back; the game ends through its menu.
    Engine->CloseRequested();
}

// Restarts pass false for loadTextures to reuse the set still loaded from the last attempt. On
// failure the textures are unloaded and gameState leaves the start state, so the load is not tried
// again every frame. With a level set in the options the program quits with exit status 1;
// otherwise the main menu returns.
void TMainForm::StartLevel(int level, bool loadTextures) {
    if (loadTextures && !LoadLevelTex(level)) {
        UnLoadLevelTex(level);
        gameState = options_.level ? StateQuit : StateMainMenu;
        if (options_.level) exitStatus_ = 1;
        return;
    }
    if (!LoadLevel(level)) {
        UnLoadLevelTex(level);
        textureList.clear();
        gameState = options_.level ? StateQuit : StateMainMenu;
        if (options_.level) exitStatus_ = 1;
        return;
    }
    DrawLoadingFrame();
    gameState = StatePlaying;
}

// Runs one action for the current state. An action that changes gameState does not run the next
// one here; that waits for the following frame, except that StatePlaying is picked up at once by
// AppIdle.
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
        // The level goes before its textures, the reverse of the order in StartLevel.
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
        // AdvanceCampaign picks the next state, so no fixed state is set here.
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
        // The textures are deliberately not unloaded, because StartLevel is told not to load them
        // again.
        UnLoadLevel();
        StartLevel(freeLevel, false);
        break;
    case StateMissionFailed:
        // A retry keeps the level's textures and builds the level anew; a game over releases both.
        if (RetryOrGameOver(profile)) {
            SoundSystem->StopAll();
            UnLoadLevel();
            StartLevel(profile.levelReached, false);
        } else {
            SoundSystem->StopAll();
            UnLoadLevel();
            UnLoadLevelTex(currentLevel);
            // Has to follow StopAll, which would otherwise cut this sound off as well.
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

// Runs the level's step: game time, the mission's end, then drawing. An ordinary level ends past
// end_x. With ctf_mode 1 the player must reach end_x to take the flag and then come back to
// start_x.
void TMainForm::InLevelFrame() {
    // P1
    ATE = frameTime / p.slowmo;
    // P3 .. P5
    if (ctf_mode != 1 && p.x > end_x && !missionOver) {
        // Setting the flag makes this branch run once, although the player stays past end_x in
        // later frames. Without it the sounds would stop and restart every frame.
        missionOver = true;
        SoundSystem->StopAll();
        SoundSystem->Play("end_mission");
    }
    if (ctf_mode == 1 && p.x >= end_x && !ctfFlagTaken) {
        SoundSystem->Play("ctf_mode");
        ctfFlagTaken = true;
    }
    // Requires the flag, since the player begins the level at start_x and would otherwise finish
    // at once.
    if (p.x <= start_x && ctfFlagTaken && !missionOver) {
        missionOver = true;
        SoundSystem->StopAll();
        SoundSystem->Play("end_mission");
    }
    // P10
    if (postProcessing == 1)
        RenderSurface->StartRender(true);
    else
        Engine->Clear();
    // P22
    UpdateStatus();
    // P24 .. P27: the surface's picture is composed full-screen before the 2-D pass.
    if (postProcessing == 1) {
        // The surface is closed before its texture is drawn, and the screen needs its own clear
        // because the one in the other branch above was skipped.
        RenderSurface->EndRender();
        Engine->Clear();
        const uint32_t white = TTVGlobals::RGBA(1, 1, 1, 1);
        Screen2D->Begin();
        Screen2D->SetAlphaMode(0);
        // Texture coordinates 0 to 1 stretch the whole surface over the whole screen, whatever
        // size the surface has.
        Screen2D->DrawTexture(RenderSurface->GetTexture(), 0, 0, static_cast<float>(screenWidth),
                              static_cast<float>(screenHeight), white, white, white, white, 0, 0, 1, 1);
        Screen2D->End();
    }
    // Shared by both paths: the frame is shown once, whether it was drawn directly or through the
    // surface.
    Engine->RenderToScreen();
}
