#pragma once
// The main menu: campaign, level selection, profiles, credits, quit.
#include "game/ui/Screen.h"
#include "game/ui/UiKit.h"

class MainMenuScreen : public Screen {
  public:
    void Enter() override;
    void Frame() override;

  private:
    void DrawBackground() const;
    void Act(int item) const;
    int background_ = 0, gameLogo_ = 0, studioLogo_ = 0;
    ButtonImages button_;
};
