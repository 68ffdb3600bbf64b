#pragma once
// Setting up the soldier of the current slot: head, torso, legs, paint colour and difficulty.
#include "game/ui/Screen.h"

struct Profile;

class CharacterScreen : public Screen {
  public:
    void Enter() override;
    void Frame() override;

  private:
    void DrawGauge(const Profile& shown) const;
    void DrawArrowsAndSwatch() const;
    void DrawCaptions(const Profile& shown) const;
    void Act(int item, const Profile& shown) const;
    int shield_ = 0, cube_ = 0;
};
