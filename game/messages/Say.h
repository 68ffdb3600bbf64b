#pragma once
// Messages of the table in the language the settings chose.
#include "game/messages/Messages.h"
#include "platform/RegularFile.h"

std::string Say(MessageId id, std::initializer_list<std::string_view> args = {});
// Why a file could not be read, in a few words.
std::string SayFileError(platform::FileError error);
// From now on every file a reader refuses is logged with the reason (a missing file stays silent).
void LogRefusedFiles();
