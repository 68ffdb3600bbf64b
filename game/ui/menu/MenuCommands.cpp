/*
 * Turns a frame's key presses, pad buttons and stick into menu commands, held in a ring in
 * game.menu until a screen takes them, oldest first. GatherMenuCommands queues keys, then pad
 * buttons, then at most one stick command, and a screen sees them in that order.
 */
#include "game/ui/menu/MenuCommands.h"

#include "engine/InputDevice.h"
#include "game/GameState.h"
#include "game/ui/menu/FrontEndState.h"
#include "game/ui/menu/MenuKeys.h"

void MenuCommandQueue::Push(MenuCommand command) {
    // In a full ring the next write slot is first again, so going on would overwrite the oldest
    // command.
    if (count == kCapacity) return;
    // The slot wraps: with first 14 and count 3 it is 17 % 16, slot 1.
    items[(first + count) % kCapacity] = command;
    ++count;
}

bool MenuCommandQueue::Take(MenuCommand& command) {
    if (count == 0) return false;
    command = items[first];
    first = (first + 1) % kCapacity;
    --count;
    return true;
}

void PushMenuCommand(MenuCommand command) {
    game.menu->commands.Push(command);
}

bool TakeMenuCommand(MenuCommand& command) {
    return game.menu->commands.Take(command);
}

void ClearMenuCommands() {
    game.menu->commands.Clear();
}

void GatherMenuCommands() {
    engine::KeyEvent events[engine::InputDevice::kMaxKeyEvents];
    const int count = game.input->GetKeyPressedArray(events, engine::InputDevice::kMaxKeyEvents);
    const bool shift =
        game.input->IsKeyPressed(kMenuKeyLeftShift) || game.input->IsKeyPressed(kMenuKeyRightShift);
    for (int i = 0; i < count; ++i) {
        MenuCommand command;
        // The lookup sets command only when it returns true, so the push must depend on it.
        if (events[i].down && MenuCommandForKey(events[i].key, shift, command)) PushMenuCommand(command);
    }
    // Any pad's presses; the stick of the pad that drives.
    engine::PadButtonEvent pad[engine::InputDevice::kMaxPadEvents];
    const int presses = game.input->GetPadButtonArray(pad, engine::InputDevice::kMaxPadEvents);
    for (int i = 0; i < presses; ++i) {
        MenuCommand command;
        if (pad[i].down && MenuCommandForPadButton(pad[i].button, command)) PushMenuCommand(command);
    }
    MenuCommand stick;
    if (PadStickCommand(game.input->GetPadAxis(engine::kPadLeftX), game.input->GetPadAxis(engine::kPadLeftY),
                        game.menu->stickDirection, stick))
        PushMenuCommand(stick);
}
