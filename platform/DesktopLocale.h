#pragma once
// The desktop's language, read from the locale variables of this process.
#include <string_view>

namespace platform {

// gamedata::kPolish or kEnglish, as the messages locale of the environment says.
std::string_view DesktopLanguage();

} // namespace platform
