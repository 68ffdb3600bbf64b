#pragma once
// The application shell: start-up, the frame loop with its table of game states, and shutdown.
#include "game/shell/Harness.h"
#include "game/ui/screens/BriefingScreen.h"
#include "game/ui/screens/CharacterScreen.h"
#include "game/ui/screens/ControlsScreen.h"
#include "game/ui/screens/CreditsScreen.h"
#include "game/ui/screens/GameEndScreen.h"
#include "game/ui/screens/GameOverScreen.h"
#include "game/ui/screens/IntroScreen.h"
#include "game/ui/screens/LevelSelectScreen.h"
#include "game/ui/screens/MainMenuScreen.h"
#include "game/ui/screens/PauseMenuScreen.h"
#include "game/ui/screens/ProfilesScreen.h"

#include <cstdint>
#include <span>

class Screen;

class Game {
  public:
    explicit Game(const HarnessOptions& options);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // Resets the shared state, reads the settings, opens the display and loads what every state needs.
    void Start();
    // One frame of whatever the game state asks for.
    void RunFrame();
    void Shutdown();

    bool QuitRequested() const { return quitRequested_; }
    // Non-zero when the run must end with a failure status (no window could be opened, or a level
    // given on the command line could not be loaded).
    int ExitStatus() const { return exitStatus_; }

    // One row of the state table: a game state, its name, and what it does outside a played level --
    // show its screen or take one step of its own (StatePlaying has neither: it plays the level).
    struct StateEntry {
        int32_t state;
        const char* name;
        Screen* (*screen)(Game&);
        void (Game::*step)();
    };
    // Every game state once, in the order of their values.
    static std::span<const StateEntry> States();

  private:
    template <auto screen> static Screen* Shows(Game& g) { return &(g.*screen); }
    static const StateEntry kStates[];

    void ApplyHarnessDisplayOptions();
    void CreateEngine();
    // False when no window could be opened.
    bool StartEngine();
    bool OpenDisplay();
    void FollowScreenSize();
    void DropPostProcessing();
    void ClearToBlack();
    void RunStateAction();
    void SwitchScreen(Screen* next);
    void CapturePointerWhilePlaying();
    void PlayLevelFrame();
    void StartLevel(int level, bool loadTextures);
    void LeaveLevel();
    // The game state after a level is left, or the watch of its run the player asked for at its end.
    int32_t NextOrWatch(int32_t next);

    // Watching a replay (WatchFrame.cpp).
    void StartWatching();
    void WatchFrame();
    void StepWatchedFrames();
    void DrawStillWatch();
    void StopWatching();

    // The steps between states.
    void StartMission();
    void EndLevelForMenu();
    void CompleteMission();
    void StartFreeLevel();
    void RestartFreeLevel();
    void FailMission();
    void Quit();

    HarnessOptions options_;
    bool quitRequested_ = false;
    int exitStatus_ = 0;

    // The front end's screens; each state of the table that shows one names its screen here.
    IntroScreen intro_;
    MainMenuScreen mainMenu_;
    PauseMenuScreen pauseMenu_;
    ProfilesScreen profiles_;
    CharacterScreen character_;
    CreditsScreen credits_;
    BriefingScreen briefing_;
    LevelSelectScreen levelSelect_;
    GameOverScreen gameOver_;
    GameEndScreen gameEnd_;
    ControlsScreen controls_;
    Screen* currentScreen_ = nullptr;
    bool pointerCaptured_ = false;
};
