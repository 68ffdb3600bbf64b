#pragma once
// The game window's owner: start-up, the frame loop with its state machine, and shutdown.
#include "game/shell/Harness.h"

#include <string>
#include <vector>

class TMainForm {
  public:
    explicit TMainForm(const HarnessOptions& options);
    ~TMainForm();
    TMainForm(const TMainForm&) = delete;
    TMainForm& operator=(const TMainForm&) = delete;

    void FormCreate();
    void EngineCreate();
    void EngineInit();
    // One frame; sets done to false so the loop calls again at once.
    void AppIdle(bool& done);
    void FormDestroy();

    bool QuitRequested() const { return quitRequested_; }
    void QuitGame() { quitRequested_ = true; }
    // Non-zero when the run must end with a failure status (a level given on the command line
    // could not be loaded).
    int ExitStatus() const { return exitStatus_; }

  private:
    void RunStateAction();
    void InLevelFrame();
    void StartLevel(int level, bool loadTextures);

    HarnessOptions options_;
    bool quitRequested_ = false;
    int exitStatus_ = 0;
};

extern TMainForm* MainForm;
