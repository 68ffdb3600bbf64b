#include "engine/pad/Pads.h"

#include <SDL.h>
#include <algorithm>
#include <filesystem>
#include <string>

#include "engine/core/InputState.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

PadKind KindOf(SDL_GameControllerType type) {
    switch (type) {
    case SDL_CONTROLLER_TYPE_XBOX360:
    case SDL_CONTROLLER_TYPE_XBOXONE:
        return PadKind::Xbox;
    case SDL_CONTROLLER_TYPE_PS3:
    case SDL_CONTROLLER_TYPE_PS4:
    case SDL_CONTROLLER_TYPE_PS5:
        return PadKind::PlayStation;
    default:
        return PadKind::Other;
    }
}

} // namespace

bool Pads::Start(const std::string& mappingFile, Log& log) {
    if (started_) return true;
    log_ = &log;
    // Without a window SDL's events start here, and its signal handlers would turn Ctrl-C and kill into
    // a quit event nobody reads: the process must still end at once.
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        log.Say(EngineMessage::PadsUnavailable, SDL_GetError());
        return false;
    }
    started_ = true;
    std::error_code error;
    if (mappingFile.empty() || !std::filesystem::is_regular_file(mappingFile, error)) return true;
    // A file that adds nothing is worth a line: its writer may have meant another system or pad.
    const int added = SDL_GameControllerAddMappingsFromFile(mappingFile.c_str());
    if (added <= 0)
        log.Say(EngineMessage::PadMappingsFailed,
                mappingFile + ": " + (added < 0 ? SDL_GetError() : "no new mapping for this system in it"));
    return true;
}

void Pads::Stop() {
    for (Open& o : open_)
        if (o.controller) SDL_GameControllerClose(o.controller);
    open_ = {};
    state.Reset();
    if (started_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    started_ = false;
}

void Pads::Add(int deviceIndex) {
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (!controller) return;
    const int id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
    auto slot = std::find_if(open_.begin(), open_.end(), [](const Open& o) { return !o.controller; });
    // A pad reported twice is open already: SDL counted this opening, so it is given back.
    if (state.Has(id) || slot == open_.end() ||
        !state.Attach(id, KindOf(SDL_GameControllerGetType(controller)))) {
        SDL_GameControllerClose(controller);
        return;
    }
    *slot = Open{id, controller};
    // Whatever is held as it arrives is held from now on.
    for (int b = 0; b < kPadButtonCount; ++b)
        if (SDL_GameControllerGetButton(controller, static_cast<SDL_GameControllerButton>(b)))
            state.Button(id, b, true);
    for (int a = 0; a < kPadAxisCount; ++a)
        state.Axis(id, a,
                   PadState::NormalisedAxis(
                       SDL_GameControllerGetAxis(controller, static_cast<SDL_GameControllerAxis>(a))));
    // The GUID is what a line of a mapping file names the pad by.
    char guid[33] = {};
    SDL_JoystickGetGUIDString(SDL_JoystickGetGUID(SDL_GameControllerGetJoystick(controller)), guid,
                              sizeof guid);
    const char* name = SDL_GameControllerName(controller);
    if (log_) log_->Say(EngineMessage::PadConnected, std::string(name ? name : "") + " (" + guid + ")");
}

void Pads::Remove(int id, InputState& input) {
    for (Open& o : open_) {
        if (o.id != id || !o.controller) continue;
        SDL_GameControllerClose(o.controller);
        o = Open{};
        if (log_) log_->Say(EngineMessage::PadDisconnected);
    }
    // Only the pad in the player's hands going away is news to the game.
    if (state.Detach(id) && input.lastUsed == InputSource::Pad) state.NoticeDriverLost();
}

bool Pads::Take(const SDL_Event& e, InputState& input) {
    switch (e.type) {
    case SDL_CONTROLLERDEVICEADDED:
        Add(e.cdevice.which);
        return true;
    case SDL_CONTROLLERDEVICEREMOVED:
        Remove(e.cdevice.which, input);
        return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        if (state.Button(e.cbutton.which, e.cbutton.button, e.type == SDL_CONTROLLERBUTTONDOWN))
            input.lastUsed = InputSource::Pad;
        return true;
    case SDL_CONTROLLERAXISMOTION:
        if (state.Axis(e.caxis.which, e.caxis.axis, PadState::NormalisedAxis(e.caxis.value)))
            input.lastUsed = InputSource::Pad;
        return true;
    default:
        // The raw joystick's own events and the rest of the controllers' are read through the above.
        return e.type >= static_cast<Uint32>(SDL_JOYAXISMOTION) &&
               e.type < static_cast<Uint32>(SDL_FINGERDOWN);
    }
}

void Pads::PumpAlone(InputState& input) {
    if (!started_) return;
    SDL_Event e;
    while (SDL_PollEvent(&e))
        Take(e, input);
}

void Pads::Rumble(float strength, int ms) {
    const int id = state.DrivingId();
    for (const Open& o : open_) {
        if (o.id != id || !o.controller || !SDL_GameControllerHasRumble(o.controller)) continue;
        const auto level = static_cast<Uint16>(std::clamp(strength, 0.0f, 1.0f) * 65535.0f);
        SDL_GameControllerRumble(o.controller, level, level, static_cast<Uint32>(std::max(ms, 0)));
    }
}

} // namespace engine
