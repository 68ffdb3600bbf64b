/*
 * Turns the keys and pad buttons held in a frame into at most one command for a replay watch, and
 * carries that command out on the watch state. ReadWatchControls samples the devices,
 * WatchCommandOf compares the sample with the held fields kept in WatchState and then replaces
 * them, and ApplyWatchCommand changes the pause or the speed. Samples have to reach WatchCommandOf
 * frame by frame: a release it never sees would hide the next press.
 */
#include "game/replay/WatchControls.h"

#include "engine/InputDevice.h"
#include "engine/PadControls.h"
#include "game/GameState.h"

#include <iterator>

namespace {

// DirectInput key codes, as the game's key table numbers them.
constexpr int kEscape = 1, kOne = 2, kTwo = 3, kFour = 5, kMinus = 12, kEquals = 13, kBackspace = 14, kP = 25,
              kSpace = 57, kLeft = 203, kRight = 205;

bool AnyKey(std::initializer_list<int> codes) {
    for (int code : codes)
        if (game.input->IsKeyPressed(code)) return true;
    return false;
}

bool AnyPadButton(std::initializer_list<int> buttons) {
    if (!game.input->IsPadConnected()) return false;
    for (int b : buttons)
        if (game.input->IsPadButtonPressed(b)) return true;
    return false;
}

// A speed that is not in kWatchSpeeds counts as index 0, so a step from it starts at the first
// entry.
int SpeedIndex(int speed) {
    for (int i = 0; i < static_cast<int>(std::size(kWatchSpeeds)); ++i)
        if (kWatchSpeeds[i] == speed) return i;
    return 0;
}

} // namespace

WatchControlsHeld ReadWatchControls() {
    using namespace engine;
    WatchControlsHeld h;
    h.pause = AnyKey({kSpace, kP}) || AnyPadButton({kPadA, kPadStart});
    h.faster = AnyKey({kRight, kEquals}) || AnyPadButton({kPadRightShoulder, kPadDpadRight});
    h.slower = AnyKey({kLeft, kMinus}) || AnyPadButton({kPadLeftShoulder, kPadDpadLeft});
    h.leave = AnyKey({kEscape, kBackspace}) || AnyPadButton({kPadB, kPadBack});
    // With several speed keys held the lowest wins: 1 and 4 together read as 1.
    h.speed = AnyKey({kOne}) ? 1 : AnyKey({kTwo}) ? 2 : AnyKey({kFour}) ? 4 : 0;
    return h;
}

WatchCommand WatchCommandOf(const WatchControlsHeld& now, WatchState& watch) {
    const bool leave = now.leave && !watch.heldLeave, pause = now.pause && !watch.heldPause;
    const bool faster = now.faster && !watch.heldFaster, slower = now.slower && !watch.heldSlower;
    // Sliding from one speed key to another is a fresh press: 1 held, then 4, gives Speed4 without
    // a frame of 0 between.
    const bool speedKey = now.speed != 0 && watch.heldSpeed != now.speed;
    // Stored before any return, so a press that loses to a higher-ranked one in the same frame is
    // used up and does not fire a frame later.
    watch.heldLeave = now.leave;
    watch.heldPause = now.pause;
    watch.heldFaster = now.faster;
    watch.heldSlower = now.slower;
    watch.heldSpeed = now.speed;
    if (leave) return WatchCommand::Leave;
    if (pause) return WatchCommand::TogglePause;
    if (faster) return WatchCommand::Faster;
    if (slower) return WatchCommand::Slower;
    if (speedKey)
        return now.speed == 1   ? WatchCommand::Speed1
               : now.speed == 2 ? WatchCommand::Speed2
                                : WatchCommand::Speed4;
    return WatchCommand::None;
}

bool ApplyWatchCommand(WatchCommand command, WatchState& watch) {
    const int last = static_cast<int>(std::size(kWatchSpeeds)) - 1;
    const int at = SpeedIndex(watch.speed);
    switch (command) {
    case WatchCommand::None:
        break;
    case WatchCommand::TogglePause:
        // At the end there is nothing left to play on.
        if (watch.ended) break;
        // A pause in force is lifted at once, while a running watch only gets a request, which a
        // second press withdraws if it still stands.
        if (watch.paused)
            watch.paused = false;
        else
            watch.pauseAsked = !watch.pauseAsked;
        break;
    case WatchCommand::Faster:
        watch.speed = kWatchSpeeds[at < last ? at + 1 : last];
        break;
    case WatchCommand::Slower:
        watch.speed = kWatchSpeeds[at > 0 ? at - 1 : 0];
        break;
    case WatchCommand::Speed1:
        watch.speed = 1;
        break;
    case WatchCommand::Speed2:
        watch.speed = 2;
        break;
    case WatchCommand::Speed4:
        watch.speed = 4;
        break;
    case WatchCommand::Leave:
        return true;
    }
    return false;
}
