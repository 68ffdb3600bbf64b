#pragma once
// The four profile slots: pick one, set up a soldier in an empty one, continue with one, or delete it.
#include "game/ui/Screen.h"

struct Profile;

class ProfilesScreen : public Screen {
  public:
    void Enter() override;
    void Frame() override;

  private:
    void DrawPreview(const Profile& shown) const;
    void Act(int item) const;
    int gameLogo_ = 0, lifeCube_ = 0, trophy_ = 0;
};
