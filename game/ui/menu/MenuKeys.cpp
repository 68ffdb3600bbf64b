/*
 * Maps key scan codes, pad buttons and the left stick to menu commands. The two lookups search
 * constant tables and write command only on a match, so callers must test the result first. The
 * stick has no table: PadStickCommand compares its axes and keeps its state in the caller's held.
 */
#include "game/ui/menu/MenuKeys.h"

#include "engine/PadControls.h"

#include <cmath>

namespace {

struct MenuKey {
    int scanCode;
    MenuCommand command;
};

constexpr MenuKey kMenuKeys[] = {
    {200, MenuCommand::Up},      {72, MenuCommand::Up},        // arrow, keypad 8
    {208, MenuCommand::Down},    {80, MenuCommand::Down},      // arrow, keypad 2
    {203, MenuCommand::Left},    {75, MenuCommand::Left},      // arrow, keypad 4
    {205, MenuCommand::Right},   {77, MenuCommand::Right},     // arrow, keypad 6
    {15, MenuCommand::Next},                                   // Tab
    {28, MenuCommand::Activate}, {156, MenuCommand::Activate}, // Enter, keypad Enter
    {57, MenuCommand::Activate},                               // Space: no menu types text
    {1, MenuCommand::Back},                                    // Escape
};

struct MenuPadButton {
    int button;
    MenuCommand command;
};

constexpr MenuPadButton kMenuPadButtons[] = {
    {engine::kPadDpadUp, MenuCommand::Up},
    {engine::kPadDpadDown, MenuCommand::Down},
    {engine::kPadDpadLeft, MenuCommand::Left},
    {engine::kPadDpadRight, MenuCommand::Right},
    {engine::kPadA, MenuCommand::Activate},
    {engine::kPadStart, MenuCommand::Activate},
    {engine::kPadB, MenuCommand::Back},
    {engine::kPadRightShoulder, MenuCommand::Next},
    {engine::kPadLeftShoulder, MenuCommand::Previous},
};

// A push past this share of the stick's travel is a direction; it must fall below the release share
// before the next one counts.
constexpr float kStickPush = 0.6f, kStickRelease = 0.3f;

} // namespace

bool MenuCommandForKey(int scanCode, bool shiftHeld, MenuCommand& command) {
    for (const MenuKey& key : kMenuKeys) {
        if (key.scanCode != scanCode) continue;
        // Shift alters Next alone: Shift+Tab gives Previous, while Shift with an arrow still gives
        // the arrow's command.
        command = key.command == MenuCommand::Next && shiftHeld ? MenuCommand::Previous : key.command;
        return true;
    }
    return false;
}

bool MenuCommandForPadButton(int button, MenuCommand& command) {
    for (const MenuPadButton& b : kMenuPadButtons)
        if (b.button == button) {
            command = b.command;
            return true;
        }
    return false;
}

bool PadStickCommand(float x, float y, int& held, MenuCommand& command) {
    // Both axes must be under 0.3 to free the stick, so rolling it from right to up along the rim
    // asks nothing new. The gap up to 0.6 keeps a stick trembling at one threshold from repeating.
    if (std::fabs(x) < kStickRelease && std::fabs(y) < kStickRelease) held = -1;
    // The larger axis decides and a tie counts as across: (0.7, -0.65) is Right, (0.5, -0.8) is
    // Up.
    const bool across = std::fabs(x) >= std::fabs(y);
    const float push = across ? std::fabs(x) : std::fabs(y);
    if (push < kStickPush || held != -1) return false;
    command = across ? (x > 0 ? MenuCommand::Right : MenuCommand::Left)
                     : (y > 0 ? MenuCommand::Down : MenuCommand::Up);
    // Command values start at 0 for Up, so none can be mistaken for the -1 of a free stick.
    held = static_cast<int>(command);
    return true;
}
