#pragma once
// The names the desktop knows the two programs by: each is its desktop entry's file name and its
// window's class (X11 WM_CLASS, Wayland app id), so a window is matched to its entry and icon. The
// install rules name the entries and the icon after the same words.
namespace gamedata {

inline constexpr const char* kGameDesktopId = "blotvale";
inline constexpr const char* kLauncherDesktopId = "blotvale-launcher";
// The icon both entries and both windows show.
inline constexpr const char* kIconName = "blotvale";

} // namespace gamedata
