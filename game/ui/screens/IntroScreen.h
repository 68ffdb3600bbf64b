#pragma once
// Three logos on the engine's clock (31 s at any frame rate); Escape, Enter or Space skips to the
// profiles.
#include "game/ui/Screen.h"

class IntroScreen : public Screen {
  public:
    void Enter() override;
    void Frame() override;

  private:
    void DrawFrame() const;
    int logos_[3] = {};
};
