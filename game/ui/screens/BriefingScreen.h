#pragma once
// The next campaign mission: its place on the map, its picture and description, and the start.
#include "game/ui/Screen.h"

class BriefingScreen : public Screen {
  public:
    void Enter() override;
    void Frame() override;

  private:
    int worldMap_ = 0, marker_ = 0;
};
