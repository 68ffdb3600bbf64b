#pragma once
// The harness's pad lines, after the frame number: "pad [N] attach [xbox|playstation|other]",
// "pad [N] detach", "pad [N] button down|up NAME", "pad [N] axis NAME VALUE". N is the harness's pad
// 1..4 (1 when left out); NAME is SDL's name of a button or axis in any case (a, b, start, dpleft, ...;
// leftx, righty, lefttrigger, ...); VALUE is -1 .. 1 for a stick, 0 .. 1 for a trigger. The pads are
// SDL's virtual joysticks, so the game sees them as it sees real ones.
#include <istream>

#include "game/shell/Harness.h"

namespace engine {
class InputDevice;
}

// Reads the words after "pad"; false when they do not make a pad line.
bool ReadPadScriptWords(std::istream& words, ScriptEvent& e);
// Does what the line says; false (with the reason) when the pad refuses.
bool PlayPadScriptEvent(const ScriptEvent& e, engine::InputDevice& input, std::string& error);
