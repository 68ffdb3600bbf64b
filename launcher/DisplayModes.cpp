#include "launcher/DisplayModes.h"

#include <SDL.h>

namespace launcher {

namespace {

constexpr int kDisplay = 0;

DisplayMode FromSdl(const SDL_DisplayMode& mode) {
    // The storage size of a pixel: a 24-bit colour mode padded to four bytes counts as 32 bits, as
    // display settings have always shown it to users.
    return {mode.w, mode.h, static_cast<int>(SDL_BYTESPERPIXEL(mode.format)) * 8, mode.refresh_rate};
}

} // namespace

std::vector<DisplayMode> CollectDisplayModes(const std::function<std::optional<DisplayMode>(int)>& modeAt) {
    std::vector<DisplayMode> modes;
    for (int i = 0;; ++i) {
        const std::optional<DisplayMode> mode = modeAt(i);
        if (!mode || mode->refreshHz == 1) return modes;
        modes.push_back(*mode);
    }
}

DisplayModeList ReadDisplayModes() {
    DisplayModeList list;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return list;
    const int count = SDL_GetNumDisplayModes(kDisplay);
    list.modes = CollectDisplayModes([count](int i) -> std::optional<DisplayMode> {
        SDL_DisplayMode mode;
        if (i >= count || SDL_GetDisplayMode(kDisplay, i, &mode) != 0) return std::nullopt;
        return FromSdl(mode);
    });
    SDL_DisplayMode desktop;
    if (SDL_GetDesktopDisplayMode(kDisplay, &desktop) == 0) list.desktop = FromSdl(desktop);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return list;
}

} // namespace launcher
