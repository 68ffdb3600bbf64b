/*
 * Turns the display's modes into the rows of the launcher's size list and picks the row to show
 * first. OfferedModes() builds the list, AddSavedSize() may insert one more row, and
 * PreselectedMode() returns an index into the result. It therefore has to run last, since an
 * insertion shifts the rows behind it.
 */
#include "launcher/ModeChoices.h"

#include "gamedata/SettingsTable.h"

#include <algorithm>

namespace launcher {

namespace {

namespace keys = gamedata::settings;

std::string SizeText(int width, int height) {
    return std::to_string(width) + " x " + std::to_string(height);
}

bool Offered(const std::vector<ModeChoice>& choices, int width, int height) {
    return std::any_of(choices.begin(), choices.end(),
                       [&](const ModeChoice& c) { return c.width == width && c.height == height; });
}

// Sizes the game can open a window or screen of.
bool Usable(int width, int height) {
    return width >= keys::kResX.min && width <= keys::kResX.max && height >= keys::kResY.min &&
           height <= keys::kResY.max;
}

} // namespace

std::vector<ModeChoice> OfferedModes(const std::vector<DisplayMode>& modes, const DisplayMode& desktop) {
    std::vector<ModeChoice> others;
    for (const DisplayMode& mode : modes) {
        if (!Usable(mode.width, mode.height) || Offered(others, mode.width, mode.height)) continue;
        // The desktop's size is left out here because it gets its own marked row at the front.
        if (mode.width == desktop.width && mode.height == desktop.height) continue;
        others.push_back({mode.width, mode.height, SizeText(mode.width, mode.height)});
    }
    // Wider comes first, and equal widths go by height: 1920 x 1080, then 1280 x 1024, then 1280 x
    // 720.
    std::stable_sort(others.begin(), others.end(), [](const ModeChoice& a, const ModeChoice& b) {
        return a.width != b.width ? a.width > b.width : a.height > b.height;
    });
    std::vector<ModeChoice> choices;
    if (Usable(desktop.width, desktop.height))
        choices.push_back(
            {desktop.width, desktop.height, SizeText(desktop.width, desktop.height) + " (desktop)"});
    choices.insert(choices.end(), others.begin(), others.end());
    // Keeps the list from ever being empty, which LauncherWindow::Choices() relies on when it
    // indexes it.
    if (choices.empty())
        choices.push_back({keys::kResX.fallback, keys::kResY.fallback,
                           SizeText(keys::kResX.fallback, keys::kResY.fallback)});
    return choices;
}

void AddSavedSize(std::vector<ModeChoice>& choices, int savedWidth, int savedHeight) {
    if (!Usable(savedWidth, savedHeight) || Offered(choices, savedWidth, savedHeight)) return;
    // Row 0 keeps its place and the list is not sorted again: a saved 1000 x 700 lands in row 1,
    // even ahead of 1280 x 720.
    const auto at = choices.empty() ? choices.end() : choices.begin() + 1;
    choices.insert(at, {savedWidth, savedHeight, SizeText(savedWidth, savedHeight)});
}

int PreselectedMode(const std::vector<ModeChoice>& choices, int savedWidth, int savedHeight,
                    const DisplayMode& desktop) {
    const bool saved = savedWidth != 0 || savedHeight != 0;
    const int width = saved ? savedWidth : desktop.width;
    const int height = saved ? savedHeight : desktop.height;
    int selected = 0;
    for (size_t i = 0; i < choices.size(); ++i)
        if (choices[i].width == width && choices[i].height == height) selected = static_cast<int>(i);
    return selected;
}

} // namespace launcher
