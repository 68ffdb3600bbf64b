#pragma once
// The display modes the primary display offers, and the desktop's own mode.
#include <functional>
#include <optional>
#include <vector>

namespace launcher {

struct DisplayMode {
    int width = 0;
    int height = 0;
    int bitsPerPixel = 0;
    int refreshHz = 0;
};

// Asks for modes 0, 1, 2, ... until the source has no more. A mode at refresh rate 1 (a driver's
// "hardware default" placeholder rather than a real mode) ends the list too; it is not kept.
std::vector<DisplayMode> CollectDisplayModes(const std::function<std::optional<DisplayMode>(int)>& modeAt);

struct DisplayModeList {
    std::vector<DisplayMode> modes;
    DisplayMode desktop; // all zero when the window system does not say
};

// The list of the first display as the window system reports it.
DisplayModeList ReadDisplayModes();

} // namespace launcher
