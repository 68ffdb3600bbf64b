#pragma once
// The player's keyboard, mouse and pad while a level is played, read through the bindings into his intent;
// and what his intent does beyond his body's step: firing, bullet time and the pause request.
#include "game/player/Bindings.h"

namespace engine {
class InputDevice;
}

// The driving pad's buttons and axes into controls, as the bindings read them; left at rest without a pad.
void ReadPadControls(const engine::InputDevice& input, ControlReadings& controls);
// An angle in degrees brought into [0, 360).
float WrapAngle(float degrees);
// One pass per playing frame: reads the devices into game.player.intent, then fires, pauses and runs
// bullet time.
void ReadPlayerInput();
// The parts of that pass after the devices are read, on the intent already in place.
void FireStep();
void BulletTimeStep();
