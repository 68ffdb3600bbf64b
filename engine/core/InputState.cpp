/*
 * Gathers window events into state that can be read in two ways: as levels (is it down, where is
 * the pointer) and as amounts or events that are taken once. Presses are also latched until
 * EndFrame, so level readers must run before it. Event handlers also note which device was used
 * last.
 */
#include "engine/core/InputState.h"

#include "engine/Math.h"

#include <cstddef>

using std::size_t;

namespace engine {

// Assigning a fresh object also puts the public members back to their defaults.
void InputState::Reset() {
    *this = InputState{};
}

void InputState::EndFrame() {
    pressedThisFrame_.fill(false);
    buttonPressedThisFrame_.fill(false);
}

void InputState::Key(int scanCode, bool down) {
    if (scanCode <= 0 || scanCode >= kKeyCount) return;
    held_[static_cast<size_t>(scanCode)] = down;
    if (down) {
        // A key that goes down and up before EndFrame has held_ false but this flag true, so
        // KeyDown still reports it.
        pressedThisFrame_[static_cast<size_t>(scanCode)] = true;
        lastUsed = InputSource::KeyboardMouse;
    }
    // Releases are queued too, and repeated downs are not merged.
    queue_.Push(KeyEvent{scanCode, down});
}

int InputState::TakeKeys(KeyEvent* out, int max) {
    return queue_.Take(out, max);
}

bool InputState::KeyDown(int scanCode) const {
    if (scanCode <= 0 || scanCode >= kKeyCount) return false;
    const auto i = static_cast<size_t>(scanCode);
    return held_[i] || pressedThisFrame_[i];
}

void InputState::ClearQueue() {
    queue_.Clear();
}

void InputState::Motion(int x, int y, int dx, int dy) {
    MouseAt(x, y);
    MouseMove(dx, dy);
    // A report without movement returns here, so it leaves a pending placement waiting.
    if (dx == 0 && dy == 0) return;
    // The first movement after the engine placed the pointer is that placing when it ends there.
    if (!placed_ || x != placedX_ || y != placedY_) lastUsed = InputSource::KeyboardMouse;
    // One real movement uses up the placement, wherever it ended.
    placed_ = false;
}

void InputState::PointerPlaced(int x, int y) {
    MouseAt(x, y);
    placed_ = true;
    placedX_ = x;
    placedY_ = y;
}

void InputState::MouseAt(int x, int y) {
    x_ = x;
    y_ = y;
}

void InputState::MouseMove(int dx, int dy) {
    // A scripted or runaway movement piles up until read: it saturates rather than wraps.
    dx_ = SaturateToInt(static_cast<long long>(dx_) + dx);
    // The sum is made in long long because an int addition could overflow before being limited.
    dy_ = SaturateToInt(static_cast<long long>(dy_) + dy);
}

void InputState::Button(int button, bool down) {
    if (button < 1 || button > 3) return;
    // Buttons are numbered from 1, the array from 0: button 3 uses slot 2.
    const auto i = static_cast<size_t>(button - 1);
    buttons_[i] = down;
    if (down) {
        buttonPressedThisFrame_[i] = true;
        lastUsed = InputSource::KeyboardMouse;
    }
}

void InputState::Wheel(int delta) {
    if (delta != 0) lastUsed = InputSource::KeyboardMouse;
    wheel_ = SaturateToInt(static_cast<long long>(wheel_) + delta);
}

bool InputState::ButtonDown(int button) const {
    if (button < 1 || button > 3) return false;
    const auto i = static_cast<size_t>(button - 1);
    return buttons_[i] || buttonPressedThisFrame_[i];
}

void InputState::TakeMotion(int& dx, int& dy, int& wheel) {
    dx = dx_;
    dy = dy_;
    wheel = wheel_;
    // Clearing makes each movement count for one caller only; a second call straight after gets
    // zeros.
    dx_ = dy_ = wheel_ = 0;
}

} // namespace engine
