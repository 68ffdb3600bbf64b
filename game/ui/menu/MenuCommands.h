#pragma once
// What a player asks of a menu, whatever the device. The keyboard fills the queue once a front-end frame
// (GatherMenuCommands); any other source (a pad's d-pad, stick and buttons) pushes the same commands
// before the screen runs. The screen takes them in that frame; what it leaves is dropped at the frame's end.
#include <cstdint>

enum class MenuCommand : uint8_t { Up, Down, Left, Right, Next, Previous, Activate, Back };

// A small fixed ring: no allocation in the frame. A frame rarely holds more than one or two; past the
// capacity the newest are lost.
struct MenuCommandQueue {
    static constexpr int kCapacity = 16;
    MenuCommand items[kCapacity] = {};
    int first = 0, count = 0;

    void Push(MenuCommand command);
    bool Take(MenuCommand& command);
    void Clear() { first = count = 0; }
};

// game.menu's queue, for every source and every screen.
void PushMenuCommand(MenuCommand command);
bool TakeMenuCommand(MenuCommand& command);
void ClearMenuCommands();

// The keys pressed since the last frame, as commands (MenuKeys). Every key event is taken, so none is
// left over for a later screen or for play.
void GatherMenuCommands();
