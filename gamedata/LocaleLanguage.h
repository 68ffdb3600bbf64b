#pragma once
// The game's language: the one config.ini names, else the desktop's when the game has it, else English.
#include "gamedata/BaseTextures.h"

#include <algorithm>
#include <iterator>
#include <string_view>

namespace gamedata {

inline constexpr std::string_view kPolish = kLanguages[0];
inline constexpr std::string_view kEnglish = kLanguages[1];

constexpr bool IsLanguage(std::string_view lang) {
    return std::find(std::begin(kLanguages), std::end(kLanguages), lang) != std::end(kLanguages);
}

// The locale messages are shown in, in the order POSIX gives the variables: LC_ALL, else LC_MESSAGES,
// else LANG, the first one set and not empty.
constexpr std::string_view MessagesLocale(std::string_view lcAll, std::string_view lcMessages,
                                          std::string_view lang) {
    return !lcAll.empty() ? lcAll : !lcMessages.empty() ? lcMessages : lang;
}

// Polish for a Polish locale ("pl", "pl_PL.UTF-8", "pl_PL@euro"), English for any other (C, POSIX, none).
constexpr std::string_view LanguageOfLocale(std::string_view locale) {
    return locale.substr(0, locale.find_first_of("_.@")) == "pl" ? kPolish : kEnglish;
}

// What the game speaks: the configured language when it is one of the game's, else the desktop's.
constexpr std::string_view ChosenLanguage(std::string_view configured, std::string_view desktop) {
    return IsLanguage(configured) ? configured : desktop;
}

} // namespace gamedata
