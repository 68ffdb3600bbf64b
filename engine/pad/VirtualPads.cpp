#include "engine/pad/VirtualPads.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>
#include <cstddef>

namespace engine {
namespace {

struct Maker {
    Uint16 vendor, product;
};

// USB ids SDL knows the pad family by.
Maker MakerOf(PadKind kind) {
    switch (kind) {
    case PadKind::Xbox:
        return {0x045e, 0x028e};
    case PadKind::PlayStation:
        return {0x054c, 0x09cc};
    default:
        return {0, 0};
    }
}

int SDLCALL CountRumble(void* userdata, Uint16 low, Uint16 high) {
    // SDL stops a rumble with a zero one when its time is up: only the shakes count.
    if (low != 0 || high != 0) ++*static_cast<int*>(userdata);
    return 0;
}

} // namespace

VirtualPads::Pad* VirtualPads::Find(int pad) {
    if (pad < 1 || pad > kMaxPads) return nullptr;
    Pad& p = pads_[static_cast<std::size_t>(pad - 1)];
    return p.joystick ? &p : nullptr;
}

bool VirtualPads::Attach(int pad, PadKind kind) {
    if (pad < 1 || pad > kMaxPads || Find(pad) || SDL_WasInit(SDL_INIT_GAMECONTROLLER) == 0) return false;
    Pad& p = pads_[static_cast<std::size_t>(pad - 1)];
    p = Pad{};
    const Maker maker = MakerOf(kind);
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.vendor_id = maker.vendor;
    desc.product_id = maker.product;
    // Every control of a pad, each joystick button and axis standing for the controller's own.
    desc.button_mask = (1u << SDL_CONTROLLER_BUTTON_MAX) - 1;
    desc.axis_mask = (1u << SDL_CONTROLLER_AXIS_MAX) - 1;
    desc.name = "Blotvale virtual pad";
    desc.userdata = &p.rumbles;
    desc.Rumble = CountRumble;
    const int index = SDL_JoystickAttachVirtualEx(&desc);
    if (index < 0) return false;
    p.joystick = SDL_JoystickOpen(index);
    if (!p.joystick) {
        SDL_JoystickDetachVirtual(index);
        return false;
    }
    p.id = SDL_JoystickInstanceID(p.joystick);
    // A trigger at rest lies at the bottom of the joystick's range.
    SDL_JoystickSetVirtualAxis(p.joystick, SDL_CONTROLLER_AXIS_TRIGGERLEFT, SDL_JOYSTICK_AXIS_MIN);
    SDL_JoystickSetVirtualAxis(p.joystick, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, SDL_JOYSTICK_AXIS_MIN);
    return true;
}

bool VirtualPads::Detach(int pad) {
    Pad* p = Find(pad);
    if (!p) return false;
    // SDL detaches by device index, which moves as other devices come and go.
    int index = -1;
    for (int i = 0; i < SDL_NumJoysticks() && index < 0; ++i)
        if (SDL_JoystickGetDeviceInstanceID(i) == p->id) index = i;
    SDL_JoystickClose(p->joystick);
    *p = Pad{};
    return index >= 0 && SDL_JoystickDetachVirtual(index) == 0;
}

void VirtualPads::DetachAll() {
    for (int pad = 1; pad <= kMaxPads; ++pad)
        Detach(pad);
}

bool VirtualPads::SetButton(int pad, int button, bool down) {
    Pad* p = Find(pad);
    return p && button >= 0 && button < kPadButtonCount &&
           SDL_JoystickSetVirtualButton(p->joystick, button, down ? SDL_PRESSED : SDL_RELEASED) == 0;
}

bool VirtualPads::SetAxis(int pad, int axis, float value) {
    Pad* p = Find(pad);
    if (!p || axis < 0 || axis >= kPadAxisCount) return false;
    const bool trigger = axis == kPadLeftTrigger || axis == kPadRightTrigger;
    // A trigger's 0 .. 1 spans the joystick's whole range.
    const float raw = trigger ? -32768.0f + std::clamp(value, 0.0f, 1.0f) * 65535.0f
                              : std::clamp(value, -1.0f, 1.0f) * 32767.0f;
    return SDL_JoystickSetVirtualAxis(p->joystick, axis, static_cast<Sint16>(std::lround(raw))) == 0;
}

int VirtualPads::Rumbles(int pad) const {
    if (pad < 1 || pad > kMaxPads) return 0;
    return pads_[static_cast<std::size_t>(pad - 1)].rumbles;
}

} // namespace engine
