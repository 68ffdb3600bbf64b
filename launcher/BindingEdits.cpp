/*
 * Edits the controls bound to one action and finds controls bound to several. An action keeps an
 * array and a count for each kind, and the edits keep its filled slots packed at the front, so the
 * count alone tells which slots are in use. SetSlot and ClearSlot write through the references
 * SlotsOf hands out, while lookups go through SlotControl, which stops at the count. SharedText
 * words what SharedControls finds, and both ask Holds. Nothing is remembered between calls.
 */
#include "launcher/BindingEdits.h"

#include <algorithm>

namespace launcher {

namespace controls = gamedata::controls;

namespace {

constexpr const char* kActionTexts[] = {"Left",        "Right",  "Jump",     "Duck", "Fire",
                                        "Bullet time", "Aim up", "Aim down", "Pause"};
static_assert(std::size(kActionTexts) == controls::kActionCount);

// References into the caller's action: writing through even a const Slots changes the bindings
// themselves.
struct Slots {
    std::array<controls::Control, controls::kPerKind>& slots;
    int& count;
};

Slots SlotsOf(controls::ActionControls& controls, SlotKind kind) {
    if (kind == SlotKind::Pad) return {controls.pad, controls.padCount};
    return {controls.keys, controls.keyCount};
}

bool Holds(const controls::ActionControls& action, controls::Control control) {
    for (SlotKind kind : {SlotKind::Key, SlotKind::Pad})
        for (int slot = 0; slot < controls::kPerKind; ++slot)
            if (const controls::Control* held = SlotControl(action, kind, slot); held && *held == control)
                return true;
    return false;
}

} // namespace

const char* ActionText(int action) {
    return kActionTexts[action];
}

const controls::Control* SlotControl(const controls::ActionControls& controls, SlotKind kind, int slot) {
    const int count = kind == SlotKind::Pad ? controls.padCount : controls.keyCount;
    if (slot < 0 || slot >= count) return nullptr;
    return &(kind == SlotKind::Pad ? controls.pad : controls.keys)[static_cast<size_t>(slot)];
}

EditResult SetSlot(controls::ActionControls& controls, SlotKind kind, int slot, controls::Control control) {
    const Slots s = SlotsOf(controls, kind);
    // Clamping keeps the slots packed: with no key bound, a key meant for slot 1 lands in slot 0.
    const int at = std::min(slot, s.count);
    // The slot being set is compared too, so giving it the control it already holds is also
    // Unchanged.
    for (int other = 0; other < s.count; ++other)
        if (s.slots[static_cast<size_t>(other)] == control) return EditResult::Unchanged;
    s.slots[static_cast<size_t>(at)] = control;
    if (at == s.count) ++s.count;
    return EditResult::Done;
}

EditResult ClearSlot(controls::ActionControls& controls, SlotKind kind, int slot,
                     const controls::ActionControls& defaults) {
    const Slots s = SlotsOf(controls, kind);
    if (slot >= s.count) return EditResult::Unchanged;
    const int defaultCount = kind == SlotKind::Pad ? defaults.padCount : defaults.keyCount;
    // Where the defaults have none of this kind, the last control may go and the count falls to 0.
    if (s.count == 1 && defaultCount > 0) return EditResult::LastOfKind;
    // Clearing slot 0 of two copies slot 1 down; the count then drops to 1 and the leftover copy
    // in slot 1 is reset.
    for (int i = slot; i + 1 < s.count; ++i)
        s.slots[static_cast<size_t>(i)] = s.slots[static_cast<size_t>(i + 1)];
    --s.count;
    s.slots[static_cast<size_t>(s.count)] = {};
    return EditResult::Done;
}

std::vector<controls::Control> SharedControls(const KeyBindings& bindings) {
    std::vector<controls::Control> shared;
    for (size_t action = 0; action < bindings.size(); ++action)
        for (SlotKind kind : {SlotKind::Key, SlotKind::Pad})
            for (int slot = 0; slot < controls::kPerKind; ++slot) {
                const controls::Control* c = SlotControl(bindings[action], kind, slot);
                if (!c || std::find(shared.begin(), shared.end(), *c) != shared.end()) continue;
                // Looking only at later actions is enough: an earlier holder would have put the
                // control in the list already.
                for (size_t later = action + 1; later < bindings.size(); ++later)
                    if (Holds(bindings[later], *c)) {
                        shared.push_back(*c);
                        break;
                    }
            }
    return shared;
}

std::string SharedText(const KeyBindings& bindings) {
    std::string text;
    for (const controls::Control control : SharedControls(bindings)) {
        text += text.empty() ? "Shared: " : "; ";
        text += controls::NameOf(control);
        std::string actions;
        for (size_t action = 0; action < bindings.size(); ++action)
            if (Holds(bindings[action], control))
                actions += (actions.empty() ? "" : ", ") + std::string(ActionText(static_cast<int>(action)));
        text += " (" + actions + ")";
    }
    return text;
}

} // namespace launcher
