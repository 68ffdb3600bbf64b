#pragma once
// config.ini's [keys] section: the player's controls by name, over the defaults.
#include "game/player/Bindings.h"
#include "game/player/ControlEdit.h"

#include <string>

namespace platform {
class IniFile;
}

// The lines the section asks for. A line naming only keys or mouse buttons keeps the pad's defaults for
// that action, and one naming only pad controls keeps the keys'. A line with an unknown name, more than
// two of a kind, or nothing at all keeps that action's defaults, with a log line.
void ControlLinesFromConfig(const platform::IniFile& config, ControlLines& lines);
// The binding table of those lines.
BindingTable BindingsFromConfig(const platform::IniFile& config);

// Writes the lines of the actions whose controls differ from what the file at `path` asks for into its
// [keys] section, every other line of the file kept; the file is replaced only when complete. A failure
// is logged; false then.
bool SaveControlLines(const std::string& path, const ControlLines& lines);
