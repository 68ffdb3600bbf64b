#pragma once
// Which sizes the launcher offers for the game's window or screen, and which one it shows first.
#include "launcher/DisplayModes.h"

#include <string>
#include <vector>

namespace launcher {

struct ModeChoice {
    int width = 0;
    int height = 0;
    std::string label; // "1920 x 1080 (desktop)", "1024 x 768"
};

// Every size the display offers, each once whatever its depths and refresh rates: the desktop's own size
// first, marked as such, then the others from the largest down. With no modes at all, the desktop's
// size alone; with no desktop either, the game's default window.
std::vector<ModeChoice> OfferedModes(const std::vector<DisplayMode>& modes, const DisplayMode& desktop);

// A saved size the display does not list (a window dragged to its own size, say) joins the list after
// the desktop's, so the window shows what the file says.
void AddSavedSize(std::vector<ModeChoice>& choices, int savedWidth, int savedHeight);

// The saved size when one was saved (the last choice of that size), otherwise the desktop's size;
// the first choice when that size is not offered.
int PreselectedMode(const std::vector<ModeChoice>& choices, int savedWidth, int savedHeight,
                    const DisplayMode& desktop);

} // namespace launcher
