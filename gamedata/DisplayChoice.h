#pragma once
// Which display a config.ini asks for, read alike by the game and the launcher.
#include "gamedata/SettingsTable.h"

#include <cctype>
#include <optional>
#include <string_view>

namespace gamedata::settings {

// The index of the display choice in kDisplayChoices (0 window, 1 desktop, 2 exclusive), or kUnknownDisplay
// for a display value that names none of them. `display` is the file's value (case and surrounding blanks
// do not count); a file that names no display keeps what its full_screen meant, of which only the low
// byte counts, as it always did; a file with neither gets the desktop.
inline constexpr int kUnknownDisplay = -1;
inline int DisplayChoiceOf(std::string_view display, std::optional<int> fullScreen) {
    const size_t first = display.find_first_not_of(" \t");
    if (first != std::string_view::npos) {
        display = display.substr(first, display.find_last_not_of(" \t") - first + 1);
        for (int i = 0; i < static_cast<int>(std::size(kDisplayChoices)); ++i) {
            const std::string_view choice = kDisplayChoices[i];
            bool same = choice.size() == display.size();
            for (size_t k = 0; same && k < choice.size(); ++k)
                same = std::tolower(static_cast<unsigned char>(display[k])) == choice[k];
            if (same) return i;
        }
        return kUnknownDisplay;
    }
    if (!fullScreen) return 1;
    return (*fullScreen & 0xFF) != 0 ? 2 : 0;
}

} // namespace gamedata::settings
