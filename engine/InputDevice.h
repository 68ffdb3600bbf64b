#pragma once
// Keyboard, mouse and pads. Keys are reported as DirectInput scan codes (1 = Escape, 57 = Space, 30 = A
// ...), pad buttons and axes as SDL's game controllers number them (PadControls.h).
#include <cstdint>
#include <string>

#include "engine/PadControls.h"

namespace engine {

struct KeyEvent {
    int key;   // DirectInput scan code
    bool down; // true on press, false on release
};

class InputDevice {
  public:
    static constexpr int kMaxKeyEvents = 256;
    static constexpr int kMaxPadEvents = 64;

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

    // Pads: SDL's game controllers, known pads unconfigured, more through mappingFile (SDL's
    // gamecontrollerdb.txt format) when it exists. Pads plugged in before or later are found as events
    // are pumped. With several pads the last one used drives: the readings below are that pad's.
    bool StartPads(const std::string& mappingFile);
    bool IsPadConnected() const;
    PadKind GetPadKind() const; // None without a pad
    // Held now or pressed since the previous frame (a tap shorter than a frame reads as down once).
    bool IsPadButtonPressed(int button) const;
    // -1 .. 1 for a stick (right and down positive), 0 .. 1 for a trigger.
    float GetPadAxis(int axis) const;
    // Every pad button press and release since the previous call, of any pad, in order; returns the
    // count (at most max).
    int GetPadButtonArray(PadButtonEvent* events, int max);
    void ClearPadBuffer();
    // True for the frame after the pad in use went away (unplugged, its battery flat).
    bool PadDisconnected() const;
    // Shakes the driving pad at strength 0..1 for ms; nothing where the pad cannot.
    void Rumble(float strength, int ms);
    InputSource LastInputSource() const;

    // Harness pads (SDL's virtual joysticks, numbered 1..4): SDL sees them plugged in, pressed and
    // unplugged like real ones. False when the pads are not started or the pad is not there.
    bool AttachVirtualPad(int pad, PadKind kind);
    bool DetachVirtualPad(int pad);
    bool SetVirtualPadButton(int pad, int button, bool down);
    bool SetVirtualPadAxis(int pad, int axis, float value);
    // The rumbles the virtual pad has been sent.
    int VirtualPadRumbles(int pad) const;
};

} // namespace engine
