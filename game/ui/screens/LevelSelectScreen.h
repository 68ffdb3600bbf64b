#pragma once
// Free play: browse the levels the profile has unlocked and start one outside the campaign.
#include "game/ui/Screen.h"

class LevelSelectScreen : public Screen {
  public:
    void Enter() override;
    void Frame() override;

  private:
    void Act(int item) const;
    int worldMap_ = 0;
};
