#pragma once
// The control a key or mouse button pressed in a GTK window stands for, as config.ini's [keys] names it.
#include "gamedata/ControlNames.h"

#include <optional>

namespace launcher {

// The DirectInput scan code of a Linux input-event key code (what X gives as its keycode less 8), or 0
// for a key that has none.
int ScanCodeOfEvdev(int evdev);

// The key of a GDK key event's hardware keycode, wherever the layout puts its letter; nothing for a key
// the names table lacks.
std::optional<gamedata::controls::Control> KeyOfKeycode(int hardwareKeycode);

// The mouse button of a GDK button number (1 left, 2 middle, 3 right); nothing for the others.
std::optional<gamedata::controls::Control> MouseOfButton(unsigned gdkButton);

} // namespace launcher
