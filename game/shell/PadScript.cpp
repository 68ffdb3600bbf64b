/*
 * Turns the words of a scripted pad line into a ScriptEvent, and later plays that event on the
 * input device's virtual pads. Reading settles the pad number first, then the action, and hands
 * the rest of an attach or axis line to a helper. The event's kind decides which fields playing
 * uses: a holds a pad kind, a button or an axis, and value is used for an axis alone.
 */
#include "game/shell/PadScript.h"

#include "engine/InputDevice.h"

#include <charconv>
#include <cmath>
#include <string>

namespace {

constexpr struct {
    const char* word;
    engine::PadKind kind;
} kKinds[] = {
    {"xbox", engine::PadKind::Xbox},
    {"playstation", engine::PadKind::PlayStation},
    {"other", engine::PadKind::Other},
};

// With no word left the pad is an Xbox one; a word missing from kKinds is refused rather than
// defaulted.
bool ReadKind(std::istream& words, ScriptEvent& e) {
    std::string word;
    e.a = static_cast<int>(engine::PadKind::Xbox);
    if (!(words >> word)) return true;
    for (const auto& k : kKinds)
        if (word == k.word) {
            e.a = static_cast<int>(k.kind);
            return true;
        }
    return false;
}

bool ReadAxis(std::istream& words, ScriptEvent& e) {
    std::string name, number;
    if (!(words >> name >> number)) return false;
    e.a = engine::PadAxisFromName(name);
    const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), e.value);
    const bool trigger = e.a == engine::kPadLeftTrigger || e.a == engine::kPadRightTrigger;
    // The whole word must be a number, so "0.5x" fails, and isfinite stops the "inf" and "nan"
    // that from_chars accepts. A value of -0.5 passes for a stick but not for a trigger.
    return e.a >= 0 && ec == std::errc() && end == number.data() + number.size() && std::isfinite(e.value) &&
           e.value >= (trigger ? 0.0f : -1.0f) && e.value <= 1.0f;
}

} // namespace

bool ReadPadScriptWords(std::istream& words, ScriptEvent& e) {
    std::string action;
    if (!(words >> action)) return false;
    // A pad number may come first.
    if (action.size() == 1 && action[0] >= '1' && action[0] <= '4') {
        // In "2 button down a" the 2 becomes the pad and the next word the action; without a
        // number e.pad keeps what the caller left there.
        e.pad = action[0] - '0';
        if (!(words >> action)) return false;
    }
    if (action == "attach") {
        e.kind = ScriptEvent::Kind::PadAttach;
        return ReadKind(words, e);
    }
    if (action == "detach") {
        e.kind = ScriptEvent::Kind::PadDetach;
        return true;
    }
    if (action == "axis") {
        e.kind = ScriptEvent::Kind::PadAxis;
        return ReadAxis(words, e);
    }
    std::string direction, name;
    if (action != "button" || !(words >> direction >> name) || (direction != "down" && direction != "up"))
        return false;
    e.kind = direction == "down" ? ScriptEvent::Kind::PadButtonDown : ScriptEvent::Kind::PadButtonUp;
    e.a = engine::PadButtonFromName(name);
    return e.a >= 0;
}

bool PlayPadScriptEvent(const ScriptEvent& e, engine::InputDevice& input, std::string& error) {
    bool done = false;
    switch (e.kind) {
    case ScriptEvent::Kind::PadAttach:
        done = input.AttachVirtualPad(e.pad, static_cast<engine::PadKind>(e.a));
        break;
    case ScriptEvent::Kind::PadDetach:
        done = input.DetachVirtualPad(e.pad);
        break;
    case ScriptEvent::Kind::PadButtonDown:
    case ScriptEvent::Kind::PadButtonUp:
        done = input.SetVirtualPadButton(e.pad, e.a, e.kind == ScriptEvent::Kind::PadButtonDown);
        break;
    case ScriptEvent::Kind::PadAxis:
        done = input.SetVirtualPadAxis(e.pad, e.a, e.value);
        break;
    default:
        // Events of other kinds count as played and leave error untouched.
        return true;
    }
    if (!done)
        error = "frame " + std::to_string(e.frame) + ": pad " + std::to_string(e.pad) +
                (e.kind == ScriptEvent::Kind::PadAttach ? " cannot be attached (taken, or no pads)"
                                                        : " is not attached");
    return done;
}
