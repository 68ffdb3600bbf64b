/*
 * Runs the player in two parts: PlayerControls fills player.intent and moves the camera, and
 * UpdatePlayer acts on the intent. UpdatePlayer ends expired power-ups, carries on or finishes a
 * death, settles hits and reloads, then moves the body with StepSoldier. Aiming and posing come
 * after the step because they need the new position. PlayerSurroundings gives the step its world
 * and the callbacks for sounds, smoke and pickups. The functions share game.player, and named
 * timers carry durations from one update to the next.
 */
#include "game/player/Player.h"

#include "engine/Color.h"
#include "engine/InputDevice.h"
#include "engine/Math.h"
#include "engine/Mesh.h"
#include "game/GameState.h"
#include "game/core/Random.h"
#include "game/player/Animation.h"
#include "game/player/CameraFollow.h"
#include "game/player/Collision.h"
#include "game/player/PadResponse.h"
#include "game/player/PlayerInput.h"
#include "game/player/PlayerPose.h"
#include "game/player/SoldierStep.h"
#include "game/player/Timers.h"
#include "game/replay/ReplayPlayback.h"
#include "game/sound/SoundSystem.h"
#include "game/world/Buildings.h"
#include "game/world/LevelSession.h"

#include <algorithm>

namespace {

struct PowerUp {
    bool Player::*flag;
    const char* timer;
};

// EndPowerUps knows only the flags listed here; a timed power-up left out would stay on after its
// timer ran down.
constexpr PowerUp kPowerUps[] = {
    {&Player::rapidFire, "powerup4counter"},
    {&Player::shield, "powerup5counter"},
    {&Player::tripleShot, "powerup6counter"},
    {&Player::botsFrozen, "powerup7counter"},
};

void EndPowerUps() {
    Player& player = game.player;
    for (const PowerUp& u : kPowerUps) {
        if (!(player.*u.flag) || GetTimer(0, u.timer).time != 0) continue;
        player.*u.flag = false;
        game.sound->Stop("counting");
        // The shield also turned god mode on when it was collected, so the two end together.
        if (u.flag == &Player::shield) GodModeOff();
    }
}

// Called on every update, so it asks whether the warning is playing first and does not restart it
// each time. It also falls silent at 0 health, not just after healing.
void LowHealthAlarm() {
    if (game.player.life == 1) {
        if (!game.sound->IsPlaying("warning")) game.sound->Play("warning");
    } else if (game.sound->IsPlaying("warning")) {
        game.sound->Stop("warning");
    }
}

void DyingDrift() {
    Player& player = game.player;
    // Starting from 1, the slowdown reaches its limit of 8 after 700 ms of steps.
    player.slowMotion += game.stepMs * 0.01f;
    if (player.slowMotion > 8) player.slowMotion = 8;
    SetAnimSpeed(0, 0);
    player.speed = 0;
    // Direction 0 faces right, so he slides backwards, at 2 units per 1000 ms of steps.
    player.x += (player.dir == 0 ? -1.0f : 1.0f) * game.stepMs * 0.002f;
    game.aim.offsetX = 0;
    game.aim.offsetY = 0;
}

void TakeHit() {
    constexpr int kDamage = 1; // every ball and touch costs one point of health
    Player& player = game.player;
    if (player.hit && !player.godMode && !player.dead && !game.invulnerable) {
        // Two seconds of god mode follow a hit, so lasting contact does not cost a point on every
        // update.
        GodModeOn(2);
        Flash(0.25f, 0.5f);
        game.sound->Play("hurt" + std::to_string(RandomInt(3) + 1));
        player.life -= kDamage;
        game.runStats.damageTaken += kDamage;
        // Takes the health after the loss, so the hit that leaves 0 gives the strongest shake.
        const PadRumble rumble = HitRumble(kDamage, player.life);
        if (game.input) game.input->Rumble(rumble.strength, rumble.ms);
    }
    // Cleared even when the hit did not count; otherwise it would strike as soon as the protection
    // ended.
    player.hit = false;
}

void StartDying() {
    Player& player = game.player;
    player.dead = true;
    // The fatal hit has just switched god mode on in TakeHit; this takes it back.
    GodModeOff();
    StartTimer(0, "kill_counter", 1.0f);
    // Free mode costs no life and leaves the profile as it is.
    if (!game.freeMode) {
        --player.lives;
        game.profiles[game.currentProfile].lives = static_cast<uint8_t>(player.lives);
    }
    game.sound->FadeOut("music_level" + std::to_string(game.currentLevel), true);
    game.sound->Play("dead");
}

void Jumped(SoldierBody&) {
    game.sound->Play(FootstepSound(1));
}

void Landed(SoldierBody&) {
    EmitFootSmoke(5, 2.0f, 0.7f);
    game.sound->Play(FootstepSound(1));
    game.sound->Play(FootstepSound(2));
}

void Footstep(SoldierBody&, int step) {
    game.sound->Play(FootstepSound(step));
    EmitFootSmoke(1, 1.0f, 0.5f);
}

} // namespace

// Boxes and flags are pointers into game, while the limits, reach and camera position are copied
// as they are now. UpdatePlayer therefore builds this anew for each step.
SoldierWorld PlayerSurroundings() {
    return {.boxes = &game.levelTables,
            .minX = CurrentLevelInfo().minX,
            .maxX = CurrentLevelInfo().maxX,
            .snow = CurrentLevelInfo().snowing == 1,
            .reach = gamedata::soldier::kSideReachPerSize * game.settings.playerSize,
            .boxesNearCamera = true,
            .cameraX = game.camera.x,
            .flags = &game.collision,
            .events = {.jumped = Jumped, .landed = Landed, .reached = CollectPickups, .footstep = Footstep}};
}

namespace {

// Angle of the aim vector in degrees, seen from the current facing.
float RawAimAngle() {
    const Player& player = game.player;
    if (player.dir == 0) return engine::RadToDeg(engine::ATan2(game.aim.y - player.y, game.aim.x - player.x));
    // Both differences and the result are negated, so up is positive on this side too: an aim 10
    // to the left and 10 up gives 45 degrees, as 10 to the right and 10 up does when facing right.
    return -engine::RadToDeg(engine::ATan2(player.y - game.aim.y, player.x - game.aim.x));
}

void Aim() {
    Player& player = game.player;
    AimCursor& aim = game.aim;
    if (!player.dead) {
        // The input source has applied the player's sensitivity.
        aim.offsetX += player.intent.aimX * 0.01f;
        aim.offsetY -= player.intent.aimY * 0.01f;
        aim.offsetX = std::min(std::max(aim.offsetX, -18.0f), 18.0f);
        aim.offsetY = std::min(std::max(aim.offsetY, -8.0f), 8.0f);
        aim.x = player.x + aim.offsetX;
        // The side offset counts from the player but the height from the camera, so the aim angle
        // also changes when he rises or falls against the view.
        aim.y = game.camera.y + aim.offsetY;
    }
    // Behind him lies beyond 90 degrees either way; the angle comes from ATan2 in -180..180, so the half
    // circle behind him is first made one unbroken range (90..270 facing right, -270..-90 facing left).
    player.rawAngle = RawAimAngle();
    const float turn = player.dir == 0 && player.rawAngle < -90  ? player.rawAngle + 360
                       : player.dir == 1 && player.rawAngle > 90 ? player.rawAngle - 360
                                                                 : player.rawAngle;
    // Facing right, a raw angle of -100 becomes 260 and turns him left, where the same aim reads
    // as -80. Straight up, at 90, turns him from neither side.
    if (player.dir == 0 && turn > 90 && turn < 270)
        player.dir = 1;
    else if (player.dir == 1 && turn <= -90)
        player.dir = 0;
    if (player.dir != player.oldDir) game.sound->Play("woosh");
    // Measured again because a turn changes what the angle is relative to. Only the copy in angle
    // is limited to the arm's reach.
    player.rawAngle = RawAimAngle();
    player.angle = std::min(std::max(player.rawAngle, -50.0f), 54.0f);
    if (game.session && game.session->cursor) game.session->cursor->SetPosition(aim.x, aim.y, 25);
}

} // namespace

void PlayerControls() {
    // Returning here also skips FollowCamera, so this function leaves the camera still during a
    // death and after the mission ends.
    if (game.missionOver || game.player.dead) {
        game.player.intent = SoldierIntent{.idle = true};
        return;
    }
    if (WatchingReplay())
        ReplayPlayerInput();
    else
        ReadPlayerInput();
    FollowCamera();
}

void UpdatePlayer() {
    Player& player = game.player;
    EndPowerUps();
    LowHealthAlarm();
    if (player.dead) DyingDrift();
    // Tested before StartDying can run further down, so a death begun in this update is first
    // checked in the next one. The flag and the slowdown are reset before the state changes.
    if (GetTimer(0, "kill_counter").time == 0 && player.dead) {
        player.dead = false;
        player.slowMotion = 1;
        ChangeState(game.freeMode ? StateRestartFreeLevel : StateMissionFailed);
        return;
    }
    if (GetTimer(0, "godmode_counter").time == 0 && player.godMode) GodModeOff();
    if (player.bulletTimeEnergy > 10) player.bulletTimeEnergy = 10;
    if (player.clips > 5) player.clips = 5;
    TakeHit();
    // Follows TakeHit so that a fatal hit starts the death in the same update.
    if (player.life <= 0 && !player.dead) StartDying();
    // An empty gun reloads by itself: one magazine becomes 20 rounds. With no magazines left, the
    // ammo stays at 0.
    if (player.ammo == 0 && player.clips > 0) {
        player.ammo = 20;
        game.sound->Play("reload");
        --player.clips;
    }
    const SoldierWorld world = PlayerSurroundings();
    player.inBuilding = InsideBuilding(game.levelTables, player.x);
    StepSoldier(player, player.intent, world, game.stepMs);
    Aim();
    PlacePlayer();
    SetBodyTextures();
    // Stored last, so the next Aim compares with the facing this update ended on and sounds once
    // per turn.
    player.oldDir = player.dir;
}

// One counter serves both the 2 seconds after a hit and the 10 seconds of a shield.
void GodModeOn(int seconds) {
    game.player.blinkDimmed = false;
    StartTimer(0, "godmode_counter", static_cast<float>(seconds));
    game.player.godMode = true;
}

void GodModeOff() {
    game.player.godMode = false;
    TintBody(1);
}

void Flash(float time, float intensity) {
    game.flash.time = time;
    game.flash.intensity = intensity;
    game.flash.length = time;
}

// A landing in water asks for 5 puffs and 30 splash particles, the splash alpha of 0.7 + 0.4 being
// capped at 1. A footstep there asks for 1 and 6.
void EmitFootSmoke(int count, float size, float alpha) {
    const Player& player = game.player;
    // Wading through a ford, each step also throws up a splash at the water surface.
    if (CurrentLevelInfo().waterEnabled != 0 && player.y - player.feet < CurrentLevelInfo().waterHeight)
        EmitInLevel({.effect = "splash",
                     .count = 6 * count,
                     .x = player.x,
                     .y = CurrentLevelInfo().waterHeight,
                     .size = size,
                     .life = 1.0f,
                     .colour = engine::RGBA(0.92f, 0.97f, 1, 1),
                     .alpha = std::min(alpha + 0.4f, 1.0f)});
    EmitInLevel({.effect = "smokeflat",
                 .count = count,
                 .x = player.x,
                 .y = player.y - player.feet + 0.1f,
                 .size = size,
                 .life = 1.0f,
                 .colour = engine::RGBA(0.1f, 0.1f, 0.1f, 1),
                 .alpha = alpha});
}

std::string FootstepSound(int step) {
    // Step 1 on material 2 gives "fs1_2"; a step other than 1 takes the second set.
    return (step == 1 ? "fs1_" : "fs2_") + std::to_string(game.player.material);
}
