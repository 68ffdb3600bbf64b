#include "game/player/PlayerInput.h"

#include "engine/InputDevice.h"
#include "game/GameState.h"
#include "game/combat/Fire.h"
#include "game/player/KeyAim.h"
#include "game/player/PadResponse.h"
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

// The aim as a move of the pointer (what Aim() reads), when keys steer it.
void SteerAimByKeysIfAsked(const ControlReadings& controls, SoldierIntent& intent) {
    AimCursor& aim = game.aim;
    const bool up = ActionHeld(game.bindings, PlayerAction::AimUp, controls);
    const bool down = ActionHeld(game.bindings, PlayerAction::AimDown, controls);
    if (up || down) aim.steeredByKeys = true;
    if (intent.aimX != 0 || intent.aimY != 0) aim.steeredByKeys = false;
    if (!aim.steeredByKeys) return;
    // Aim() moves the cursor by a hundredth of a unit a pointer pixel, its height measured from the camera.
    constexpr float kUnitsPerPixel = 0.01f;
    const float fromSoldierY = game.camera.y + aim.offsetY - game.player.y;
    float x = 0, y = 0;
    SteerAimByKeys({.x = aim.offsetX,
                    .y = fromSoldierY,
                    .up = up,
                    .down = down,
                    .walk = intent.walk,
                    .seconds = game.frameTime * 0.001f},
                   x, y);
    intent.aimX = (x - aim.offsetX) / kUnitsPerPixel;
    intent.aimY = -(y - fromSoldierY) / kUnitsPerPixel;
}

} // namespace

void ReadPadControls(const engine::InputDevice& input, ControlReadings& controls) {
    if (!input.IsPadConnected()) return;
    for (int b = 0; b < engine::kPadButtonCount; ++b)
        controls.padButton[b] = input.IsPadButtonPressed(b);
    for (int a = 0; a < engine::kPadAxisCount; ++a)
        controls.padAxis[a] = input.GetPadAxis(a);
}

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
    ControlReadings controls{
        .keyDown = [](int code) { return game.input->IsKeyPressed(code); },
        .mouseButton = {false, game.mouse.button1, game.mouse.button2, game.mouse.button3}};
    ReadPadControls(*game.input, controls);
    SoldierIntent& intent = game.player.intent;
    intent = IntentFromControls(game.bindings, controls);
    // The system cursor needs no re-centring: relative mouse mode keeps it in the window. The right stick
    // adds its movement in pointer pixels of the frame's real length, so bullet time slows neither.
    const AimMove stick = StickAim(controls.padAxis[engine::kPadRightX], controls.padAxis[engine::kPadRightY],
                                   game.frameTime, game.settings.padSens);
    const auto mouseSens = static_cast<float>(game.settings.mouseSens);
    intent.aimX = static_cast<float>(game.mouse.x) * mouseSens + stick.x;
    intent.aimY = static_cast<float>(game.mouse.y) * mouseSens + stick.y;
    SteerAimByKeysIfAsked(controls, intent);
    // A pad pulled out mid-fight leaves the player without controls: the game waits in the pause menu.
    const bool pause =
        ActionHeld(game.bindings, PlayerAction::Pause, controls) || game.input->PadDisconnected();
    game.input->ClearKeyBuffer();
    game.input->ClearPadBuffer();
    FireStep();
    // A fresh press pauses: the Escape that closed the pause menu may still be held.
    if (pause && !game.player.pauseHeld && game.state == StatePlaying) ChangeState(StatePauseMenu);
    game.player.pauseHeld = pause;
    BulletTimeStep();
}
