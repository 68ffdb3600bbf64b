#pragma once
// The player's controls the launcher shows and writes: config.ini's [keys] lines, read as the game
// reads them.
#include "gamedata/ControlNames.h"
#include "platform/IniTextEdit.h"

#include <array>
#include <string_view>
#include <vector>

namespace platform {
class IniFile;
}

namespace launcher {

// Each action's controls, in the order of gamedata's kActions.
using KeyBindings = std::array<gamedata::controls::ActionControls, gamedata::controls::kActionCount>;

KeyBindings DefaultBindings();

// An action's controls from its line: a line that does not parse means the action's defaults, and a
// line naming no keys (or no pad controls) keeps the default ones of that kind.
gamedata::controls::ActionControls ControlsOfLine(int action, std::string_view line);

KeyBindings ReadKeyBindings(const platform::IniFile& config);

bool SameControls(const gamedata::controls::ActionControls& a, const gamedata::controls::ActionControls& b);

// The [keys] lines "Start game" writes: one for each action whose controls the player set to something
// other than what the window first showed, a return to the defaults included.
std::vector<platform::IniAssignment> KeyValues(const KeyBindings& shown, const KeyBindings& now);

} // namespace launcher
