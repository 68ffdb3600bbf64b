#pragma once
// Messages of the table in the language the settings chose.
#include "game/messages/Messages.h"
#include "platform/IniFile.h"
#include "platform/RegularFile.h"

std::string Say(MessageId id, std::initializer_list<std::string_view> args = {});
// Why a file could not be read, in a few words.
std::string SayFileError(platform::FileError error);
// Logs the file and the first line the lenient INI reading had to skip, when there is one.
void LogIfDamaged(const std::string& path, const platform::IniFile& ini);
// From now on every file a reader refuses is logged with the reason (a missing file stays silent).
void LogRefusedFiles();
