#pragma once
// "Game over" after the last campaign life: it fades in, holds, fades out and returns to the main menu.
#include "game/ui/Screen.h"

#include <cstdint>

class GameOverScreen : public Screen {
  public:
    void Enter() override;
    void Frame() override;

  private:
    int title_ = 0;
};

// The title's colour at the screen's clock (0.03 a millisecond).
uint32_t GameOverTitleColour(float t);
