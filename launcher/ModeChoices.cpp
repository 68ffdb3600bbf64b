#include "launcher/ModeChoices.h"

namespace launcher {

namespace {

constexpr int kBitsPerPixel = 32;

// Screen shapes the game's layout is drawn for; 16:9 and wider would stretch it.
bool HasGameShape(int width, int height) {
    const double ratio = static_cast<double>(width) / height;
    const auto within = [ratio](double low, double high) { return low < ratio && ratio < high; };
    return within(1.24, 1.26) || within(1.32, 1.34) || within(1.59, 1.61);
}

std::string SizeText(int width, int height) {
    return std::to_string(width) + " x " + std::to_string(height) + " " + std::to_string(kBitsPerPixel) +
           " bit";
}

} // namespace

std::vector<ModeChoice> OfferedModes(const std::vector<DisplayMode>& modes, const DisplayMode& desktop) {
    std::vector<ModeChoice> choices;
    for (const DisplayMode& mode : modes) {
        if (mode.width == 0 || mode.height == 0 || !HasGameShape(mode.width, mode.height)) continue;
        if (mode.bitsPerPixel != kBitsPerPixel || mode.refreshHz != desktop.refreshHz) continue;
        choices.push_back(
            {mode.width, mode.height,
             SizeText(mode.width, mode.height) + " " + std::to_string(desktop.refreshHz) + " Hz"});
    }
    if (choices.empty())
        choices.push_back({desktop.width, desktop.height, SizeText(desktop.width, desktop.height) + " (f)"});
    return choices;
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
