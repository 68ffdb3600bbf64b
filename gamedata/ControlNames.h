#pragma once
// The player's controls by name, as config.ini's [keys] section writes them: keys by SDL's names
// ("D", "Left Ctrl", "Keypad 0"), mouse buttons as "Mouse Left/Right/Middle", pad controls as "Pad " and
// SDL's game-controller name ("Pad A", "Pad DPLeft", "Pad RightTrigger", a stick's half as "Pad LeftX-").
// The game and the launcher read and write the same names.
#include <array>
#include <cctype>
#include <cstdint>
#include <string>
#include <string_view>

namespace gamedata::controls {

enum class Kind : uint8_t { Key, Mouse, PadButton, PadAxisPlus, PadAxisMinus };

struct Control {
    Kind kind = Kind::Key;
    int code = 0; // DirectInput scan code; mouse button 1..3; SDL's pad button or axis index
    bool operator==(const Control&) const = default;
};

struct Named {
    const char* name;
    Control control;
};

// The comma separates a line's names, so that key is written "Comma"; a ';' after a space starts a comment
// for INI editors (the launcher's keeps such a comment when it rewrites a line), so that key is "Semicolon".
inline constexpr Named kNames[] = {
    {"Escape", {Kind::Key, 1}},
    {"1", {Kind::Key, 2}},
    {"2", {Kind::Key, 3}},
    {"3", {Kind::Key, 4}},
    {"4", {Kind::Key, 5}},
    {"5", {Kind::Key, 6}},
    {"6", {Kind::Key, 7}},
    {"7", {Kind::Key, 8}},
    {"8", {Kind::Key, 9}},
    {"9", {Kind::Key, 10}},
    {"0", {Kind::Key, 11}},
    {"-", {Kind::Key, 12}},
    {"=", {Kind::Key, 13}},
    {"Backspace", {Kind::Key, 14}},
    {"Tab", {Kind::Key, 15}},
    {"Q", {Kind::Key, 16}},
    {"W", {Kind::Key, 17}},
    {"E", {Kind::Key, 18}},
    {"R", {Kind::Key, 19}},
    {"T", {Kind::Key, 20}},
    {"Y", {Kind::Key, 21}},
    {"U", {Kind::Key, 22}},
    {"I", {Kind::Key, 23}},
    {"O", {Kind::Key, 24}},
    {"P", {Kind::Key, 25}},
    {"[", {Kind::Key, 26}},
    {"]", {Kind::Key, 27}},
    {"Return", {Kind::Key, 28}},
    {"Left Ctrl", {Kind::Key, 29}},
    {"A", {Kind::Key, 30}},
    {"S", {Kind::Key, 31}},
    {"D", {Kind::Key, 32}},
    {"F", {Kind::Key, 33}},
    {"G", {Kind::Key, 34}},
    {"H", {Kind::Key, 35}},
    {"J", {Kind::Key, 36}},
    {"K", {Kind::Key, 37}},
    {"L", {Kind::Key, 38}},
    {"Semicolon", {Kind::Key, 39}},
    {"'", {Kind::Key, 40}},
    {"`", {Kind::Key, 41}},
    {"Left Shift", {Kind::Key, 42}},
    {"\\", {Kind::Key, 43}},
    {"Z", {Kind::Key, 44}},
    {"X", {Kind::Key, 45}},
    {"C", {Kind::Key, 46}},
    {"V", {Kind::Key, 47}},
    {"B", {Kind::Key, 48}},
    {"N", {Kind::Key, 49}},
    {"M", {Kind::Key, 50}},
    {"Comma", {Kind::Key, 51}},
    {".", {Kind::Key, 52}},
    {"/", {Kind::Key, 53}},
    {"Right Shift", {Kind::Key, 54}},
    {"Keypad *", {Kind::Key, 55}},
    {"Left Alt", {Kind::Key, 56}},
    {"Space", {Kind::Key, 57}},
    {"CapsLock", {Kind::Key, 58}},
    {"F1", {Kind::Key, 59}},
    {"F2", {Kind::Key, 60}},
    {"F3", {Kind::Key, 61}},
    {"F4", {Kind::Key, 62}},
    {"F5", {Kind::Key, 63}},
    {"F6", {Kind::Key, 64}},
    {"F7", {Kind::Key, 65}},
    {"F8", {Kind::Key, 66}},
    {"F9", {Kind::Key, 67}},
    {"F10", {Kind::Key, 68}},
    {"Keypad 7", {Kind::Key, 71}},
    {"Keypad 8", {Kind::Key, 72}},
    {"Keypad 9", {Kind::Key, 73}},
    {"Keypad -", {Kind::Key, 74}},
    {"Keypad 4", {Kind::Key, 75}},
    {"Keypad 5", {Kind::Key, 76}},
    {"Keypad 6", {Kind::Key, 77}},
    {"Keypad +", {Kind::Key, 78}},
    {"Keypad 1", {Kind::Key, 79}},
    {"Keypad 2", {Kind::Key, 80}},
    {"Keypad 3", {Kind::Key, 81}},
    {"Keypad 0", {Kind::Key, 82}},
    {"Keypad .", {Kind::Key, 83}},
    {"F11", {Kind::Key, 87}},
    {"F12", {Kind::Key, 88}},
    {"Keypad Enter", {Kind::Key, 156}},
    {"Right Ctrl", {Kind::Key, 157}},
    {"Keypad /", {Kind::Key, 181}},
    {"Right Alt", {Kind::Key, 184}},
    {"Home", {Kind::Key, 199}},
    {"Up", {Kind::Key, 200}},
    {"PageUp", {Kind::Key, 201}},
    {"Left", {Kind::Key, 203}},
    {"Right", {Kind::Key, 205}},
    {"End", {Kind::Key, 207}},
    {"Down", {Kind::Key, 208}},
    {"PageDown", {Kind::Key, 209}},
    {"Insert", {Kind::Key, 210}},
    {"Delete", {Kind::Key, 211}},
    {"Mouse Left", {Kind::Mouse, 1}},
    {"Mouse Right", {Kind::Mouse, 2}},
    {"Mouse Middle", {Kind::Mouse, 3}},
    // SDL_GameControllerButton and SDL_GameControllerAxis values.
    {"Pad A", {Kind::PadButton, 0}},
    {"Pad B", {Kind::PadButton, 1}},
    {"Pad X", {Kind::PadButton, 2}},
    {"Pad Y", {Kind::PadButton, 3}},
    {"Pad Back", {Kind::PadButton, 4}},
    {"Pad Start", {Kind::PadButton, 6}},
    {"Pad LeftStick", {Kind::PadButton, 7}},
    {"Pad RightStick", {Kind::PadButton, 8}},
    {"Pad LeftShoulder", {Kind::PadButton, 9}},
    {"Pad RightShoulder", {Kind::PadButton, 10}},
    {"Pad DPUp", {Kind::PadButton, 11}},
    {"Pad DPDown", {Kind::PadButton, 12}},
    {"Pad DPLeft", {Kind::PadButton, 13}},
    {"Pad DPRight", {Kind::PadButton, 14}},
    {"Pad LeftX-", {Kind::PadAxisMinus, 0}},
    {"Pad LeftX+", {Kind::PadAxisPlus, 0}},
    {"Pad LeftY-", {Kind::PadAxisMinus, 1}},
    {"Pad LeftY+", {Kind::PadAxisPlus, 1}},
    {"Pad RightX-", {Kind::PadAxisMinus, 2}},
    {"Pad RightX+", {Kind::PadAxisPlus, 2}},
    {"Pad RightY-", {Kind::PadAxisMinus, 3}},
    {"Pad RightY+", {Kind::PadAxisPlus, 3}},
    {"Pad LeftTrigger", {Kind::PadAxisPlus, 4}},
    {"Pad RightTrigger", {Kind::PadAxisPlus, 5}},
};

inline bool IsPad(Control c) {
    return c.kind == Kind::PadButton || c.kind == Kind::PadAxisPlus || c.kind == Kind::PadAxisMinus;
}

// The player's actions, each a key of [keys] with its default controls.
enum class Action : uint8_t { Left, Right, Jump, Duck, Fire, BulletTime, AimUp, AimDown, Pause };
struct ActionKey {
    Action action;
    const char* key;
    const char* defaults;
};
inline constexpr const char* kSection = "keys";
inline constexpr ActionKey kActions[] = {
    {Action::Left, "left", "A, Left, Pad DPLeft, Pad LeftX-"},
    {Action::Right, "right", "D, Right, Pad DPRight, Pad LeftX+"},
    {Action::Jump, "jump", "W, Up, Pad A"},
    {Action::Duck, "duck", "S, Down, Pad B"},
    {Action::Fire, "fire", "Mouse Left, Left Ctrl, Pad RightTrigger"},
    {Action::BulletTime, "bullet_time", "Mouse Right, Left Shift, Pad LeftTrigger"},
    {Action::AimUp, "aim_up", "E"},
    {Action::AimDown, "aim_down", "Q"},
    {Action::Pause, "pause", "Escape, Pad Start"},
};
inline constexpr int kActionCount = static_cast<int>(std::size(kActions));
// A line holds up to this many keys or mouse buttons, and as many pad controls.
inline constexpr int kPerKind = 2;

inline bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// The control a name means, any case; false for a name nobody knows.
inline bool ControlFromName(std::string_view name, Control& out) {
    for (const Named& n : kNames)
        if (SameName(n.name, name)) {
            out = n.control;
            return true;
        }
    return false;
}

// The name a control is written as, "" for one without a name.
inline const char* NameOf(Control c) {
    for (const Named& n : kNames)
        if (n.control == c) return n.name;
    return "";
}

// An action's line: up to kPerKind keys or mouse buttons and kPerKind pad controls.
struct ActionControls {
    std::array<Control, kPerKind> keys{};
    std::array<Control, kPerKind> pad{};
    int keyCount = 0, padCount = 0;
};

inline std::string_view Trimmed(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front())))
        s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back())))
        s.remove_suffix(1);
    return s;
}

// Reads a line such as "D, Right, Pad DPRight". Returns false (out untouched) when a name is unknown,
// a kind holds more than kPerKind names or the line names nothing; bad is then the offending name.
inline bool ParseLine(std::string_view text, ActionControls& out, std::string& bad) {
    ActionControls read;
    bad.clear();
    while (true) {
        const size_t comma = text.find(',');
        const std::string_view name = Trimmed(text.substr(0, comma));
        Control c;
        if (!ControlFromName(name, c)) {
            bad = std::string(name);
            return false;
        }
        int& count = IsPad(c) ? read.padCount : read.keyCount;
        auto& slots = IsPad(c) ? read.pad : read.keys;
        if (count == kPerKind) {
            bad = std::string(name);
            return false;
        }
        slots[static_cast<size_t>(count++)] = c;
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    out = read;
    return true;
}

// The line as config.ini writes it: the keys, then the pad's controls.
inline std::string LineOf(const ActionControls& controls) {
    std::string line;
    const auto add = [&](Control c) {
        if (!line.empty()) line += ", ";
        line += NameOf(c);
    };
    for (int i = 0; i < controls.keyCount; ++i)
        add(controls.keys[static_cast<size_t>(i)]);
    for (int i = 0; i < controls.padCount; ++i)
        add(controls.pad[static_cast<size_t>(i)]);
    return line;
}

// An action's defaults, parsed.
inline ActionControls DefaultControls(int actionIndex) {
    ActionControls controls;
    std::string bad;
    ParseLine(kActions[actionIndex].defaults, controls, bad);
    return controls;
}

// What an action's line in config.ini means: the kinds it names replace the defaults of that kind, and a
// kind it leaves out keeps its defaults. A line that does not parse means the defaults; false then, with
// bad the offending name.
inline bool ControlsOfLine(int actionIndex, std::string_view line, ActionControls& out, std::string& bad) {
    out = DefaultControls(actionIndex);
    ActionControls read;
    if (!ParseLine(line, read, bad)) return false;
    if (read.keyCount > 0) {
        out.keys = read.keys;
        out.keyCount = read.keyCount;
    }
    if (read.padCount > 0) {
        out.pad = read.pad;
        out.padCount = read.padCount;
    }
    return true;
}

} // namespace gamedata::controls
