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
    switch (error) {
    case platform::FileError::NotRegular:
        return Say(MessageId::FileNotRegular);
    case platform::FileError::TooLarge:
        return Say(MessageId::FileTooLarge);
    case platform::FileError::Unreadable:
        return Say(MessageId::FileUnreadable);
    case platform::FileError::None:
    case platform::FileError::Missing:
        break;
    }
    return Say(MessageId::FileMissing);
}

void LogRefusedFiles() {
    platform::SetFileRefusalReporter(LogRefusedFile);
}
