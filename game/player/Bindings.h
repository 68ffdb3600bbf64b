#pragma once
// Which keys and mouse buttons ask for which of the player's actions: a table of data the controls are
// read through, so other keys (or later a pad) are a change of the table, not of the code.
#include "game/player/SoldierIntent.h"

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

enum class PlayerAction : uint8_t { Left, Right, Jump, Duck, Fire, BulletTime, Pause };
enum class InputControl : uint8_t { Key, MouseButton };

struct Binding {
    PlayerAction action;
    InputControl control;
    int code; // scan code of a key; 1 left, 2 right, 3 middle mouse button
};

struct BindingTable {
    static constexpr int kMaxBindings = 32;
    Binding entries[kMaxBindings] = {};
    int count = 0;
};

// WASD and the arrows walk, jump and duck; the left button fires, the right one holds bullet time,
// Escape pauses.
BindingTable DefaultBindings();

// The controls as the frame reads them: keys by scan code, mouse buttons 1..3.
struct ControlReadings {
    bool (*keyDown)(int code) = nullptr;
    bool mouseButton[4] = {};
};

// True when any control bound to the action reads as down.
bool ActionHeld(const BindingTable& table, PlayerAction action, const ControlReadings& controls);

// The intent the bound controls ask for (walk, jump, duck, fire, bullet time; no aim).
SoldierIntent IntentFromControls(const BindingTable& table, const ControlReadings& controls);
