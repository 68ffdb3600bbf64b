#pragma once
// Editing the player's controls as the controls screen does: a slot given a control, the controls two
// actions share, and the [keys] lines a save must change. Pure functions of the lines.
#include "gamedata/ControlNames.h"
#include "platform/IniTextEdit.h"

#include <vector>

using ControlLines = gamedata::controls::ActionControls[gamedata::controls::kActionCount];

// Gives slot `slot` of the line's keys (pad false) or pad controls (pad true) the control. A slot past
// the used ones becomes the next used one; a control the line holds in its other slot trades places
// with the slot's, so a line never names one control twice. False (line untouched) for a control of the
// other kind or one without a name.
bool SetControlSlot(gamedata::controls::ActionControls& line, bool pad, int slot,
                    gamedata::controls::Control c);

// Whether an action other than `action` is bound to the control too.
bool SharedControl(const ControlLines& lines, int action, gamedata::controls::Control c);

// A control two actions share: the first such pair in table order, for the screen's warning line.
struct ControlConflict {
    gamedata::controls::Control control;
    int first = -1, second = -1; // action indexes; -1 when nothing is shared
};
ControlConflict FirstConflict(const ControlLines& lines);

// The [keys] lines of the actions whose controls differ between `before` and `after`, in table order.
std::vector<platform::IniAssignment> ChangedControlLines(const ControlLines& before,
                                                         const ControlLines& after);
