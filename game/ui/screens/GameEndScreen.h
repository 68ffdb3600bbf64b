#pragma once
// The campaign's end picture, until a fresh click, Enter, Space or Escape.
#include "game/ui/Screen.h"

class GameEndScreen : public Screen {
  public:
    void Enter() override;
    void Frame() override;

  private:
    int picture_ = 0;
};
