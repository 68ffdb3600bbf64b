#include <SDL.h>
#include <array>

#include "engine/PadControls.h"

namespace engine {

// Our numbers are SDL's.
constexpr bool Same(int ours, int sdl) {
    return ours == sdl;
}
static_assert(Same(kPadA, SDL_CONTROLLER_BUTTON_A) && Same(kPadStart, SDL_CONTROLLER_BUTTON_START) &&
              Same(kPadDpadRight, SDL_CONTROLLER_BUTTON_DPAD_RIGHT) &&
              Same(kPadButtonCount, SDL_CONTROLLER_BUTTON_MAX));
static_assert(Same(kPadLeftX, SDL_CONTROLLER_AXIS_LEFTX) && Same(kPadRightY, SDL_CONTROLLER_AXIS_RIGHTY) &&
              Same(kPadRightTrigger, SDL_CONTROLLER_AXIS_TRIGGERRIGHT) &&
              Same(kPadAxisCount, SDL_CONTROLLER_AXIS_MAX));

namespace {

// SDL wants a terminated string; a name longer than any control's is no control, and a sign (which SDL's
// axis names skip) is no part of a name.
bool Terminated(std::string_view name, std::array<char, 32>& out) {
    if (name.empty() || name.size() >= out.size() || name[0] == '+' || name[0] == '-') return false;
    name.copy(out.data(), name.size());
    out[name.size()] = '\0';
    return true;
}

} // namespace

int PadButtonFromName(std::string_view name) {
    std::array<char, 32> text{};
    return Terminated(name, text) ? SDL_GameControllerGetButtonFromString(text.data()) : -1;
}

int PadAxisFromName(std::string_view name) {
    std::array<char, 32> text{};
    return Terminated(name, text) ? SDL_GameControllerGetAxisFromString(text.data()) : -1;
}

const char* PadButtonName(int button) {
    if (button < 0 || button >= kPadButtonCount) return "";
    const char* name = SDL_GameControllerGetStringForButton(static_cast<SDL_GameControllerButton>(button));
    return name ? name : "";
}

const char* PadAxisName(int axis) {
    if (axis < 0 || axis >= kPadAxisCount) return "";
    const char* name = SDL_GameControllerGetStringForAxis(static_cast<SDL_GameControllerAxis>(axis));
    return name ? name : "";
}

} // namespace engine
