#pragma once
// Which keys, mouse buttons and pad controls ask for which of the player's actions: a table of data the
// controls are read through, so other keys or pad buttons are a change of the table, not of the code.
#include "engine/PadControls.h"
#include "game/player/SoldierIntent.h"
#include "gamedata/ControlNames.h"

#include <cstdint>

// DirectInput scan codes of the player's default keys.
enum : int {
    kKeyEscape = 1,
    kKeyW = 17,
    kKeyA = 30,
    kKeyS = 31,
    kKeyD = 32,
    kKeyUp = 200,
    kKeyLeft = 203,
    kKeyRight = 205,
    kKeyDown = 208,
};

using PlayerAction = gamedata::controls::Action;
// A pad's axis counts as held when pushed past kPadAxisHeld in its direction: plus is right or down on a
// stick and pulled on a trigger.
enum class InputControl : uint8_t { Key, MouseButton, PadButton, PadAxisPlus, PadAxisMinus };
inline constexpr float kPadAxisHeld = 0.5f;

struct Binding {
    PlayerAction action;
    InputControl control;
    int code; // scan code of a key; 1 left, 2 right, 3 middle mouse button; a pad's button or axis
};

struct BindingTable {
    static constexpr int kMaxBindings = gamedata::controls::kActionCount * 2 * gamedata::controls::kPerKind;
    Binding entries[kMaxBindings] = {};
    int count = 0;
};

// The table of one line of controls per action, in the order of gamedata::controls::kActions.
BindingTable
BindingsFrom(const gamedata::controls::ActionControls (&lines)[gamedata::controls::kActionCount]);

// WASD and the arrows walk, jump and duck; the left button or Left Ctrl fires, the right one or Left
// Shift holds bullet time, E and Q aim up and down, Escape pauses. On a pad the left stick or the d-pad
// walks, A jumps, B ducks, the right trigger fires, the left one holds bullet time and Start pauses.
BindingTable DefaultBindings();

// The controls as the frame reads them: keys by scan code, mouse buttons 1..3, the driving pad's buttons
// and axes (all up and at rest without a pad).
struct ControlReadings {
    bool (*keyDown)(int code) = nullptr;
    bool mouseButton[4] = {};
    bool padButton[engine::kPadButtonCount] = {};
    float padAxis[engine::kPadAxisCount] = {};
};

// True when any control bound to the action reads as down.
bool ActionHeld(const BindingTable& table, PlayerAction action, const ControlReadings& controls);

// The intent the bound controls ask for (walk, jump, duck, fire, bullet time; no aim).
SoldierIntent IntentFromControls(const BindingTable& table, const ControlReadings& controls);
