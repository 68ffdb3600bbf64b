#pragma once
// The launcher's skin: a picture the size of the launcher window whose lime pixels are not part of the
// window, so the skin's outline is the window's shape. The content tool draws it, the launcher shows it.
#include <cstdint>

namespace gamedata::launcher_skin {

inline constexpr const char* kPath = "gfx/launcher/skin.png"; // below the game folder
inline constexpr int kWidth = 477;
inline constexpr int kHeight = 339;
inline constexpr uint8_t kCutOutRed = 0, kCutOutGreen = 255, kCutOutBlue = 0;

} // namespace gamedata::launcher_skin
