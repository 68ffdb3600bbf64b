/*
 * Passes each call on to the keyboard, mouse and pad state held in the engine context, and to the
 * back end for the pointer. The class has no data of its own, so all InputDevice objects share the
 * same queues and positions, and what one takes is gone for the others. Injected keys, buttons and
 * motion enter through that same shared state, so the reading methods treat them like window
 * input.
 */
#include "engine/InputDevice.h"

#include "engine/Math.h"
#include "engine/core/EngineContext.h"

namespace engine {

InputDevice::InputDevice() = default;
InputDevice::~InputDevice() = default;

int InputDevice::GetKeyPressedArray(KeyEvent* events, int max) {
    return Ctx().input.TakeKeys(events, max);
}
bool InputDevice::IsKeyPressed(int key) const {
    return Ctx().input.KeyDown(key);
}
void InputDevice::ClearKeyBuffer() {
    Ctx().input.ClearQueue();
}

void InputDevice::SetRelativeMouse(bool relative) {
    EngineContext& c = Ctx();
    c.input.relative = relative;
    c.backend->SetRelativeMouse(relative);
    // Movement gathered in the other mode would jolt the first reading.
    int dx, dy, wheel;
    // The values are thrown away; taking them is what empties the store. Wheel movement waiting
    // there is dropped as well.
    c.input.TakeMotion(dx, dy, wheel);
}

void InputDevice::CentrePointer() {
    EngineContext& c = Ctx();
    int x = 0, y = 0;
    // The new position is recorded only when the back end reports that it placed the pointer;
    // otherwise the known position stays as it was.
    if (c.backend->CentrePointer(x, y)) c.input.PointerPlaced(x, y);
}

void InputDevice::ShowPointer(bool shown) {
    Ctx().backend->ShowPointer(shown);
}

bool InputDevice::RelativeMouse() const {
    return Ctx().input.relative;
}

// Takes nothing from the gathered movement, so it can be called between two GetMouseStateEx calls
// without shortening the second one's reading.
void InputDevice::GetMouseState(int& x, int& y, bool& button1, bool& button2, bool& button3) {
    const InputState& in = Ctx().input;
    x = in.MouseX();
    y = in.MouseY();
    button1 = in.ButtonDown(1);
    button2 = in.ButtonDown(2);
    button3 = in.ButtonDown(3);
}

// Taking the motion resets it, so two callers in one frame would split the movement between them.
// The buttons are plain readings and can be repeated.
void InputDevice::GetMouseStateEx(int& dx, int& dy, bool& button1, bool& button2, bool& button3, int& wheel) {
    InputState& in = Ctx().input;
    in.TakeMotion(dx, dy, wheel);
    button1 = in.ButtonDown(1);
    button2 = in.ButtonDown(2);
    button3 = in.ButtonDown(3);
}

void InputDevice::InjectKey(int key, bool down) {
    Ctx().input.Key(key, down);
}
// Injected motion takes the path of a window's motion event: a position and the movement to it.
void InputDevice::InjectMouseMove(int dx, int dy) {
    InputState& in = Ctx().input;
    // Held as long long so that the sums below cannot overflow: at x = 2147483647 a dx of 1 gives
    // 2147483648, which is then cut back to 2147483647. The movement itself is passed on uncut.
    const long long x = in.MouseX(), y = in.MouseY();
    in.Motion(SaturateToInt(x + dx), SaturateToInt(y + dy), dx, dy);
}

void InputDevice::InjectMouseAt(int x, int y) {
    InputState& in = Ctx().input;
    // The old position must be read before Motion replaces it, since the movement is the
    // difference: from x = 100 to x = 40 it is -60.
    const long long fromX = in.MouseX(), fromY = in.MouseY();
    in.Motion(x, y, SaturateToInt(x - fromX), SaturateToInt(y - fromY));
}

void InputDevice::InjectButton(int button, bool down) {
    Ctx().input.Button(button, down);
}

bool InputDevice::StartPads(const std::string& mappingFile) {
    EngineContext& c = Ctx();
    // An empty name means no mapping file and skips ResolvePath, so Start still sees it as empty.
    return c.pads.Start(mappingFile.empty() ? mappingFile : ResolvePath(mappingFile), c.log);
}
bool InputDevice::IsPadConnected() const {
    return Ctx().pads.state.Connected();
}
PadKind InputDevice::GetPadKind() const {
    return Ctx().pads.state.Kind();
}
bool InputDevice::IsPadButtonPressed(int button) const {
    return Ctx().pads.state.ButtonDown(button);
}
float InputDevice::GetPadAxis(int axis) const {
    return Ctx().pads.state.AxisValue(axis);
}
int InputDevice::GetPadButtonArray(PadButtonEvent* events, int max) {
    return Ctx().pads.state.TakeButtons(events, max);
}
void InputDevice::ClearPadBuffer() {
    Ctx().pads.state.ClearQueue();
}
bool InputDevice::PadDisconnected() const {
    return Ctx().pads.state.DriverLost();
}
void InputDevice::Rumble(float strength, int ms) {
    Ctx().pads.Rumble(strength, ms);
}
InputSource InputDevice::LastInputSource() const {
    return Ctx().input.lastUsed;
}

bool InputDevice::AttachVirtualPad(int pad, PadKind kind) {
    return Ctx().virtualPads.Attach(pad, kind);
}
bool InputDevice::DetachVirtualPad(int pad) {
    return Ctx().virtualPads.Detach(pad);
}
bool InputDevice::SetVirtualPadButton(int pad, int button, bool down) {
    return Ctx().virtualPads.SetButton(pad, button, down);
}
bool InputDevice::SetVirtualPadAxis(int pad, int axis, float value) {
    return Ctx().virtualPads.SetAxis(pad, axis, value);
}
int InputDevice::VirtualPadRumbles(int pad) const {
    return Ctx().virtualPads.Rumbles(pad);
}

} // namespace engine
