#pragma once
// Which keys ask which menu command: a table of data, as the player's bindings are. Presses count, not
// holds; the window drops a held key's repeats.
#include "game/ui/menu/MenuCommands.h"

// DirectInput scan codes of the shift keys: Shift+Tab goes back through the items.
constexpr int kMenuKeyLeftShift = 42, kMenuKeyRightShift = 54;

// The command of a key press (arrows and the keypad's arrows, Tab, Enter and the keypad's Enter, Space,
// Escape); false for a key that asks none.
bool MenuCommandForKey(int scanCode, bool shiftHeld, MenuCommand& command);

// The command of a pad button press (d-pad, A, B, Start, the shoulders); false for one that asks none.
bool MenuCommandForPadButton(int button, MenuCommand& command);

// The left stick at (x, y) as a menu direction: a push past most of its travel asks one command when it
// starts, and the stick must come back near the middle before it asks again. held is the direction held
// (-1 none), kept between calls.
bool PadStickCommand(float x, float y, int& held, MenuCommand& command);
