#pragma once
// Free play: browse the levels the profile has unlocked and start one outside the campaign.
#include "game/ui/Screen.h"

#include <cstdint>
#include <string>

class LevelSelectScreen : public Screen {
  public:
    void Enter() override;
    void Frame() override;

  private:
    void Act(int item);
    // The replay the shown level offers (looked for when the level shown changes, not every frame).
    void FindReplay();
    void DrawWatchChoice(const struct MenuLayout& l, float cx);
    int worldMap_ = 0;
    int32_t replayLevel_ = -1;
    std::string replayPath_;
};
