#pragma once
// SDL scancodes to the DirectInput scan codes the game's key bindings are written in.

namespace engine {

// 0 when the key has no DirectInput code.
int DirectInputFromSdl(int sdlScancode);

} // namespace engine
