/*
 * Covers the editing of controls from a key press to the file: putting a control into a slot,
 * finding one that two actions share, and saving the changed lines to config.ini. Lines are parsed
 * from text, edited as ActionControls and turned back into text with LineOf, so expectations look
 * like what the file holds. The save test compares the whole file and then reads it back through
 * the same path the settings take from a config.
 */
#include "TestGameDir.h"
#include "game/player/ControlConfig.h"
#include "game/player/ControlEdit.h"
#include "platform/IniFile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace controls = gamedata::controls;

// A text that does not parse fails the test but does not stop it, because EXPECT_TRUE works in a
// function that returns a value and ASSERT_TRUE does not.
controls::ActionControls Line(const char* text) {
    controls::ActionControls line;
    std::string bad;
    EXPECT_TRUE(controls::ParseLine(text, line, bad)) << text;
    return line;
}

controls::Control Named(const char* name) {
    controls::Control c;
    EXPECT_TRUE(controls::ControlFromName(name, c)) << name;
    return c;
}

// The index in ControlLines is the action's number, the same one DefaultControls takes. Filling
// every entry matters, since the conflict search and the save look at all actions and not just the
// edited one.
void Defaults(ControlLines& lines) {
    for (int a = 0; a < controls::kActionCount; ++a)
        lines[a] = controls::DefaultControls(a);
}

TEST(ControlEditTest, ASlotTakesTheControlPressed) {
    struct Case {
        const char* line;
        bool pad = false; // the pad's slots, else the keys'
        int slot = 0;
        const char* control;
        bool taken;
        const char* after;
    };
    // Keys with mouse buttons and pad controls are numbered separately, each from slot 0. Putting
    // Right into slot 0 of "D, Right" moves D to slot 1, giving "Right, D". Putting E into the
    // empty slot 1 of "E" leaves a single E, with no gap and no double.
    const Case cases[] = {
        {"D, Right, Pad DPRight", false, 0, "L", true, "L, Right, Pad DPRight"},
        {"D, Right, Pad DPRight", false, 1, "Mouse Middle", true, "D, Mouse Middle, Pad DPRight"},
        // An empty second slot is filled; the line's own other key trades places instead of doubling.
        {"E", false, 1, "Space", true, "E, Space"},
        {"D, Right", false, 0, "Right", true, "Right, D"},
        {"E", false, 1, "E", true, "E"},
        {"D, Right, Pad DPRight", true, 1, "Pad LeftX+", true, "D, Right, Pad DPRight, Pad LeftX+"},
        {"D, Right, Pad DPRight, Pad LeftX+", true, 0, "Pad RightTrigger", true,
         "D, Right, Pad RightTrigger, Pad LeftX+"},
        // The wrong kind for the slot, or a slot that is not there: nothing changes.
        {"D, Right", false, 0, "Pad A", false, "D, Right"},
        {"D, Right, Pad A", true, 0, "Space", false, "D, Right, Pad A"},
        {"D, Right", false, 2, "Space", false, "D, Right"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.line) + " <- " + c.control);
        controls::ActionControls line = Line(c.line);
        // The return value and the line are both compared, so a refused control that still altered
        // the line would fail here.
        EXPECT_EQ(SetControlSlot(line, c.pad, c.slot, Named(c.control)), c.taken);
        EXPECT_EQ(controls::LineOf(line), c.after);
    }
    controls::ActionControls line = Line("D");
    // A line is stored in config.ini by name, so a control without one could not be written and
    // read back.
    EXPECT_FALSE(SetControlSlot(line, false, 0, {controls::Kind::Key, 250})); // no name: not taken
    EXPECT_EQ(controls::LineOf(line), "D");
}

TEST(ControlEditTest, ControlsTwoActionsShareAreFound) {
    struct Case {
        const char* what;
        int action;
        const char* line;
        const char* shared; // "" when nothing is shared
        int first, second;
    };
    // The pair comes back with the lower action number first, whichever of the two was edited:
    // changing action 8 to Pad A reports 2 and 8. Without a conflict both are -1.
    const Case cases[] = {
        {"the defaults", 0, "A, Left, Pad DPLeft, Pad LeftX-", "", -1, -1},
        {"jump on Right", 2, "Right, Up, Pad A", "Right", 1, 2},
        {"pause on the A button", 8, "Escape, Pad A", "Pad A", 2, 8},
        {"aim down on the left button", 7, "Mouse Left", "Mouse Left", 4, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ControlLines lines;
        Defaults(lines);
        lines[c.action] = Line(c.line);
        const ControlConflict conflict = FirstConflict(lines);
        EXPECT_EQ(conflict.first, c.first);
        EXPECT_EQ(conflict.second, c.second);
        // Each of the action's own controls is shown shared exactly when it is the one found.
        const controls::ActionControls& line = lines[c.action];
        // One index walks both arrays, keys first: with two keys, i = 2 is pad[0].
        for (int i = 0; i < line.keyCount + line.padCount; ++i) {
            const controls::Control own = i < line.keyCount
                                              ? line.keys[static_cast<size_t>(i)]
                                              : line.pad[static_cast<size_t>(i - line.keyCount)];
            // An empty expected name equals no control's name, so in the defaults row
            // SharedControl must be false for each control.
            EXPECT_EQ(SharedControl(lines, c.action, own), std::string(controls::NameOf(own)) == c.shared)
                << controls::NameOf(own);
        }
    }
}

TEST(ControlEditTest, OnlyTheChangedActionsAreWrittenAndTheRestOfTheFileStays) {
    TestGameDir dir;
    // The comment, the other sections and the mixed spacing are there to show up in the comparison
    // if saving rewrites more than it has to.
    const std::string before = "; my settings\n[setup]\nlang=eng\n[keys]\nleft = A, Left\njump = Space\n"
                               "[extra]\nx=1\n";
    dir.Write("config.ini", before);
    ControlLines lines;
    Defaults(lines);
    // The file names only keys for left, so its pad controls come from the defaults. The full line
    // therefore equals what the file means, though the text differs.
    lines[0] = Line("A, Left, Pad DPLeft, Pad LeftX-");   // what the file already means: not written
    lines[2] = Line("Space, W, Pad A");                   // changed
    lines[1] = Line("L, Right, Pad DPRight, Pad LeftX+"); // changed
    ASSERT_TRUE(SaveControlLines(dir.File("config.ini").string(), lines));
    std::ifstream in(dir.File("config.ini"));
    std::stringstream text;
    text << in.rdbuf();
    // Jump had a line, which is replaced in place with its spacing kept. Right had none, so it is
    // added at the end of [keys], ahead of [extra]; after that header it would belong to the wrong
    // section.
    EXPECT_EQ(text.str(), "; my settings\n[setup]\nlang=eng\n[keys]\nleft = A, Left\n"
                          "jump = Space, W, Pad A\nright=L, Right, Pad DPRight, Pad LeftX+\n[extra]\nx=1\n");
    // Read back, the file asks for the lines saved.
    ControlLines read;
    ControlLinesFromConfig(platform::IniFile(dir.File("config.ini").string()), read);
    EXPECT_TRUE(ChangedControlLines(read, lines).empty());
}

} // namespace
