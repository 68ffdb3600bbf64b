#include "game/ui/menu/MenuKeys.h"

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

} // namespace

bool MenuCommandForKey(int scanCode, bool shiftHeld, MenuCommand& command) {
    for (const MenuKey& key : kMenuKeys) {
        if (key.scanCode != scanCode) continue;
        command = key.command == MenuCommand::Next && shiftHeld ? MenuCommand::Previous : key.command;
        return true;
    }
    return false;
}
