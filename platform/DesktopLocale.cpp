/*
 * Passes three locale variables to gamedata, which picks the language; an unset variable goes in
 * as empty text, since a string_view cannot be built from null.
 */
#include "platform/DesktopLocale.h"

#include "gamedata/LocaleLanguage.h"

#include <cstdlib>

namespace platform {

namespace {

std::string_view Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

} // namespace

std::string_view DesktopLanguage() {
    return gamedata::LanguageOfLocale(
        gamedata::MessagesLocale(Variable("LC_ALL"), Variable("LC_MESSAGES"), Variable("LANG")));
}

} // namespace platform
