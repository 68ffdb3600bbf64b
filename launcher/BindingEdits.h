#pragma once
// What the controls dialog does to an action's slots, and which controls two actions share.
#include "gamedata/ControlNames.h"
#include "launcher/KeyBindings.h"

#include <string>
#include <vector>

namespace launcher {

// What the dialog calls each action, in the order of gamedata's kActions.
const char* ActionText(int action);

// An action's two slots for keys and mouse buttons, and its two for the pad.
enum class SlotKind { Key, Pad };

enum class EditResult {
    Done,
    Unchanged,  // the control is in the action's other slot already, or the slot was empty
    LastOfKind, // refused: the game would read the action's line with the default controls of that kind
};

// The control in a slot, or none past the slots in use.
const gamedata::controls::Control* SlotControl(const gamedata::controls::ActionControls& controls,
                                               SlotKind kind, int slot);

// Puts `control` (of the slot's kind) in the slot; an empty slot takes it after the slots in use.
EditResult SetSlot(gamedata::controls::ActionControls& controls, SlotKind kind, int slot,
                   gamedata::controls::Control control);

// Empties the slot, the other one moving up, unless that leaves none of a kind the action's defaults
// have: a line without them reads as those defaults, so the dialog would show what the game does not do.
EditResult ClearSlot(gamedata::controls::ActionControls& controls, SlotKind kind, int slot,
                     const gamedata::controls::ActionControls& defaults);

// The controls bound to more than one action, each once, in the order the dialog shows them.
std::vector<gamedata::controls::Control> SharedControls(const KeyBindings& bindings);

// "Shared: W (Jump, Aim up)" for each shared control, "" when none is.
std::string SharedText(const KeyBindings& bindings);

} // namespace launcher
