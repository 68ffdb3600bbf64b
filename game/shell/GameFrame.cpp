// The frame loop: one frame per call, doing what the state table (StateTable.cpp) says for the game state.
#include "engine/Engine.h"
#include "engine/InputDevice.h"
#include "game/GameState.h"
#include "game/profiles/CampaignProgress.h"
#include "game/profiles/ProfileLimits.h"
#include "game/profiles/Profiles.h"
#include "game/replay/Ghost.h"
#include "game/replay/ReplayFiles.h"
#include "game/replay/ReplayPlayback.h"
#include "game/replay/ReplayRecorder.h"
#include "game/shell/Game.h"
#include "game/shell/SceneScale.h"
#include "game/sound/SoundSystem.h"
#include "game/ui/LoadingScreen.h"
#include "game/ui/WatchBar.h"
#include "game/ui/menu/MenuCommands.h"
#include "game/world/LevelFolder.h"
#include "game/world/LevelLoading.h"

Game::Game(const HarnessOptions& options) : options_(options) {}

Game::~Game() = default;

void Game::RunFrame() {
    game.engine->ShowWindow();
    if (options_.benchEmpty) {
        // The display's floor: a cleared frame presented, nothing else.
        game.engine->Clear();
        game.engine->RenderToScreen();
        game.engine->DoEvents();
        if (game.engine->CloseRequested()) ChangeState(StateQuit);
        ++game.frame;
        return;
    }
    game.frameTime = 0.04f * game.engine->GetTimeElapsed() + 0.96f * game.frameTime;
    // Before the screen reads the pointer (a pause menu finds it at the middle) and after a screen
    // resumes play (the level gets its pointer back at once).
    CapturePointerWhilePlaying();
    if (game.state != StatePlaying) {
        // The front end's commands live for this frame: whatever the screen leaves is not for the next.
        GatherMenuCommands();
        RunStateAction();
        ClearMenuCommands();
    }
    CapturePointerWhilePlaying();
    if (game.state == StatePlaying) {
        SwitchScreen(nullptr);
        if (WatchingReplay())
            WatchFrame();
        else
            PlayLevelFrame();
    }
    game.sound->Update(game.frameTime, game.player.slowMotion, CurrentLevelMusic());
    game.engine->DoEvents();
    // A desktop's close box (or Ctrl-C in the terminal) ends the game: a window that refuses to close
    // leaves the player no way out. Profiles are saved as they change, so nothing is lost.
    if (game.engine->CloseRequested()) ChangeState(StateQuit);
    FollowScreenSize();
    ++game.frame;
}

void Game::RunStateAction() {
    for (const StateEntry& entry : States()) {
        if (entry.state != game.state) continue;
        Screen* screen = entry.screen ? entry.screen(*this) : nullptr;
        SwitchScreen(screen);
        if (screen) screen->Frame();
        if (entry.step) (this->*entry.step)();
        return;
    }
}

// The pointer belongs to the level only while it is played: the menus, and the pause menu above all,
// give it back, so a windowed player can always reach the window's close button.
void Game::CapturePointerWhilePlaying() {
    // A watch and a won mission's end take the pointer for their buttons.
    const bool wanted = game.state == StatePlaying && !WatchingReplay() && !game.missionOver;
    if (wanted == game.input->RelativeMouse()) return;
    game.input->SetRelativeMouse(wanted);
    // The aim left the pointer anywhere, perhaps over a menu's button.
    if (!wanted) game.input->CentrePointer();
}

void Game::SwitchScreen(Screen* next) {
    if (next == currentScreen_) return;
    if (currentScreen_) currentScreen_->Leave();
    currentScreen_ = next;
    if (currentScreen_) currentScreen_->Enter();
}

void Game::StartLevel(int level, bool loadTextures) {
    const LevelFolder folder{level};
    if ((loadTextures && !LoadLevelTextures(folder)) || !LoadLevel(folder)) {
        // The player has been told what is wrong; nothing of the level stays loaded.
        UnloadLevelTextures(folder);
        // A level started from the command line has nothing to go back to.
        const bool fromCommandLine =
            options_.level || options_.campaignProfile || !options_.watchPath.empty();
        ChangeState(fromCommandLine ? StateQuit : StateMainMenu);
        if (fromCommandLine) exitStatus_ = 1;
        return;
    }
    if (WatchingReplay()) {
        ApplyReplayStart();
    } else {
        BeginRecording();
        LoadGhost();
    }
    game.replay.offerArmed = false;
    PrepareWatchTexts();
    DrawLoadingFrame();
    SceneScaleLevelStarted();
    ChangeState(StatePlaying);
}

void Game::LeaveLevel() {
    game.sound->StopAll();
    UnloadLevel();
    UnloadLevelTextures(LevelFolder{game.currentLevel});
}

void Game::StartMission() {
    game.freeMode = false;
    StartLevel(CampaignLevel(game.profiles[game.currentProfile]), true);
}

void Game::EndLevelForMenu() {
    LeaveLevel();
    ChangeState(NextOrWatch(StateMainMenu));
}

void Game::CompleteMission() {
    LeaveLevel();
    ChangeState(NextOrWatch(AdvanceCampaign(game.profiles[game.currentProfile])));
}

int32_t Game::NextOrWatch(int32_t next) {
    ReplayState& replay = game.replay;
    if (!replay.watchAfterMission) return next;
    replay.watchAfterMission = false;
    replay.watch.path = ReplayPath(game.currentProfile, game.currentLevel, ReplayKind::Last);
    replay.watch.returnTo = next;
    return StateWatchReplay;
}

void Game::StartFreeLevel() {
    game.freeMode = true;
    StartLevel(game.freeLevel, true);
}

void Game::RestartFreeLevel() {
    game.sound->StopAll();
    UnloadLevel();
    StartLevel(game.freeLevel, false);
}

void Game::FailMission() {
    Profile& profile = game.profiles[game.currentProfile];
    if (RetryOrGameOver(profile)) {
        game.sound->StopAll();
        UnloadLevel();
        StartLevel(CampaignLevel(profile), false);
    } else {
        LeaveLevel();
        game.sound->Play("game_over");
        ChangeState(StateGameOver);
    }
}

void Game::Quit() {
    quitRequested_ = true;
}
