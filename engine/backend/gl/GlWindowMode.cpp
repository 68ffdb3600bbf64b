// The window in the mode the player chose, the switch between a window and full screen while the game
// runs, and the Alt+Enter that asks for that switch.
#include "engine/backend/gl/GlBackend.h"

#include <SDL.h>
#include <algorithm>

#include "engine/core/Log.h"

namespace engine {
namespace {

// A window dragged smaller than this would cut the menus' buttons off.
constexpr int kMinWidth = 640, kMinHeight = 400;
constexpr int kDefaultWidth = 800, kDefaultHeight = 600;

Uint32 FullscreenFlag(WindowMode mode) {
    switch (mode) {
    case WindowMode::Desktop:
        return SDL_WINDOW_FULLSCREEN_DESKTOP;
    case WindowMode::Exclusive:
        return SDL_WINDOW_FULLSCREEN;
    case WindowMode::Window:
        break;
    }
    return 0;
}

bool IsEnter(SDL_Scancode code) {
    return code == SDL_SCANCODE_RETURN || code == SDL_SCANCODE_KP_ENTER;
}

} // namespace

bool GlBackend::CreateWindow(const DisplayRequest& request, Log& log) {
    log_ = &log;
    gamma_ = request.gamma;
    int w = request.width > 0 ? request.width : kDefaultWidth;
    int h = request.height > 0 ? request.height : kDefaultHeight;
    exclusiveWidth_ = w;
    exclusiveHeight_ = h;
    // The window it returns to from full screen must fit the desktop, or its frame could not be reached.
    SDL_Rect usable{};
    if (request.mode != WindowMode::Exclusive && SDL_GetDisplayUsableBounds(0, &usable) == 0 &&
        usable.w > 0 && usable.h > 0) {
        w = std::min(w, usable.w);
        h = std::min(h, usable.h);
    }
    windowWidth_ = w;
    windowHeight_ = h;
    // The desktop's full screen starts as a window already covering the display: where no window
    // manager answers the request for full screen, X leaves a window at the size it was made.
    const bool desktop = request.mode == WindowMode::Desktop;
    SDL_Rect bounds{};
    const bool bounded = desktop && SDL_GetDisplayBounds(0, &bounds) == 0 && bounds.w > 0 && bounds.h > 0;
    const Uint32 flags =
        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | (desktop ? 0 : FullscreenFlag(request.mode));
    window_ = bounded ? SDL_CreateWindow(request.title.c_str(), bounds.x, bounds.y, bounds.w, bounds.h, flags)
                      : SDL_CreateWindow(request.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                         SDL_WINDOWPOS_CENTERED, w, h, flags);
    if (!window_) {
        log.Add(std::string("SDL_CreateWindow: ") + SDL_GetError());
        return false;
    }
    if (desktop && SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
        log.Say(EngineMessage::ScreenModeFailed, SDL_GetError());
    // A smaller size asked for in the file is still honoured; only dragging stops at the minimum.
    SDL_SetWindowMinimumSize(window_, std::min(w, kMinWidth), std::min(h, kMinHeight));
    mode_ = WindowMode::Window;
    if (request.mode == WindowMode::Window) return true;
    mode_ = request.mode;
    // The switch itself happens when the window is shown full screen; the mode is chosen here.
    if (request.mode == WindowMode::Exclusive) ChooseExclusiveMode();
    ApplyGamma();
    return true;
}

bool GlBackend::ChooseExclusiveMode() {
    SDL_DisplayMode wanted{};
    wanted.w = exclusiveWidth_;
    wanted.h = exclusiveHeight_;
    SDL_DisplayMode closest{};
    if (SDL_GetClosestDisplayMode(SDL_GetWindowDisplayIndex(window_), &wanted, &closest) != nullptr &&
        SDL_SetWindowDisplayMode(window_, &closest) == 0)
        return true;
    if (log_) log_->Say(EngineMessage::ScreenModeFailed, SDL_GetError());
    return false;
}

bool GlBackend::SetWindowMode(WindowMode mode) {
    if (!window_) return false;
    if (mode == mode_) return true;
    if (mode == WindowMode::Exclusive && !ChooseExclusiveMode()) return false;
    if (mode_ == WindowMode::Window) {
        SDL_GetWindowSize(window_, &windowWidth_, &windowHeight_);
        // As at the start: covering the display first, in case no window manager makes it full.
        SDL_Rect bounds{};
        if (mode == WindowMode::Desktop &&
            SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window_), &bounds) == 0 && bounds.w > 0) {
            SDL_SetWindowPosition(window_, bounds.x, bounds.y);
            SDL_SetWindowSize(window_, bounds.w, bounds.h);
        }
    }
    if (SDL_SetWindowFullscreen(window_, FullscreenFlag(mode)) != 0) {
        if (log_) log_->Say(EngineMessage::ScreenModeFailed, SDL_GetError());
        return false;
    }
    // Not every window manager (nor none at all) gives the window its size back by itself.
    if (mode == WindowMode::Window) {
        SDL_SetWindowSize(window_, windowWidth_, windowHeight_);
        SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    }
    mode_ = mode;
    ApplyGamma();
    return true;
}

void GlBackend::ApplyGamma() {
    // The ramp is the whole screen's: a window leaves the desktop as it was. 1 is the desktop's own ramp.
    if (!window_ || gamma_ <= 0 || gamma_ == 1.0f) return;
    const float wanted = mode_ == WindowMode::Window ? 1.0f : std::clamp(gamma_, 0.25f, 4.0f);
    if (SDL_SetWindowBrightness(window_, wanted) != 0 && log_)
        log_->Say(EngineMessage::GammaFailed, SDL_GetError());
}

bool GlBackend::TakeFullscreenKey(const SDL_Event& e) {
    if (!IsEnter(e.key.keysym.scancode)) return false;
    if (e.type == SDL_KEYDOWN && (e.key.keysym.mod & KMOD_ALT) != 0) {
        enterTaken_ = true;
        return true;
    }
    // The release follows the Alt+Enter even when Alt went up first.
    if (e.type == SDL_KEYUP && enterTaken_) {
        enterTaken_ = false;
        return true;
    }
    return false;
}

} // namespace engine
