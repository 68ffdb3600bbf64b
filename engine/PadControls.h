#pragma once
// Pad buttons and axes as SDL's game-controller layer numbers them (SDL_GameControllerButton and
// SDL_GameControllerAxis), so a binding or a name read from a file means the same control on any pad.
#include <cstdint>
#include <string_view>

namespace engine {

enum PadButton : int {
    kPadA = 0,
    kPadB,
    kPadX,
    kPadY,
    kPadBack,
    kPadGuide,
    kPadStart,
    kPadLeftStick,
    kPadRightStick,
    kPadLeftShoulder,
    kPadRightShoulder,
    kPadDpadUp,
    kPadDpadDown,
    kPadDpadLeft,
    kPadDpadRight,
    kPadButtonCount = 21, // with the extra buttons some pads have (share, paddles, touchpad)
};

enum PadAxis : int {
    kPadLeftX = 0,
    kPadLeftY,
    kPadRightX,
    kPadRightY,
    kPadLeftTrigger,
    kPadRightTrigger,
    kPadAxisCount,
};

// The family a pad belongs to, for the button pictures a screen shows.
enum class PadKind : uint8_t { None, Xbox, PlayStation, Other };

// The device the player touched last.
enum class InputSource : uint8_t { KeyboardMouse, Pad };

struct PadButtonEvent {
    int button; // PadButton
    bool down;  // true on press, false on release
};

// SDL's names ("a", "dpleft", "rightx", "lefttrigger", ...), any case; -1 for a name it does not know.
int PadButtonFromName(std::string_view name);
int PadAxisFromName(std::string_view name);
// The name SDL gives the control, or "" for an index out of range.
const char* PadButtonName(int button);
const char* PadAxisName(int axis);

} // namespace engine
