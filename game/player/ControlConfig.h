#pragma once
// config.ini's [keys] section: the player's controls by name, over the defaults.
#include "game/player/Bindings.h"

namespace platform {
class IniFile;
}

// The binding table the section asks for. A line naming only keys or mouse buttons keeps the pad's
// defaults for that action, and one naming only pad controls keeps the keys'. A line with an unknown
// name, more than two of a kind, or nothing at all keeps that action's defaults, with a log line.
BindingTable BindingsFromConfig(const platform::IniFile& config);
