/*
 * Checks the launcher's key bindings: translating window-system keycodes and mouse buttons into
 * controls, reading the [keys] section, editing single slots and working out which lines to write
 * back. Most tests send ini text through Read to get bindings for the whole action list, then turn
 * one action back into its config line, so that expected results are plain strings. Tests of
 * writing keep two sets of bindings, as shown and as edited, because only the actions that differ
 * between them give a line. The tests share no state; each builds its own bindings.
 */
#include "gamedata/ControlNames.h"
#include "launcher/BindingEdits.h"
#include "launcher/KeyBindings.h"
#include "launcher/KeyCapture.h"
#include "platform/IniFile.h"
#include "platform/IniTextEdit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

namespace controls = gamedata::controls;
using launcher::EditResult;
using launcher::KeyBindings;
using launcher::SlotKind;

// These values index both KeyBindings and controls::kActions, so their order has to follow that
// table. A shifted value would make the tests build a line with one action's key and expect
// another's controls.
enum : int { kLeft, kRight, kJump, kDuck, kFire, kBulletTime, kAimUp, kAimDown, kPause };

// Callers pass bare key=value lines, as the section header is added here. An empty string gives a
// section without lines, and the actions then get their default controls.
KeyBindings Read(const std::string& keysSection) {
    platform::IniFile ini;
    ini.LoadFromText("[keys]\n" + keysSection);
    return launcher::ReadKeyBindings(ini);
}

std::string LineOf(const KeyBindings& bindings, int action) {
    return controls::LineOf(bindings[static_cast<size_t>(action)]);
}

// An empty optional becomes "(none)", which lets the tables below list keys and buttons without a
// control in the same string column.
std::string Name(const std::optional<controls::Control>& control) {
    return control ? controls::NameOf(*control) : "(none)";
}

TEST(LauncherKeysTest, KeycodesAreTakenByTheKeysPlaceNotItsLetter) {
    const struct {
        int evdev;
        const char* name;
    } cases[] = {
        {1, "Escape"},
        {14, "Backspace"},
        {30, "A"},
        {39, "Semicolon"},
        {51, "Comma"},
        {56, "Left Alt"},
        {82, "Keypad 0"},
        {87, "F11"},
        {88, "F12"},
        {96, "Keypad Enter"},
        {97, "Right Ctrl"},
        {98, "Keypad /"},
        {100, "Right Alt"},
        {102, "Home"},
        {103, "Up"},
        {104, "PageUp"},
        {105, "Left"},
        {106, "Right"},
        {107, "End"},
        {108, "Down"},
        {109, "PageDown"},
        {110, "Insert"},
        {111, "Delete"},
        // Keys without a name in config.ini: Num Lock, the 102nd key, SysRq, the Windows key, none at all.
        {69, "(none)"},
        {86, "(none)"},
        {99, "(none)"},
        {125, "(none)"},
        {0, "(none)"},
    };
    // X11 keycodes are the evdev codes plus 8, so A, evdev code 30, is looked up as keycode 38.
    for (const auto& c : cases)
        EXPECT_EQ(Name(launcher::KeyOfKeycode(c.evdev + 8)), c.name) << c.evdev;
}

// Goes the other way round from the test above: it starts from the name table and searches for a
// keycode that yields each keyboard name. A name that fails here could stand in config.ini but
// could not be assigned by pressing a key.
TEST(LauncherKeysTest, EveryNamedKeyCanBePressed) {
    for (const controls::Named& named : controls::kNames) {
        // Mouse and pad names do not come from keycodes, so they are left out.
        if (named.control.kind != controls::Kind::Key) continue;
        bool found = false;
        // 8 to 255 is the whole range of X11 keycodes. The loop has to stop at the first hit, as
        // the next keycode would overwrite found with false.
        for (int keycode = 8; keycode < 256 && !found; ++keycode)
            found = launcher::KeyOfKeycode(keycode) == named.control;
        EXPECT_TRUE(found) << named.name;
    }
}

// X11 counts the middle button as 2 and the right one as 3. Numbers without a control, such as 0
// and 8, must give none instead of a neighbouring button.
TEST(LauncherKeysTest, MouseButtonsAreNumberedAsTheGameNumbersThem) {
    const struct {
        unsigned button;
        const char* name;
    } cases[] = {{1, "Mouse Left"}, {2, "Mouse Middle"}, {3, "Mouse Right"}, {0, "(none)"}, {8, "(none)"}};
    for (const auto& c : cases)
        EXPECT_EQ(Name(launcher::MouseOfButton(c.button)), c.name) << c.button;
}

// Keys and pad controls fall back separately: "Pad X" alone replaces left's pad half and keeps A
// and Left. An unknown name or a third key discards the whole line, so "J, Sideways" does not keep
// J.
TEST(LauncherKeysTest, LinesAreReadAsTheGameReadsThem) {
    const struct {
        int action;
        const char* line; // nullptr: no line
        const char* shown;
    } cases[] = {
        {kLeft, "J, K", "J, K, Pad DPLeft, Pad LeftX-"}, // no pad controls: the default ones
        {kLeft, "Pad X", "A, Left, Pad X"},              // no keys: the default ones
        {kLeft, "pad x, j", "J, Pad X"},
        {kLeft, "J, Sideways", "A, Left, Pad DPLeft, Pad LeftX-"}, // an unknown name: the defaults
        {kLeft, "J, K, L", "A, Left, Pad DPLeft, Pad LeftX-"},     // three keys
        {kLeft, "", "A, Left, Pad DPLeft, Pad LeftX-"},
        {kLeft, nullptr, "A, Left, Pad DPLeft, Pad LeftX-"},
        {kAimUp, "Pad Y", "E, Pad Y"},
        {kAimUp, "R", "R"}, // no pad defaults to keep
        {kFire, "Mouse Middle, Keypad Enter, Pad RightTrigger, Pad LeftX+",
         "Mouse Middle, Keypad Enter, Pad RightTrigger, Pad LeftX+"},
    };
    for (const auto& c : cases) {
        const std::string key = controls::kActions[c.action].key;
        // A null line leaves the key out of the section, while "" writes "left=" with nothing
        // behind it. Both have to end in the defaults.
        const KeyBindings read = Read(c.line ? key + "=" + c.line + "\n" : "");
        EXPECT_EQ(LineOf(read, c.action), c.shown) << key << "=" << (c.line ? c.line : "(none)");
    }
}

std::vector<std::string> Written(const KeyBindings& shown, const KeyBindings& now) {
    std::vector<std::string> lines;
    for (const platform::IniAssignment& value : launcher::KeyValues(shown, now))
        lines.push_back(value.key + "=" + value.value);
    return lines;
}

TEST(LauncherKeysTest, StartGameWritesTheActionsThePlayerChanged) {
    const KeyBindings shown = Read("left=J\nfire=F\nduck=S\n");
    KeyBindings now = shown;
    EXPECT_EQ(Written(shown, now), std::vector<std::string>{});
    // A line the file had stays when its action is set back to what was shown.
    launcher::SetSlot(now[kFire], SlotKind::Key, 0, {controls::Kind::Key, 19});
    // Code 33 is F, the key fire was read with. After the detour over code 19 the action equals
    // what was shown, so no fire line is expected below.
    launcher::SetSlot(now[kFire], SlotKind::Key, 0, {controls::Kind::Key, 33});
    launcher::SetSlot(now[kPause], SlotKind::Pad, 0, {controls::Kind::PadButton, 4});
    now[kLeft] = controls::DefaultControls(kLeft); // back to the defaults: written, not left stale
    // Jump has one key by default, W, so slot 1 is free and code 57, Space, joins it instead of
    // replacing it.
    launcher::SetSlot(now[kJump], SlotKind::Key, 1, {controls::Kind::Key, 57});
    // Lines come in the order of the actions, not of the edits: pause was changed before left and
    // jump but stands last. A changed action is written whole, so pause keeps its Escape. Duck was
    // not touched and gives no line.
    EXPECT_EQ(Written(shown, now),
              (std::vector<std::string>{"left=A, Left, Pad DPLeft, Pad LeftX-", "jump=W, Space, Pad A",
                                        "pause=Escape, Pad Back"}));
}

// Every name survives the launcher writing it, then writing over it, and the game reading it.
TEST(LauncherKeysTest, EveryNameRoundTripsThroughConfigIni) {
    for (const controls::Named& named : controls::kNames) {
        controls::ActionControls line = controls::DefaultControls(kJump);
        // Jump's defaults hold one key and one pad control, so slot 1 of either kind takes the new
        // name beside the first. Where the name is the one already in slot 0, the line stays as it
        // was and still has to survive the trip.
        launcher::SetSlot(line, controls::IsPad(named.control) ? SlotKind::Pad : SlotKind::Key, 1,
                          named.control);
        std::string text;
        // The text is fed back on each pass: the first has to create the section and the line in
        // an empty file, the next two have to replace the value in place.
        for (const std::string& value : {controls::LineOf(line), std::string("Q"), controls::LineOf(line)})
            text = platform::SetIniValues(text, controls::kSection, {{controls::kActions[kJump].key, value}});
        platform::IniFile ini;
        ini.LoadFromText(text);
        EXPECT_EQ(LineOf(launcher::ReadKeyBindings(ini), kJump), controls::LineOf(line)) << text;
    }
}

// LastOfKind guards against an edit that would not last: a line without keys is read with the
// default keys, so a cleared last key would come back on the next start. Aim up has no default pad
// control, so its last one can go.
TEST(LauncherKeysTest, SlotEditsKeepWhatTheGameCanRead) {
    const struct {
        int action;
        const char* line;
        SlotKind kind;
        int slot;
        const char* set; // "": clear the slot
        EditResult result;
        const char* after;
    } cases[] = {
        {kLeft, "A, Left", SlotKind::Key, 0, "J", EditResult::Done, "J, Left, Pad DPLeft, Pad LeftX-"},
        {kLeft, "A", SlotKind::Key, 1, "Mouse Right", EditResult::Done,
         "A, Mouse Right, Pad DPLeft, Pad LeftX-"},
        {kLeft, "A, Left", SlotKind::Key, 1, "A", EditResult::Unchanged, "A, Left, Pad DPLeft, Pad LeftX-"},
        {kLeft, "A, Left", SlotKind::Key, 0, "", EditResult::Done, "Left, Pad DPLeft, Pad LeftX-"},
        {kLeft, "A", SlotKind::Key, 1, "", EditResult::Unchanged, "A, Pad DPLeft, Pad LeftX-"},
        {kLeft, "A", SlotKind::Key, 0, "", EditResult::LastOfKind, "A, Pad DPLeft, Pad LeftX-"},
        {kJump, "W, Pad X", SlotKind::Pad, 1, "Pad Y", EditResult::Done, "W, Pad X, Pad Y"},
        {kJump, "W, Pad X", SlotKind::Pad, 0, "", EditResult::LastOfKind, "W, Pad X"},
        {kAimUp, "E, Pad X", SlotKind::Pad, 0, "", EditResult::Done, "E"}, // no default pad control
    };
    for (const auto& c : cases) {
        // The local hides the namespace alias of the same name, but controls:: still works,
        // because a name before :: is looked up among namespaces and types only.
        controls::ActionControls controls = Read(std::string(controls::kActions[c.action].key) + "=" +
                                                 c.line + "\n")[static_cast<size_t>(c.action)];
        controls::Control control;
        // The comma operator makes ControlFromName fill control before SetSlot reads it. Clearing
        // needs the action's defaults to tell whether the last control of a kind may go.
        const EditResult result =
            *c.set ? (controls::ControlFromName(c.set, control),
                      launcher::SetSlot(controls, c.kind, c.slot, control))
                   : launcher::ClearSlot(controls, c.kind, c.slot, controls::DefaultControls(c.action));
        EXPECT_EQ(result, c.result) << c.line << " slot " << c.slot << " set " << c.set;
        EXPECT_EQ(controls::LineOf(controls), c.after) << c.line << " slot " << c.slot << " set " << c.set;
    }
}

// A clash may involve defaults the file does not mention: aim_up=W meets jump's own W, and a Mouse
// Left given to aim_down meets fire's. Three actions on one control make one entry, with the names
// in action order.
TEST(LauncherKeysTest, ControlsOfTwoActionsAreShown) {
    const struct {
        const char* keys;
        const char* text;
    } cases[] = {
        {"", ""},
        {"aim_up=W\n", "Shared: W (Jump, Aim up)"},
        {"aim_up=W\nfire=Mouse Left, Pad A\n", "Shared: W (Jump, Aim up); Pad A (Jump, Fire)"},
        {"left=Q\naim_down=Q, Mouse Left\npause=Pad Start, Q\n", "Shared: Q (Left, Aim down, Pause); "
                                                                 "Mouse Left (Fire, Aim down)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(launcher::SharedText(Read(c.keys)), c.text) << c.keys;
}

} // namespace
