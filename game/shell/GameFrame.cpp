// The frame loop: one frame per call, and the table of what each game state does.
#include "engine/Engine.h"
#include "game/GameState.h"
#include "game/profiles/CampaignProgress.h"
#include "game/profiles/Profiles.h"
#include "game/shell/Game.h"
#include "game/sound/SoundSystem.h"
#include "game/ui/LoadingScreen.h"
#include "game/world/LevelLoading.h"

Game::Game(const HarnessOptions& options)
    : options_(options), states_{
                             {StateIntro, "intro", &intro_, nullptr},
                             {StateMainMenu, "main menu", &mainMenu_, nullptr},
                             {StateStartMission, "start mission", nullptr, &Game::StartMission},
                             {StatePlaying, "playing", nullptr, nullptr},
                             {StateProfiles, "profiles", &profiles_, nullptr},
                             {StateLeaveLevel, "leave level", nullptr, &Game::EndLevelForMenu},
                             {StatePauseMenu, "pause menu", &pauseMenu_, nullptr},
                             {StateMissionComplete, "mission complete", nullptr, &Game::CompleteMission},
                             {StateCredits, "credits", &credits_, nullptr},
                             {StateCharacter, "character", &character_, nullptr},
                             {StateMissionBriefing, "mission briefing", &briefing_, nullptr},
                             {StateLevelSelect, "level select", &levelSelect_, nullptr},
                             {StateStartFreeLevel, "start free level", nullptr, &Game::StartFreeLevel},
                             {StateRestartFreeLevel, "restart free level", nullptr, &Game::RestartFreeLevel},
                             {StateMissionFailed, "mission failed", nullptr, &Game::FailMission},
                             {StateGameOver, "game over", &gameOver_, nullptr},
                             {StateGameEnd, "game end", &gameEnd_, nullptr},
                             {StateQuit, "quit", nullptr, &Game::Quit},
                         } {}

Game::~Game() = default;

void Game::RunFrame() {
    game.engine->ShowWindow();
    game.frameTime = 0.04f * game.engine->GetTimeElapsed() + 0.96f * game.frameTime;
    if (game.state != StatePlaying) RunStateAction();
    if (game.state == StatePlaying) {
        SwitchScreen(nullptr);
        PlayLevelFrame();
    }
    game.sound->Update(game.frameTime, game.player.slowMotion, game.levelMusic);
    game.engine->DoEvents();
    // A desktop's close box (or Ctrl-C in the terminal) ends the game: a window that refuses to close
    // leaves the player no way out. Profiles are saved as they change, so nothing is lost.
    if (game.engine->CloseRequested()) game.state = StateQuit;
}

void Game::RunStateAction() {
    for (const StateEntry& entry : states_) {
        if (entry.state != game.state) continue;
        SwitchScreen(entry.screen);
        if (entry.screen) entry.screen->Frame();
        if (entry.action) (this->*entry.action)();
        return;
    }
}

void Game::SwitchScreen(Screen* next) {
    if (next == currentScreen_) return;
    if (currentScreen_) currentScreen_->Leave();
    currentScreen_ = next;
    if (currentScreen_) currentScreen_->Enter();
}

void Game::StartLevel(int level, bool loadTextures) {
    if ((loadTextures && !LoadLevelTextures(level)) || !LoadLevel(level)) {
        // The player has been told what is wrong; nothing of the level stays loaded.
        UnloadLevelTextures(level);
        game.state = options_.level ? StateQuit : StateMainMenu;
        if (options_.level) exitStatus_ = 1;
        return;
    }
    DrawLoadingFrame();
    game.state = StatePlaying;
}

void Game::LeaveLevel() {
    game.sound->StopAll();
    UnloadLevel();
    UnloadLevelTextures(game.currentLevel);
}

void Game::StartMission() {
    game.freeMode = false;
    StartLevel(game.profiles[game.currentProfile].levelReached, true);
}

void Game::EndLevelForMenu() {
    LeaveLevel();
    game.state = StateMainMenu;
}

void Game::CompleteMission() {
    LeaveLevel();
    game.state = AdvanceCampaign(game.profiles[game.currentProfile]);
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
        StartLevel(profile.levelReached, false);
    } else {
        LeaveLevel();
        game.sound->Play("game_over");
        game.state = StateGameOver;
    }
}

void Game::Quit() {
    quitRequested_ = true;
}
