#pragma once
// A screen whose content is not built yet: it presents an empty frame, so the window stays alive and
// the state machine can be driven (by scripts and tests) through every state.
#include "game/ui/Screen.h"

class PendingScreen : public Screen {
  public:
    void Frame() override;
};
