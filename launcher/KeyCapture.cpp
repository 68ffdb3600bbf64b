#include "launcher/KeyCapture.h"

#include <iterator>

namespace launcher {

namespace controls = gamedata::controls;

namespace {

// X servers number keys from 8 up: the kernel's code plus 8.
constexpr int kKeycodeOffset = 8;
// The kernel numbers the main block as the keyboard's own scan codes do, up to F12.
constexpr int kLastMainBlockKey = 88;

struct ExtendedKey {
    int evdev;
    int scanCode;
};
// Keys the keyboard sends with an 0xE0 prefix, which DirectInput numbers from 128 up (those with a name).
constexpr ExtendedKey kExtendedKeys[] = {
    {96, 156},  // keypad Enter
    {97, 157},  // right Ctrl
    {98, 181},  // keypad /
    {100, 184}, // right Alt
    {102, 199}, // Home
    {103, 200}, // Up
    {104, 201}, // Page Up
    {105, 203}, // Left
    {106, 205}, // Right
    {107, 207}, // End
    {108, 208}, // Down
    {109, 209}, // Page Down
    {110, 210}, // Insert
    {111, 211}, // Delete
};

} // namespace

int ScanCodeOfEvdev(int evdev) {
    if (evdev >= 1 && evdev <= kLastMainBlockKey) return evdev;
    for (const ExtendedKey& key : kExtendedKeys)
        if (key.evdev == evdev) return key.scanCode;
    return 0;
}

std::optional<controls::Control> KeyOfKeycode(int hardwareKeycode) {
    const controls::Control key{controls::Kind::Key, ScanCodeOfEvdev(hardwareKeycode - kKeycodeOffset)};
    if (key.code == 0 || *controls::NameOf(key) == '\0') return std::nullopt;
    return key;
}

std::optional<controls::Control> MouseOfButton(unsigned gdkButton) {
    // The game numbers the right button 2 and the middle one 3, GDK the other way round.
    constexpr int kGameButton[] = {0, 1, 3, 2};
    if (gdkButton == 0 || gdkButton >= std::size(kGameButton)) return std::nullopt;
    return controls::Control{controls::Kind::Mouse, kGameButton[gdkButton]};
}

} // namespace launcher
