#pragma once
// Keyboard and mouse state shared by the window's event pump and the input engine: a fixed ring of
// key events, held keys by scan code, the absolute cursor, accumulated movement, buttons and wheel, and
// which device was used last.
#include <array>

#include "engine/InputDevice.h"
#include "engine/core/EventRing.h"

namespace engine {

class InputState {
  public:
    static constexpr int kQueueSize = InputDevice::kMaxKeyEvents;
    static constexpr int kKeyCount = 256;

    void Reset();
    // Ends the frame the held state was read in: a key or button pressed and released since the previous
    // frame has now been seen as down once, so it reads as up from here on.
    void EndFrame();

    void Key(int scanCode, bool down);
    // Moves up to max queued events into out, oldest first; the rest stay queued.
    int TakeKeys(KeyEvent* out, int max);
    bool KeyDown(int scanCode) const;
    void ClearQueue();

    // One pointer motion as a window reports it: the new position and the movement that led there.
    void Motion(int x, int y, int dx, int dy);
    void MouseAt(int x, int y);
    // The engine put the pointer at x, y: the motion the window reports for it is nobody's use.
    void PointerPlaced(int x, int y);
    void MouseMove(int dx, int dy);
    void Button(int button, bool down); // 1 left, 2 right, 3 middle
    void Wheel(int delta);

    int MouseX() const { return x_; }
    int MouseY() const { return y_; }
    bool ButtonDown(int button) const;
    // Returns and clears the movement and the wheel gathered since the previous call.
    void TakeMotion(int& dx, int& dy, int& wheel);

    bool relative = false;
    // Key and button presses, the wheel and pointer motion make the keyboard and mouse the device in
    // use; the pads' pump sets the pad when one is used.
    InputSource lastUsed = InputSource::KeyboardMouse;

  private:
    EventRing<KeyEvent, kQueueSize> queue_;
    // Held now, and pressed at some moment since the last EndFrame (so a tap shorter than a frame counts).
    std::array<bool, kKeyCount> held_{};
    std::array<bool, kKeyCount> pressedThisFrame_{};
    int x_ = 0, y_ = 0, dx_ = 0, dy_ = 0, wheel_ = 0;
    bool placed_ = false;
    int placedX_ = 0, placedY_ = 0;
    std::array<bool, 3> buttons_{};
    std::array<bool, 3> buttonPressedThisFrame_{};
};

} // namespace engine
