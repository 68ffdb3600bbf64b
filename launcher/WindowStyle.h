#pragma once
// The look of the launcher's controls over the skin.

namespace launcher {

// The name the style gives the launcher's window, and the one it gives the "Start game" button.
inline constexpr const char* kWindowStyleName = "launcher";
inline constexpr const char* kStartButtonStyleName = "start-game";

// Styles every window of the program whose widget name is kWindowStyleName.
void ApplyWindowStyle();

} // namespace launcher
