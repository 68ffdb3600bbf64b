#pragma once
// The pause menu over the stopped level: resume, restart, leave.
#include "game/ui/Screen.h"

class PauseMenuScreen : public Screen {
  public:
    void Enter() override;
    void Frame() override;
};
