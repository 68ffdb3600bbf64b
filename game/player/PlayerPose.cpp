#include "game/player/PlayerPose.h"

#include "engine/Color.h"
#include "engine/Engine.h"
#include "engine/Math.h"
#include "engine/Mesh.h"
#include "engine/TextureFactory.h"
#include "game/GameState.h"
#include "game/player/Animation.h"
#include "game/player/Timers.h"
#include "game/world/LevelSession.h"

#include <cstdlib>
#include <string>

namespace {

constexpr const char* kPartNames[kAnimChannels] = {"head", "arms", "torso", "legs"};

bool BodyMade() {
    if (!game.session) return false;
    for (const engine::Mesh* m : game.session->body)
        if (!m) return false;
    return true;
}

void Blink() {
    Player& player = game.player;
    if (!player.godMode) return;
    if (GetTimer(0, "godmode_anim").time == 0 && !player.blinkDimmed) {
        player.blinkDimmed = true;
        StartTimer(0, "godmode_anim", 0.1f);
        TintBody(0.4f);
    }
    if (GetTimer(0, "godmode_anim").time == 0 && player.blinkDimmed) {
        player.blinkDimmed = false;
        StartTimer(0, "godmode_anim", 0.3f);
        TintBody(1);
    }
}

// Jumps stretch the legs most, falls lengthen them; standing, the body breathes with `a`.
void Scale(engine::Mesh* const (&body)[kAnimChannels], float a) {
    const float v = game.player.vSpeed;
    const float s = v > 0 ? -1.0f : 1.0f;
    if (game.player.duck) {
        for (engine::Mesh* m : body)
            m->SetScale(1, 1, 1);
    } else if (v != 0) {
        body[kHead]->SetScale(1, 1 + s * std::abs(v) / 30, 1);
        body[kTorso]->SetScale(1, 1 + s * std::abs(v) / 60, 1);
        body[kArms]->SetScale(1, 1, 1);
        body[kLegs]->SetScale(1, 1 + s * std::abs(v) / 10, 1);
    } else {
        body[kHead]->SetScale(1, 1, 1);
        body[kTorso]->SetScale(1 + 0.02f * a, 1 + 0.01f * a, 1);
        body[kArms]->SetScale(1 + 0.01f * a, 1 + 0.01f * a, 1);
        body[kLegs]->SetScale(1, 1 + 0.005f * a, 1);
    }
}

std::string BodyTextureKey(int part, int style, int frame) {
    return kPartNames[part] + std::to_string(style) + "_" + std::to_string(frame);
}

int StyleOf(int part) {
    const Profile& prof = game.profiles[game.currentProfile];
    const int32_t styles[kAnimChannels] = {prof.head, prof.arms, prof.torso, prof.legs};
    return styles[part];
}

} // namespace

void ResolveBodyTextures() {
    for (int part = 0; part < kAnimChannels; ++part)
        for (int frame = 0; frame < kBodyFrameNumbers; ++frame)
            game.session->bodyTextures[part][frame] =
                engine::FindTexture(BodyTextureKey(part, StyleOf(part), frame));
}

void TintBody(float alpha) {
    if (!game.session) return;
    const uint32_t colour = engine::RGBA(1, 1, 1, alpha);
    for (engine::Mesh* m : game.session->body)
        if (m) m->SetColor(colour, true);
}

void PlacePlayer() {
    if (!BodyMade()) return;
    engine::Mesh* const(&body)[kAnimChannels] = game.session->body;
    const Player& player = game.player;
    const double tick = game.engine ? game.engine->GetTick() : 0.0;
    const float a = engine::SinOfRadians(tick * 0.005);
    Blink();
    Scale(body, a);
    const float s = TerrainSlopeUnder(player);
    float w1 = 0, w2 = 0;
    if (player.vSpeed == 0 && player.slowMotion <= 1) {
        const float bob = engine::SinOfRadians(tick * 0.012);
        w1 = bob * player.speed / 100;
        w2 = bob * player.speed / 200;
    }
    const float facing = static_cast<float>(player.dir) * 180;
    const float v = player.vSpeed;
    const float ax = player.x + engine::Cos(player.angle) * w1;
    const float ay = player.y + engine::Sin(player.angle) * w1;
    if (player.duck) {
        body[kArms]->SetPosition(ax, ay, player.z - 0.002f);
        body[kArms]->SetRotation(0, facing, 0);
        body[kHead]->SetScale(0.95f, 0.85f, 1);
        body[kHead]->SetPosition(player.x + (player.dir == 0 ? 0.6f : -0.6f), player.y - 1.3f,
                                 player.z - 0.0015f);
        body[kHead]->SetRotation(0, facing, -10);
        body[kLegs]->SetPosition(player.x, player.y, player.z);
        body[kLegs]->SetRotation(0, facing, 0);
        body[kTorso]->SetPosition(player.x, player.y, player.z - 0.001f);
        body[kTorso]->SetRotation(0, facing, 0);
    } else {
        body[kArms]->SetPosition(ax, ay + 0.01f * a, player.z - 0.002f);
        body[kArms]->SetRotation(0, facing, player.angle);
        body[kHead]->SetPosition(player.x, player.y + 0.01f * a - w2, player.z - 0.0015f);
        body[kHead]->SetRotation(0, facing, 0.7f * player.angle);
        const float legsY = v > 0   ? player.y - std::abs(v) / 20
                            : v < 0 ? player.y + std::abs(v) / 10
                                    : player.y + 0.01f * a;
        body[kLegs]->SetPosition(player.x, legsY, player.z);
        body[kLegs]->SetRotation(0, facing, s);
        body[kTorso]->SetPosition(player.x, player.y + 0.015f * a, player.z - 0.001f);
        body[kTorso]->SetRotation(0, facing, s);
    }
    if (player.dead) {
        const float e = GetTimer(0, "kill_counter").elapsed;
        if (e > 0.5f) TintBody(1 - (e - 0.5f) * 2);
        body[kHead]->SetRotation(0, facing, 0.7f * player.angle - 20 * e);
        body[kTorso]->SetRotation(0, facing, 60 * e);
        body[kArms]->SetRotation(0, facing, player.angle - 10 * e);
        body[kLegs]->SetRotation(0, facing, 60 * e);
    }
}

void SetBodyTextures() {
    if (!game.session) return;
    for (int part = 0; part < kAnimChannels; ++part) {
        engine::Mesh* mesh = game.session->body[part];
        if (!mesh) continue;
        const int frame = AnimFrame(0, static_cast<BodyPart>(part));
        // Frames the animations use are resolved at load; any other number is looked up as it stands.
        const int texture = frame >= 0 && frame < kBodyFrameNumbers
                                ? game.session->bodyTextures[part][frame]
                                : engine::FindTexture(BodyTextureKey(part, StyleOf(part), frame));
        mesh->SetTexture(texture, -1.0f);
    }
}
