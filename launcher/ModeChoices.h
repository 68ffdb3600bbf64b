#pragma once
// Which display modes the launcher offers for the game, and which one it shows first.
#include "launcher/DisplayModes.h"

#include <string>
#include <vector>

namespace launcher {

struct ModeChoice {
    int width = 0;
    int height = 0;
    std::string label; // "1024 x 768 32 bit 60 Hz"
};

// Modes of 5:4, 4:3 or 16:10 shape, 32 bits per pixel, at the desktop's refresh rate, in the order
// listed. When none qualifies, the desktop's own size is offered alone, marked "(f)".
std::vector<ModeChoice> OfferedModes(const std::vector<DisplayMode>& modes, const DisplayMode& desktop);

// The saved size when one was saved (the last choice of that size), otherwise the desktop's size;
// the first choice when that size is not offered.
int PreselectedMode(const std::vector<ModeChoice>& choices, int savedWidth, int savedHeight,
                    const DisplayMode& desktop);

} // namespace launcher
