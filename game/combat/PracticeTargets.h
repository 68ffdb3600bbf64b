#pragma once
// The tutorial's practice targets: flat figures that swing up out of the ground when the tutorial raises
// them and fall back, fading, when a paintball hits them. Fixed slots numbered from 1, one billboard.
#include <cstdint>

namespace engine {
class Mesh;
}

struct PracticeTarget {
    bool active = false; // raised once; stays set after it is knocked down
    bool down = false;   // hit: falling or lying
    int32_t facing = 0;  // 1 mirrors the figure
    float x = 0;
    float y = 0; // reference height: ground (or the given height) plus the lift
    float z = 25.01f;
    float height = 1.35f; // of the hit box above y
    float raise = 0;      // 0..1
    float fall = 0;       // from raise at the hit down to 0
    bool raising = false;
    bool falling = false;
    float speed = 0; // raise progress per second
};

class PracticeTargets {
  public:
    static constexpr int kSlots = 100;
    static constexpr float kLift = 1.53f; // from the ground to a target's reference height

    PracticeTargets();
    ~PracticeTargets();
    PracticeTargets(const PracticeTargets&) = delete;
    PracticeTargets& operator=(const PracticeTargets&) = delete;

    // Raises a target that has never been raised; y exactly 0 stands it on the terrain at x. Asking again
    // (standing or down) does nothing, so a script may ask every frame.
    void RaiseDummy(int target, int facing, float x, float y, float speed);
    void HitDummy(int target);
    // Advances rising and falling by the frame's game time (the update step).
    void UpdateDummies();
    // The painter's pass.
    void DrawDummies();

    const PracticeTarget& Slot(int target) const { return targets_[target]; }
    int StandingCount() const;
    int RisingCount() const;
    int DownCount() const;

  private:
    engine::Mesh* mesh_ = nullptr;
    int texture_ = 0;
    PracticeTarget targets_[kSlots + 1];
};
