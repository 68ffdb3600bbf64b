#pragma once
// Keyboard and mouse. Keys are reported as DirectInput scan codes (1 = Escape, 57 = Space, 30 = A ...).
#include <cstdint>

namespace engine {

struct KeyEvent {
    int key;   // DirectInput scan code
    bool down; // true on press, false on release
};

class InputDevice {
  public:
    static constexpr int kMaxKeyEvents = 256;

    InputDevice();
    ~InputDevice();
    InputDevice(const InputDevice&) = delete;
    InputDevice& operator=(const InputDevice&) = delete;

    // Every key-down and key-up since the previous call, in order; returns the count (at most max).
    int GetKeyPressedArray(KeyEvent* events, int max);
    bool IsKeyPressed(int key) const;
    void ClearKeyBuffer();

    // Relative mode hides the cursor and reports movement only (play); otherwise the absolute cursor is
    // used (menus).
    void SetRelativeMouse(bool relative);
    bool RelativeMouse() const;
    // Puts the pointer at the middle of the window, where a menu opened from play expects it.
    void CentrePointer();
    // Shows or hides the system pointer over the window outside relative mode (hidden while keys are used).
    void ShowPointer(bool shown);
    // Absolute position in window pixels and the three buttons held now.
    void GetMouseState(int& x, int& y, bool& button1, bool& button2, bool& button3);
    // Movement since the previous query, the buttons held now and the wheel movement.
    void GetMouseStateEx(int& dx, int& dy, bool& button1, bool& button2, bool& button3, int& wheel);

    // Harness injection: the same path real events take.
    void InjectKey(int key, bool down);
    void InjectMouseMove(int dx, int dy);
    void InjectMouseAt(int x, int y);
    void InjectButton(int button, bool down); // 1 left, 2 right, 3 middle
};

} // namespace engine
