#include "game/player/PlayerInput.h"

#include "engine/InputDevice.h"
#include "game/GameState.h"
#include "game/combat/Fire.h"
#include "game/player/Timers.h"
#include "game/profiles/Profiles.h"
#include "game/sound/SoundSystem.h"

namespace {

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

void FireStep() {
    // A press a menu has acted on does not also fire; it counts again once released.
    if (!game.player.intent.fire) game.mouse.clickLatch = false;
    if (game.player.intent.fire && !game.mouse.clickLatch) {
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

void BulletTimeStep() {
    const bool wanted = game.player.intent.bulletTime;
    if (wanted && game.player.bulletTimeEnergy > 0) {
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
    if (!wanted && game.player.bulletTime) EndBulletTime();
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
    // key released while its twin is held leaves the action asked for.
    const ControlReadings controls{
        .keyDown = [](int code) { return game.input->IsKeyPressed(code); },
        .mouseButton = {false, game.mouse.button1, game.mouse.button2, game.mouse.button3}};
    SoldierIntent& intent = game.player.intent;
    intent = IntentFromControls(game.bindings, controls);
    // The system cursor needs no re-centring: relative mouse mode keeps it in the window.
    intent.aimX = static_cast<float>(game.mouse.x);
    intent.aimY = static_cast<float>(game.mouse.y);
    const bool pause = ActionHeld(game.bindings, PlayerAction::Pause, controls);
    game.input->ClearKeyBuffer();
    FireStep();
    // A fresh press pauses: the Escape that closed the pause menu may still be held.
    if (pause && !game.player.pauseHeld && game.state == StatePlaying) ChangeState(StatePauseMenu);
    game.player.pauseHeld = pause;
    BulletTimeStep();
}
