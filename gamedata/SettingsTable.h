#pragma once
// config.ini: every key the game and the launcher read, with its default and the range the launcher
// offers. The game reads each key with its default (a missing key or a value that does not parse gives
// the default) and keeps its own rules for odd values; the launcher offers only values inside the range.
#include <cstdint>

namespace gamedata::settings {

// The file's name among the player's own files.
inline constexpr const char* kConfigFile = "config.ini";

template <typename T> struct Key {
    const char* section;
    const char* name;
    T fallback;
    T min;
    T max;
};
using IntKey = Key<int32_t>;
using FloatKey = Key<float>;
struct TextKey {
    const char* section;
    const char* name;
    const char* fallback;
};

inline constexpr IntKey kResX{"setup", "res_x", 800, 320, 16384};
inline constexpr IntKey kResY{"setup", "res_y", 600, 200, 16384};
// How the game shows itself: "window" (res_x x res_y, resizable), "desktop" (full screen at the desktop's
// own size, no mode switch) or "exclusive" (the screen switched to res_x x res_y).
inline constexpr TextKey kDisplay{"setup", "display", "desktop"};
inline constexpr const char* kDisplayWindow = "window";
inline constexpr const char* kDisplayDesktop = "desktop";
inline constexpr const char* kDisplayExclusive = "exclusive";
inline constexpr const char* kDisplayChoices[] = {kDisplayWindow, kDisplayDesktop, kDisplayExclusive};
// Read only for a file that names no display: 1 meant the screen switched to res_x x res_y, 0 a window.
inline constexpr IntKey kFullScreen{"setup", "full_screen", 0, 0, 1};
inline constexpr IntKey kGfxDetail{"setup", "gfx_detail", 3, 1, 3}; // 3 high, 2 medium, 1 low
inline constexpr IntKey kMouseSens{"setup", "mouse_sens", 1, 1, 5};
// How fast a pad's right stick moves the aim, as mouse_sens does the mouse.
inline constexpr IntKey kPadSens{"setup", "pad_sens", 3, 1, 5};
inline constexpr FloatKey kVolSfx{"setup", "vol_sfx", 1.0f, 0.0f, 1.0f};
inline constexpr FloatKey kVolMusic{"setup", "vol_music", 1.0f, 0.0f, 1.0f};
// The launcher writes 1.0 .. 1.5; the game reads a whole number only (anything else gives the default).
inline constexpr FloatKey kGamma{"setup", "gamma", 1.0f, 1.0f, 1.5f};
// "pl" or "eng"; none (or one the game does not have): the desktop's language (gamedata/LocaleLanguage.h).
inline constexpr TextKey kLang{"setup", "lang", ""};
inline constexpr IntKey kPostProcessing{"setup", "post_processing", 1, 0, 1};
inline constexpr IntKey kDebug{"setup", "debug", 0, 0, 1};
inline constexpr IntKey kIntro{"setup", "intro", 1, 0, 1};
inline constexpr IntKey kShowFps{"setup", "showfps", 0, 0, 1};
inline constexpr IntKey kLog{"setup", "log", 0, 0, 1};
// The 3-D world's share of the screen's size in each direction, 0.5 .. 1.0, or "auto" (as much as holds
// 60 frames a second); 0 frames a second is no cap; vsync 1 waits for the display's refresh.
inline constexpr TextKey kRenderScale{"setup", "render_scale", "auto"};
inline constexpr FloatKey kRenderScaleRange{"setup", "render_scale", 1.0f, 0.5f, 1.0f};
inline constexpr IntKey kMaxFps{"setup", "max_fps", 0, 0, 1000};
inline constexpr IntKey kVsync{"setup", "vsync", 1, 0, 1};
inline constexpr IntKey kGhost{"setup", "ghost", 1, 0, 1}; // the best run walks beside the player
inline constexpr IntKey kPlayerTexSize{"player", "texsize", 512, 1, 4096};
inline constexpr FloatKey kPlayerSize{"player", "size", 3.0f, 0.1f, 100.0f};

// Every key, for readers and writers that walk the whole file.
inline constexpr const IntKey* kIntKeys[] = {
    &kResX,  &kResY,    &kFullScreen, &kGfxDetail, &kMouseSens, &kPadSens, &kPostProcessing, &kDebug,
    &kIntro, &kShowFps, &kLog,        &kMaxFps,    &kVsync,     &kGhost,   &kPlayerTexSize};
inline constexpr const FloatKey* kFloatKeys[] = {&kVolSfx, &kVolMusic, &kGamma, &kPlayerSize};
inline constexpr const TextKey* kTextKeys[] = {&kLang, &kDisplay, &kRenderScale};

} // namespace gamedata::settings
