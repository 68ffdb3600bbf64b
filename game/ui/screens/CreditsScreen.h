#pragma once
// The credits, until a fresh click anywhere, Enter, Space or Escape.
#include "game/ui/Screen.h"

class CreditsScreen : public Screen {
  public:
    void Enter() override;
    void Frame() override;

  private:
    int band_ = 0, gameLogo_ = 0, credits_ = 0, studioLogo_ = 0;
};
