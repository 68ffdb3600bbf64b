#pragma once
// Pads made by SDL's virtual joystick for the harness: to SDL's game-controller layer they are pads
// like any other (plugged in, pressed, unplugged), so scripted runs take the real pads' path. Each
// counts the rumbles it was sent.
#include <array>

#include "engine/PadControls.h"

struct _SDL_Joystick;

namespace engine {

class VirtualPads {
  public:
    static constexpr int kMaxPads = 4; // numbered 1..kMaxPads

    // Needs the pads started. False when SDL refuses or the number is out of range or taken.
    bool Attach(int pad, PadKind kind);
    bool Detach(int pad);
    void DetachAll();
    bool SetButton(int pad, int button, bool down);
    // -1 .. 1 for a stick, 0 .. 1 for a trigger.
    bool SetAxis(int pad, int axis, float value);
    int Rumbles(int pad) const;

  private:
    struct Pad {
        _SDL_Joystick* joystick = nullptr;
        int id = -1;
        int rumbles = 0;
    };
    Pad* Find(int pad);

    std::array<Pad, kMaxPads> pads_{};
};

} // namespace engine
