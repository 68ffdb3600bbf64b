#pragma once
// Which keys ask which menu command: a table of data, as the player's bindings are. Presses count, not
// holds; the window drops a held key's repeats.
#include "game/ui/menu/MenuCommands.h"

// DirectInput scan codes of the shift keys: Shift+Tab goes back through the items.
constexpr int kMenuKeyLeftShift = 42, kMenuKeyRightShift = 54;

// The command of a key press (arrows and the keypad's arrows, Tab, Enter and the keypad's Enter, Space,
// Escape); false for a key that asks none.
bool MenuCommandForKey(int scanCode, bool shiftHeld, MenuCommand& command);
