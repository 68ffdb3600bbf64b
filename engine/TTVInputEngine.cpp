/*
 * Hands the game's key and mouse queries to the shared input state, which TTVEngine::DoEvents
 * fills from the backend. Reading motion takes it out of that state, whereas position and buttons
 * are only looked at. The Inject methods write to the same state, so injected input is read back
 * through the same queries.
 */
#include "TTVInputEngine.h"

#include "core/EngineContext.h"

using tv::Ctx;

TTVInputEngine::TTVInputEngine() = default;
TTVInputEngine::~TTVInputEngine() = default;

int TTVInputEngine::GetKeyPressedArray(TVKeyEvent* events, int max) {
    return Ctx().input.TakeKeys(events, max);
}
bool TTVInputEngine::IsKeyPressed(int key) const {
    return Ctx().input.KeyDown(key);
}
void TTVInputEngine::ClearKeyBuffer() {
    Ctx().input.ClearQueue();
}

// The mode is also kept in the input state because opening a display applies it to the newly
// installed backend.
void TTVInputEngine::SetMouseSwitch(bool, bool relative) {
    tv::EngineContext& c = Ctx();
    c.input.relative = relative;
    c.backend->SetRelativeMouse(relative);
    // Movement gathered in the other mode would jolt the first reading.
    int dx, dy, wheel;
    c.input.TakeMotion(dx, dy, wheel);
}

// Leaves the gathered movement untouched for GetMouseStateEx.
void TTVInputEngine::GetMouseState(int& x, int& y, bool& button1, bool& button2, bool& button3) {
    const tv::InputState& in = Ctx().input;
    x = in.MouseX();
    y = in.MouseY();
    button1 = in.ButtonDown(1);
    button2 = in.ButtonDown(2);
    button3 = in.ButtonDown(3);
}

void TTVInputEngine::GetMouseStateEx(int& dx, int& dy, bool& button1, bool& button2, bool& button3,
                                     int& wheel) {
    tv::InputState& in = Ctx().input;
    in.TakeMotion(dx, dy, wheel);
    button1 = in.ButtonDown(1);
    button2 = in.ButtonDown(2);
    button3 = in.ButtonDown(3);
}

void TTVInputEngine::InjectKey(int key, bool down) {
    Ctx().input.Key(key, down);
}
// Injected motion takes the path of a window's motion event: a position and the movement to it.
void TTVInputEngine::InjectMouseMove(int dx, int dy) {
    tv::InputState& in = Ctx().input;
    in.Motion(in.MouseX() + dx, in.MouseY() + dy, dx, dy);
}

// Movement is the distance from the old position: going from (100, 50) to (130, 40) reports 30 and
// -10.
void TTVInputEngine::InjectMouseAt(int x, int y) {
    tv::InputState& in = Ctx().input;
    in.Motion(x, y, x - in.MouseX(), y - in.MouseY());
}

void TTVInputEngine::InjectButton(int button, bool down) {
    Ctx().input.Button(button, down);
}
