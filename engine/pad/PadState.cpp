/*
 * Keeps button and axis state per pad while one slot index, driving_, picks the pad that the
 * polling calls read. A button press or a fresh axis push moves the drive to its pad. Button
 * changes from every attached pad also enter one shared queue, separate from the polled state.
 * Polling has to come before EndFrame, which forgets the frame's presses.
 */
#include "engine/pad/PadState.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

using std::size_t;

namespace engine {

float PadState::NormalisedAxis(int raw) {
    // The negative side reaches one step further than the positive one.
    return std::clamp(static_cast<float>(raw) / 32767.0f, -1.0f, 1.0f);
}

void PadState::Reset() {
    *this = PadState{};
}

// Held buttons, axes and queued events carry over into the next frame.
void PadState::EndFrame() {
    for (Slot& s : slots_)
        s.pressed.fill(false);
    driverLost_ = false;
}

int PadState::SlotOf(int id) const {
    for (int i = 0; i < kMaxPads; ++i)
        if (slots_[static_cast<size_t>(i)].inUse && slots_[static_cast<size_t>(i)].id == id) return i;
    return -1;
}

bool PadState::Attach(int id, PadKind kind) {
    // A known id keeps its slot, kind and current state.
    if (Has(id)) return true;
    for (int i = 0; i < kMaxPads; ++i) {
        Slot& s = slots_[static_cast<size_t>(i)];
        if (s.inUse) continue;
        s = Slot{};
        s.inUse = true;
        s.id = id;
        s.kind = kind;
        if (driving_ < 0) driving_ = i;
        return true;
    }
    return false;
}

bool PadState::Detach(int id) {
    const int slot = SlotOf(id);
    if (slot < 0) return false;
    slots_[static_cast<size_t>(slot)] = Slot{};
    if (slot != driving_) return false;
    // Another pad still there takes over, so a second player's pad is not left dead.
    driving_ = -1;
    // The lowest occupied slot takes over; with none left, driving_ stays -1 and the pads count as
    // not connected.
    for (int i = 0; i < kMaxPads && driving_ < 0; ++i)
        if (slots_[static_cast<size_t>(i)].inUse) driving_ = i;
    return true;
}

bool PadState::Button(int id, int button, bool down) {
    const int slot = SlotOf(id);
    if (slot < 0 || button < 0 || button >= kPadButtonCount) return false;
    Slot& s = slots_[static_cast<size_t>(slot)];
    const auto b = static_cast<size_t>(button);
    s.held[b] = down;
    queue_.Push(PadButtonEvent{button, down});
    // A release leaves the pressed mark alone, so a tap that starts and ends within one frame is
    // still seen by ButtonDown.
    if (!down) return false;
    s.pressed[b] = true;
    driving_ = slot;
    return true;
}

bool PadState::Axis(int id, int axis, float value) {
    const int slot = SlotOf(id);
    if (slot < 0 || axis < 0 || axis >= kPadAxisCount) return false;
    float& now = slots_[static_cast<size_t>(slot)].axes[static_cast<size_t>(axis)];
    // Only a fresh push past the threshold is a use: a stick held over it keeps reporting small changes.
    const bool used = std::fabs(value) >= kUseThreshold && std::fabs(now) < kUseThreshold;
    // Stored only after the comparison with the old value: 0.4 to 0.6 is a use, 0.6 to 0.7 is not.
    now = value;
    if (used) driving_ = slot;
    return used;
}

int PadState::DrivingId() const {
    return driving_ >= 0 ? slots_[static_cast<size_t>(driving_)].id : -1;
}

PadKind PadState::Kind() const {
    return driving_ >= 0 ? slots_[static_cast<size_t>(driving_)].kind : PadKind::None;
}

bool PadState::ButtonDown(int button) const {
    if (driving_ < 0 || button < 0 || button >= kPadButtonCount) return false;
    const Slot& s = slots_[static_cast<size_t>(driving_)];
    return s.held[static_cast<size_t>(button)] || s.pressed[static_cast<size_t>(button)];
}

float PadState::AxisValue(int axis) const {
    if (driving_ < 0 || axis < 0 || axis >= kPadAxisCount) return 0;
    return slots_[static_cast<size_t>(driving_)].axes[static_cast<size_t>(axis)];
}

int PadState::TakeButtons(PadButtonEvent* out, int max) {
    return queue_.Take(out, max);
}

void PadState::ClearQueue() {
    queue_.Clear();
}

} // namespace engine
