/*
 * Looks messages up in the language of game.settings.lang, read at each call, and logs files that
 * were refused or read with a line skipped.
 */
#include "game/messages/Say.h"

#include "game/GameState.h"

namespace {

void LogRefusedFile(const std::string& path, platform::FileError error) {
    LogLine(Say(MessageId::FileRefused, {path, SayFileError(error)}));
}

} // namespace

std::string Say(MessageId id, std::initializer_list<std::string_view> args) {
    return MessageText(LanguageOf(game.settings.lang), id, args);
}

std::string SayFileError(platform::FileError error) {
    return Say(FileErrorMessage(error));
}

void LogIfDamaged(const std::string& path, const platform::IniFile& ini) {
    // Zero means no damaged line, so nothing is logged.
    if (const int line = ini.FirstDamagedLine())
        LogLine(Say(MessageId::DataFileDamaged, {path, std::to_string(line)}));
}

void LogRefusedFiles() {
    platform::SetFileRefusalReporter(LogRefusedFile);
}
