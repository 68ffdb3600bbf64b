/*
 * Changes and compares lines of controls, working only on what is passed in. SetControlSlot edits
 * one line in place. Holds searches both halves of a line and serves SharedControl, which asks
 * about one control, and FirstConflict, which searches the whole table. ChangedControlLines
 * compares the lines as text to find what a save must write.
 */
#include "game/player/ControlEdit.h"

#include <utility>

namespace controls = gamedata::controls;

bool SetControlSlot(controls::ActionControls& line, bool pad, int slot, controls::Control c) {
    if (controls::IsPad(c) != pad || *controls::NameOf(c) == '\0' || slot < 0 || slot >= controls::kPerKind)
        return false;
    auto& slots = pad ? line.pad : line.keys;
    int& count = pad ? line.padCount : line.keyCount;
    // Used slots stay packed from 0: on an empty line, a control meant for slot 1 lands in slot 0.
    const int target = slot < count ? slot : count;
    for (int i = 0; i < count; ++i)
        if (slots[static_cast<size_t>(i)] == c) {
            // Already there: a used slot trades places with it, the next free one leaves it where it is.
            if (target < count) std::swap(slots[static_cast<size_t>(i)], slots[static_cast<size_t>(target)]);
            return true;
        }
    // Here the line does not hold the control yet. If target equals count, count is at most slot
    // and so below kPerKind, which keeps the write in range.
    slots[static_cast<size_t>(target)] = c;
    if (target == count) ++count;
    return true;
}

namespace {

bool Holds(const controls::ActionControls& line, controls::Control c) {
    for (int i = 0; i < line.keyCount; ++i)
        if (line.keys[static_cast<size_t>(i)] == c) return true;
    for (int i = 0; i < line.padCount; ++i)
        if (line.pad[static_cast<size_t>(i)] == c) return true;
    return false;
}

} // namespace

bool SharedControl(const ControlLines& lines, int action, controls::Control c) {
    for (int a = 0; a < controls::kActionCount; ++a)
        if (a != action && Holds(lines[a], c)) return true;
    return false;
}

ControlConflict FirstConflict(const ControlLines& lines) {
    for (int a = 0; a < controls::kActionCount; ++a) {
        const controls::ActionControls& line = lines[a];
        // One index runs through the keys and then the pad controls: with two keys, i = 2 reads
        // pad[0].
        for (int i = 0; i < line.keyCount + line.padCount; ++i) {
            const controls::Control c = i < line.keyCount ? line.keys[static_cast<size_t>(i)]
                                                          : line.pad[static_cast<size_t>(i - line.keyCount)];
            // Starting after a compares each pair of actions once and keeps an action from
            // conflicting with itself.
            for (int b = a + 1; b < controls::kActionCount; ++b)
                if (Holds(lines[b], c)) return {c, a, b};
        }
    }
    return {};
}

std::vector<platform::IniAssignment> ChangedControlLines(const ControlLines& before,
                                                         const ControlLines& after) {
    std::vector<platform::IniAssignment> changed;
    for (int a = 0; a < controls::kActionCount; ++a) {
        // The written form decides, so a difference that gives the same text is not saved.
        const std::string line = controls::LineOf(after[a]);
        if (line != controls::LineOf(before[a])) changed.push_back({controls::kActions[a].key, line});
    }
    return changed;
}
