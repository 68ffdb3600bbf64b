#include "game/player/Player.h"

#include "engine/Color.h"
#include "engine/Math.h"
#include "engine/MaterialFactory.h"
#include "engine/TextureFactory.h"
#include "engine/Mesh.h"
#include "game/player/Animation.h"
#include "game/player/CameraFollow.h"
#include "game/player/Collision.h"
#include "game/player/PlayerInput.h"
#include "game/profiles/Profiles.h"
#include "game/shell/Random.h"
#include "game/sound/SoundSystem.h"
#include "game/player/Timers.h"
#include "game/GameState.h"

#include <algorithm>
#include <cstdlib>

namespace {

struct PowerUp {
    bool TPlayer::*flag;
    const char* timer;
};

constexpr PowerUp kPowerUps[] = {
    {&TPlayer::powerup4, "powerup4counter"},
    {&TPlayer::powerup5, "powerup5counter"},
    {&TPlayer::powerup6, "powerup6counter"},
    {&TPlayer::powerup7, "powerup7counter"},
};

void EndPowerUps() {
    for (const PowerUp& u : kPowerUps) {
        if (!(p.*u.flag) || GetStatus(0, u.timer).time != 0) continue;
        p.*u.flag = false;
        SoundSystem->Stop("counting");
        if (u.flag == &TPlayer::powerup5) GodModeOff();
    }
}

void LowHealthAlarm() {
    if (p.life == 1) {
        if (!SoundSystem->IsPlaying("warning")) SoundSystem->Play("warning");
    } else if (SoundSystem->IsPlaying("warning")) {
        SoundSystem->Stop("warning");
    }
}

void DyingDrift() {
    p.slowmo += ATE * 0.01f;
    if (p.slowmo > 8) p.slowmo = 8;
    SetAnimSpeed(0, 0);
    p.speed = 0;
    p.x += (p.dir == 0 ? -1.0f : 1.0f) * ATE * 0.002f;
    aimx = 0;
    aimy = 0;
}

void TakeHit() {
    if (p.hit && !p.godmode && !p.dead) {
        GodModeOn(2);
        Flash(0.25f, 0.5f);
        SoundSystem->Play("hurt" + std::to_string(RandomInt(3) + 1));
        --p.life;
    }
    p.hit = false;
}

void StartDying() {
    p.dead = true;
    GodModeOff();
    SetStatus(0, "kill_counter", 1.0f);
    if (!freeMode) {
        --p.lives;
        ProfileTable[CurrentProfile].lives = static_cast<uint8_t>(p.lives);
    }
    SoundSystem->FadeOut("music_level" + std::to_string(currentLevel), true);
    SoundSystem->Play("dead");
}

void ChooseAnimation() {
    const bool ahead = (p.speed > 0 && p.dir == 0) || (p.speed < 0 && p.dir == 1);
    const bool behind = (p.speed > 0 && p.dir == 1) || (p.speed < 0 && p.dir == 0);
    if (ahead || behind) {
        SetAnim(0, "walk");
        SetAnimSpeed(0, std::abs(p.speed / 1.5f));
        if (ahead)
            AnimForward(0);
        else
            AnimBackward(0);
    }
    if (p.speed == 0) SetAnim(0, "stand");
    if (p.vspeed != 0) SetAnim(0, "jump");
    if (p.duck) SetAnim(0, "duck");
}

void Friction() {
    const float f = ATE * (p.duck ? 0.01f : 0.005f);
    if (p.speed > 0) {
        p.speed -= f;
        if (p.speed < 0) p.speed = 0;
    } else if (p.speed < 0) {
        p.speed += f;
        if (p.speed > 0) p.speed = 0;
    }
    if (p.speed > 3) p.speed = 3;
    if (p.speed < -3) p.speed = -3;
}

void VerticalMove() {
    const float ground = TerrainHeight(p.x, p.z);
    p.landlevel = ground + p.feet;
    if (p.boxfloor == 0) {
        p.surface = snowing == 1 ? 4 : 0;
        p.poziom_0 = ground + p.feet;
    } else {
        p.poziom_0 = p.boxfloor + p.feet;
    }
    if (p.vspeed != 0) {
        p.y += p.vspeed * 0.004f * ATE;
        if (p.y > p.jumpmaxy) p.y = p.jumpmaxy;
        p.vspeed -= ATE * 0.01f;
    }
    if (p.vspeed < 0 && p.y <= p.poziom_0) {
        EmitFootSmoke(5, 2.0f, 0.7f);
        p.y = p.poziom_0;
        p.vspeed = 0;
        SoundSystem->Play(FootstepSound(1));
        SoundSystem->Play(FootstepSound(2));
    }
    if (p.vspeed == 0 && p.y > p.poziom_0 + 0.2f) p.vspeed = -2;
    if (p.vspeed == 0) p.y = p.poziom_0;
    p.aboveground = p.y - ground;
}

// Angle of the aim vector in degrees, seen from the current facing.
float RawAimAngle() {
    if (p.dir == 0) return engine::RadToDeg(engine::ATan2(cursory - p.y, cursorx - p.x));
    return -engine::RadToDeg(engine::ATan2(p.y - cursory, p.x - cursorx));
}

void Aim() {
    if (!p.dead) {
        aimx += static_cast<float>(mouseX) * 0.01f * static_cast<float>(mouseSens);
        aimy -= static_cast<float>(mouseY) * 0.01f * static_cast<float>(mouseSens);
        aimx = std::min(std::max(aimx, -18.0f), 18.0f);
        aimy = std::min(std::max(aimy, -8.0f), 8.0f);
        cursorx = p.x + aimx;
        cursory = c.y + aimy;
    }
    p.rawangle = RawAimAngle();
    if (p.dir == 0 && p.rawangle > 90 && p.rawangle < 270)
        p.dir = 1;
    else if (p.dir == 1 && p.rawangle <= -90 && p.rawangle < 90)
        p.dir = 0;
    if (p.dir != p.olddir) SoundSystem->Play("woosh");
    p.rawangle = RawAimAngle();
    p.angle = std::min(std::max(p.rawangle, -50.0f), 54.0f);
    if (cursorMesh) cursorMesh->SetPosition(cursorx, cursory, 25);
}

void Footsteps() {
    const std::string legs = AnimFrameLegs(0);
    if (legs == "0") p.step1 = p.step2 = true;
    if (legs == "4" && p.vspeed == 0 && p.step1) {
        SoundSystem->Play(FootstepSound(1));
        EmitFootSmoke(1, 1.0f, 0.5f);
        p.step1 = false;
    }
    if (legs == "7" && p.vspeed == 0 && p.step2) {
        SoundSystem->Play(FootstepSound(2));
        EmitFootSmoke(1, 1.0f, 0.5f);
        p.step2 = false;
    }
}

} // namespace

void PlayerControls() {
    if (missionOver || p.dead) return;
    Input();
    Obsluga_Kamery();
}

void Obsluga_Playera() {
    EndPowerUps();
    LowHealthAlarm();
    if (p.dead) DyingDrift();
    if (GetStatus(0, "kill_counter").time == 0 && p.dead) {
        p.dead = false;
        p.slowmo = 1;
        gameState = freeMode ? StateRestartFreeLevel : StateMissionFailed;
        return;
    }
    if (GetStatus(0, "godmode_counter").time == 0 && p.godmode) GodModeOff();
    p.x = std::min(std::max(p.x, min_x), max_x);
    if (p.btenergy > 10) p.btenergy = 10;
    if (p.clips > 5) p.clips = 5;
    TakeHit();
    if (p.life <= 0 && !p.dead) StartDying();
    if (p.ammo == 0 && p.clips > 0) {
        p.ammo = 20;
        SoundSystem->Play("reload");
        --p.clips;
    }
    ChooseAnimation();
    p.top = 1.35f;
    Friction();
    if (p.duck && p.top != -0.15f) p.top = -0.15f;
    p.x += p.speed * 0.002f * ATE;
    Obsluga_Kolizji();
    p.oldx = p.x;
    p.oldy = p.y;
    VerticalMove();
    Aim();
    Player_SetPosition();
    UpdateAnim(0);
    SetBodyTextures();
    Footsteps();
    p.olddir = p.dir;
}
