#include "game/player/PlayerInput.h"

#include "engine/InputDevice.h"
#include "game/combat/Fire.h"
#include "game/profiles/Profiles.h"
#include "game/sound/SoundSystem.h"
#include "game/player/Timers.h"
#include "game/GameState.h"

int32_t mouseX = 0, mouseY = 0, mouseWheel = 0;
bool mouseButton1 = false, mouseButton2 = false, mouseButton3 = false;
bool clickLatch = false;
bool glowOn = false;

namespace {

struct KeyBinding {
    int code;
    bool TPlayer::*held;
};

constexpr KeyBinding kBindings[] = {
    {kKeyW, &TPlayer::keyup},      {kKeyUp, &TPlayer::keyup},       {kKeyS, &TPlayer::keydown},
    {kKeyDown, &TPlayer::keydown}, {kKeyA, &TPlayer::keyleft},      {kKeyLeft, &TPlayer::keyleft},
    {kKeyD, &TPlayer::keyright},   {kKeyRight, &TPlayer::keyright},
};

engine::KeyEvent keyEvents[engine::InputDevice::kMaxKeyEvents];

// Aim angle as a shot leaves the gun: mirrored when facing left.
float ShotAngle(float offset) {
    return p.dir == 0 ? WrapAngle(p.angle + offset) : WrapAngle(180 - p.angle + offset);
}

void EndBulletTime() {
    p.bullettime = false;
    SoundSystem->Play("btexit");
    SoundSystem->Stop("serce");
    SoundSystem->FadeIn(levelMusicName, 1.0f);
}

} // namespace

float WrapAngle(float degrees) {
    float a = degrees - 360.0f * static_cast<float>(static_cast<long>(degrees / 360.0f));
    if (a < 0) a += 360.0f;
    return a;
}

void ApplyKeyEvent(int code, bool pressed, bool released) {
    for (const KeyBinding& b : kBindings) {
        if (b.code != code) continue;
        if (pressed) p.*b.held = true;
        if (released) p.*b.held = false;
    }
}

void FireStep() {
    if (!mouseButton1) clickLatch = false;
    if (mouseButton1 && !clickLatch) {
        if (GetStatus(0, "shoot").time == 0 && p.ammo > 0 && !p.duck) {
            const uint32_t colour = ProfileTable[CurrentProfile].paintColor;
            Fire(colour, 0, true, 2.4f, 0.6f, ShotAngle(0), p.y - 0.02f, p.x);
            SetStatus(0, "shoot", p.powerup4 ? 0.1f : 0.2f);
            if (p.powerup6) {
                Fire(colour, 0, false, 2.4f, 0.6f, ShotAngle(6), p.y - 0.02f, p.x);
                Fire(colour, 0, false, 2.4f, 0.6f, ShotAngle(-6), p.y - 0.02f, p.x);
            }
            if (p.slowmo > 1.0f) SetStatus(0, "shoot", p.powerup4 ? 0.05f : 0.1f);
            if (!p.powerup4) --p.ammo;
        }
        if (GetStatus(0, "shoot").time == 0 && p.ammo == 0) {
            SetStatus(0, "shoot", 0.2f);
            SoundSystem->Play("empty");
        }
    }
}

void MovementStep() {
    p.duck = p.keydown && p.vspeed == 0;
    if (p.keyup && p.vspeed == 0 && !p.keydown && !p.inbuilding) {
        SoundSystem->Play("fs1_" + std::to_string(p.surface));
        p.vspeed = 3.5f;
        p.jumpmaxy = p.y + 2.6f;
    }
    if (p.keyleft && !p.duck) p.speed -= ATE * 0.05f;
    if (p.keyright && !p.duck) p.speed += ATE * 0.05f;
}

void BulletTimeStep() {
    if (mouseButton2 && p.btenergy > 0) {
        if (!p.bullettime) {
            p.bullettime = true;
            SoundSystem->Play("btenter");
            SoundSystem->Play("serce");
            SoundSystem->FadeOut(levelMusicName, false);
            glowOn = false;
        }
        p.btenergy -= ATE * 0.01f;
        p.slowmo += ATE * 0.1f;
        if (p.slowmo > 8) p.slowmo = 8;
    } else {
        p.slowmo -= ATE * 0.03f;
        if (p.slowmo < 1) p.slowmo = 1;
    }
    if (!mouseButton2 && p.bullettime) EndBulletTime();
    if (p.btenergy < 0) {
        p.btenergy = 0;
        EndBulletTime();
    }
    if (p.slowmo == 1.0f) glowOn = postProcessing == 1;
}

void Input() {
    InputEngine->GetMouseStateEx(mouseX, mouseY, mouseButton1, mouseButton2, mouseButton3, mouseWheel);
    const int n = InputEngine->GetKeyPressedArray(keyEvents, engine::InputDevice::kMaxKeyEvents);
    for (int i = 0; i < n; ++i)
        ApplyKeyEvent(keyEvents[i].key, keyEvents[i].down, !keyEvents[i].down);
    // The system cursor needs no re-centring: relative mouse mode keeps it in the window.
    FireStep();
    if (InputEngine->IsKeyPressed(kKeyEscape) && gameState == StatePlaying) gameState = StatePauseMenu;
    MovementStep();
    BulletTimeStep();
}
