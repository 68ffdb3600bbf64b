#include "game/player/PlayerInput.h"

#include "engine/InputDevice.h"
#include "game/GameState.h"
#include "game/combat/Fire.h"
#include "game/player/Timers.h"
#include "game/profiles/Profiles.h"
#include "game/sound/SoundSystem.h"

namespace {

struct KeyBinding {
    int code;
    bool Player::*held;
};

constexpr KeyBinding kBindings[] = {
    {kKeyW, &Player::upHeld},      {kKeyUp, &Player::upHeld},       {kKeyS, &Player::downHeld},
    {kKeyDown, &Player::downHeld}, {kKeyA, &Player::leftHeld},      {kKeyLeft, &Player::leftHeld},
    {kKeyD, &Player::rightHeld},   {kKeyRight, &Player::rightHeld},
};

// Aim angle as a shot leaves the gun: mirrored when facing left.
float ShotAngle(float offset) {
    return game.player.dir == 0 ? WrapAngle(game.player.angle + offset)
                                : WrapAngle(180 - game.player.angle + offset);
}

Shot PlayerShot(uint32_t colour, float angleOffset, bool playSound) {
    return {.x = game.player.x,
            .y = game.player.y - 0.02f,
            .angle = ShotAngle(angleOffset),
            .speed = 0.6f,
            .muzzle = 2.4f,
            .colour = colour,
            .owner = 0,
            .playSound = playSound};
}

void EndBulletTime() {
    game.player.bulletTime = false;
    game.sound->Play("btexit");
    game.sound->Stop("serce");
    game.sound->FadeIn(CurrentLevelMusic(), 1.0f);
}

} // namespace

float WrapAngle(float degrees) {
    float a = degrees - 360.0f * static_cast<float>(static_cast<long>(degrees / 360.0f));
    if (a < 0) a += 360.0f;
    return a;
}

void HoldMovementKeys(bool (*keyDown)(int code)) {
    Player& p = game.player;
    p.upHeld = p.downHeld = p.leftHeld = p.rightHeld = false;
    for (const KeyBinding& b : kBindings)
        if (keyDown(b.code)) p.*b.held = true;
}

void FireStep() {
    if (!game.mouse.button1) game.mouse.clickLatch = false;
    if (game.mouse.button1 && !game.mouse.clickLatch) {
        if (GetTimer(0, "shoot").time == 0 && game.player.ammo > 0 && !game.player.duck) {
            const uint32_t colour = game.profiles[game.currentProfile].paintColor;
            Fire(PlayerShot(colour, 0, true));
            StartTimer(0, "shoot", game.player.rapidFire ? 0.1f : 0.2f);
            if (game.player.tripleShot) {
                Fire(PlayerShot(colour, 6, false));
                Fire(PlayerShot(colour, -6, false));
            }
            if (game.player.slowMotion > 1.0f) StartTimer(0, "shoot", game.player.rapidFire ? 0.05f : 0.1f);
            if (!game.player.rapidFire) --game.player.ammo;
        }
        if (GetTimer(0, "shoot").time == 0 && game.player.ammo == 0) {
            StartTimer(0, "shoot", 0.2f);
            game.sound->Play("empty");
        }
    }
}

void MovementStep() {
    game.player.duck = game.player.downHeld && game.player.vSpeed == 0;
    if (game.player.upHeld && game.player.vSpeed == 0 && !game.player.downHeld && !game.player.inBuilding) {
        game.sound->Play("fs1_" + std::to_string(game.player.material));
        game.player.vSpeed = 3.5f;
        game.player.jumpTopY = game.player.y + 2.6f;
    }
    if (game.player.leftHeld && !game.player.duck) game.player.speed -= game.stepMs * 0.05f;
    if (game.player.rightHeld && !game.player.duck) game.player.speed += game.stepMs * 0.05f;
}

void BulletTimeStep() {
    if (game.mouse.button2 && game.player.bulletTimeEnergy > 0) {
        if (!game.player.bulletTime) {
            game.player.bulletTime = true;
            game.sound->Play("btenter");
            game.sound->Play("serce");
            game.sound->FadeOut(CurrentLevelMusic(), false);
            game.display.glowOn = false;
        }
        game.player.bulletTimeEnergy -= game.stepMs * 0.01f;
        game.player.slowMotion += game.stepMs * 0.1f;
        if (game.player.slowMotion > 8) game.player.slowMotion = 8;
    } else {
        game.player.slowMotion -= game.stepMs * 0.03f;
        if (game.player.slowMotion < 1) game.player.slowMotion = 1;
    }
    if (!game.mouse.button2 && game.player.bulletTime) EndBulletTime();
    if (game.player.bulletTimeEnergy < 0) {
        game.player.bulletTimeEnergy = 0;
        EndBulletTime();
    }
    if (game.player.slowMotion == 1.0f) game.display.glowOn = game.settings.postProcessing == 1;
}

void ReadPlayerInput() {
    game.input->GetMouseStateEx(game.mouse.x, game.mouse.y, game.mouse.button1, game.mouse.button2,
                                game.mouse.button3, game.mouse.wheel);
    // Held state rather than events: a tap shorter than a frame still reads as down for one frame, and a
    // key released while its twin is held leaves the flag set.
    HoldMovementKeys([](int code) { return game.input->IsKeyPressed(code); });
    game.input->ClearKeyBuffer();
    // The system cursor needs no re-centring: relative mouse mode keeps it in the window.
    FireStep();
    if (game.input->IsKeyPressed(kKeyEscape) && game.state == StatePlaying) game.state = StatePauseMenu;
    MovementStep();
    BulletTimeStep();
}
