// The soldier's four billboards: placement, breathing and jump stretch, blink, dying tip-over, textures.
#include "engine/Engine.h"
#include "engine/Color.h"
#include "engine/Math.h"
#include "engine/MaterialFactory.h"
#include "engine/TextureFactory.h"
#include "engine/Landscape.h"
#include "engine/Mesh.h"
#include "game/player/Animation.h"
#include "game/player/Player.h"
#include "game/profiles/Profiles.h"
#include "game/player/Timers.h"
#include "game/GameState.h"

#include <array>
#include <cstdlib>

float flashTime = 0, flashIntensity = 0, flashLength = 0;
bool godBlink = false;

namespace {

// Head, arms, torso, legs: the order of the animation channels.
std::array<engine::Mesh*, 4> Parts() {
    return {headMesh, armsMesh, torsoMesh, legsMesh};
}

void TintBody(float alpha) {
    const uint32_t colour = engine::RGBA(1, 1, 1, alpha);
    for (engine::Mesh* m : Parts())
        if (m) m->SetColor(colour, true);
}

void Blink() {
    if (!p.godmode) return;
    if (GetStatus(0, "godmode_anim").time == 0 && !godBlink) {
        godBlink = true;
        SetStatus(0, "godmode_anim", 0.1f);
        TintBody(0.4f);
    }
    if (GetStatus(0, "godmode_anim").time == 0 && godBlink) {
        godBlink = false;
        SetStatus(0, "godmode_anim", 0.3f);
        TintBody(1);
    }
}

// Jumps stretch the legs most, falls lengthen them; standing, the body breathes with `a`.
void Scale(float a) {
    const float v = p.vspeed;
    const float s = v > 0 ? -1.0f : 1.0f;
    if (p.duck) {
        for (engine::Mesh* m : Parts())
            m->SetScale(1, 1, 1);
    } else if (v != 0) {
        headMesh->SetScale(1, 1 + s * std::abs(v) / 30, 1);
        torsoMesh->SetScale(1, 1 + s * std::abs(v) / 60, 1);
        armsMesh->SetScale(1, 1, 1);
        legsMesh->SetScale(1, 1 + s * std::abs(v) / 10, 1);
    } else {
        headMesh->SetScale(1, 1, 1);
        torsoMesh->SetScale(1 + 0.02f * a, 1 + 0.01f * a, 1);
        armsMesh->SetScale(1 + 0.01f * a, 1 + 0.01f * a, 1);
        legsMesh->SetScale(1, 1 + 0.005f * a, 1);
    }
}

float TerrainSlope() {
    if (p.y > p.landlevel || !Landscape) return 0;
    const float d = p.dir == 0 ? 1.5f : -1.5f;
    return Landscape->GetSlope(p.x - d, p.z, p.x + d, p.z);
}

} // namespace

void Player_SetPosition() {
    if (!headMesh || !armsMesh || !torsoMesh || !legsMesh) return;
    const double tick = Engine ? Engine->GetTick() : 0.0;
    const float a = RadSin(tick * 0.005);
    Blink();
    Scale(a);
    const float s = TerrainSlope();
    float w1 = 0, w2 = 0;
    if (p.vspeed == 0 && p.slowmo <= 1) {
        const float bob = RadSin(tick * 0.012);
        w1 = bob * p.speed / 100;
        w2 = bob * p.speed / 200;
    }
    const float facing = static_cast<float>(p.dir) * 180;
    const float v = p.vspeed;
    const float ax = p.x + engine::Cos(p.angle) * w1;
    const float ay = p.y + engine::Sin(p.angle) * w1;
    if (p.duck) {
        armsMesh->SetPosition(ax, ay, p.z - 0.002f);
        armsMesh->SetRotation(0, facing, 0);
        headMesh->SetScale(0.95f, 0.85f, 1);
        headMesh->SetPosition(p.x + (p.dir == 0 ? 0.6f : -0.6f), p.y - 1.3f, p.z - 0.0015f);
        headMesh->SetRotation(0, facing, -10);
        legsMesh->SetPosition(p.x, p.y, p.z);
        legsMesh->SetRotation(0, facing, 0);
        torsoMesh->SetPosition(p.x, p.y, p.z - 0.001f);
        torsoMesh->SetRotation(0, facing, 0);
    } else {
        armsMesh->SetPosition(ax, ay + 0.01f * a, p.z - 0.002f);
        armsMesh->SetRotation(0, facing, p.angle);
        headMesh->SetPosition(p.x, p.y + 0.01f * a - w2, p.z - 0.0015f);
        headMesh->SetRotation(0, facing, 0.7f * p.angle);
        const float legsY = v > 0 ? p.y - std::abs(v) / 20 : v < 0 ? p.y + std::abs(v) / 10 : p.y + 0.01f * a;
        legsMesh->SetPosition(p.x, legsY, p.z);
        legsMesh->SetRotation(0, facing, s);
        torsoMesh->SetPosition(p.x, p.y + 0.015f * a, p.z - 0.001f);
        torsoMesh->SetRotation(0, facing, s);
    }
    if (p.dead) {
        const float e = GetStatus(0, "kill_counter").elapsed;
        if (e > 0.5f) TintBody(1 - (e - 0.5f) * 2);
        headMesh->SetRotation(0, facing, 0.7f * p.angle - 20 * e);
        torsoMesh->SetRotation(0, facing, 60 * e);
        armsMesh->SetRotation(0, facing, p.angle - 10 * e);
        legsMesh->SetRotation(0, facing, 60 * e);
    }
}

void SetBodyTextures() {
    const TProfile& prof = ProfileTable[CurrentProfile];
    const std::string frames[4] = {AnimFrameHead(0), AnimFrameArms(0), AnimFrameTorso(0), AnimFrameLegs(0)};
    const char* names[4] = {"head", "arms", "torso", "legs"};
    const int32_t styles[4] = {prof.head, prof.arms, prof.torso, prof.legs};
    const std::array<engine::Mesh*, 4> parts = Parts();
    for (int i = 0; i < 4; ++i) {
        if (!parts[i]) continue;
        parts[i]->SetTexture(engine::FindTexture(names[i] + std::to_string(styles[i]) + "_" + frames[i]), -1.0f);
    }
}

void GodModeOn(int seconds) {
    godBlink = false;
    SetStatus(0, "godmode_counter", static_cast<float>(seconds));
    p.godmode = true;
}

void GodModeOff() {
    p.godmode = false;
    TintBody(1);
}

void Flash(float time, float intensity) {
    flashTime = time;
    flashIntensity = intensity;
    flashLength = time;
}
