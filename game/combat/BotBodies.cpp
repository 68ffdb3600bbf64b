// The bots' bodies: movement through the soldier-body core, posing, drawing and the death animation.
#include "engine/Color.h"
#include "engine/Mesh.h"
#include "engine/TextureFactory.h"
#include "game/GameState.h"
#include "game/combat/ComputerBots.h"
#include "game/player/SoldierPose.h"
#include "game/player/Timers.h"
#include "game/sound/SoundSystem.h"
#include "game/world/LevelSession.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

void PlayFootstep(const Bot& b, int step) {
    // Off-screen bots would fill the level with footsteps.
    if (!b.onScreen || !game.sound) return;
    game.sound->Play((step == 1 ? "fs1_" : "fs2_") + std::to_string(b.material));
}

// Dust kicked up at the soles.
void EmitFootDust(const Bot& b, int count, float size, float life, float alpha) {
    EmitInLevel({.effect = "smokeflat",
                 .count = count,
                 .x = b.x,
                 .y = b.y - b.feet,
                 .size = size,
                 .life = life,
                 .colour = engine::RGBA(0.1f, 0.1f, 0.1f, 1),
                 .alpha = alpha});
}

void Landed(SoldierBody& body) {
    const Bot& b = static_cast<const Bot&>(body);
    EmitFootDust(b, 5, 2.0f, 1.0f, 0.7f);
    PlayFootstep(b, 1);
    PlayFootstep(b, 2);
}

} // namespace

void Bots::DrawBots() {
    for (int i = 1; i <= kSlots; ++i) {
        Bot& b = bots_[i];
        if (b.active) {
            MoveBot(i);
            PoseBot(i);
            RenderBody(b, 1);
        }
        if (!b.dying) continue;
        MoveBot(i);
        PoseBot(i);
        SetAnimSpeed(i, 0);
        const Timer& kill = GetTimer(i, "kill");
        // The body slides backwards, slowing as the timer runs out, and fades.
        b.speed = (b.dir == 0 ? -2.5f : 2.5f) * kill.time;
        RenderBody(b, kill.time);
        DrawDeathSmoke(i);
        if (kill.elapsed < 0.25f)
            EmitInLevel({.effect = "killsmoke",
                         .count = 5,
                         .x = b.deathX,
                         .y = b.deathY,
                         .size = 1.0f,
                         .life = 0.75f,
                         .colour = engine::RGBA(1, 1, 1, 1),
                         .alpha = 0.2f});
        if (kill.time == 0) b.dying = false;
    }
}

void Bots::RenderBody(const Bot& b, float alpha) {
    if (!meshes_[kArms]) return;
    const uint32_t colour = engine::RGBA(1, 1, 1, alpha);
    for (engine::Mesh* m : meshes_)
        m->SetColor(colour, true);
    meshes_[kLegs]->Render();
    meshes_[kHead]->Render();
    if (!b.duck) meshes_[kTorso]->Render();
    meshes_[kArms]->Render();
}

void Bots::DrawDeathSmoke(int i) {
    const Bot& b = bots_[i];
    const int n = static_cast<int>(std::nearbyint(GetTimer(i, "kill").elapsed * 30));
    engine::Mesh* m = meshes_[kArms];
    if (!m || n < 0 || n >= kBotSmokeFrames) return;
    m->SetPosition(b.deathX, b.deathY, b.z);
    m->SetScale(2, 2, 2);
    m->SetBlendingModeEx(true, 5, 2, 1, -1);
    m->SetColor(engine::RGBA(1, 1, 1, 0.5f), true);
    m->SetTexture(smokeTextures_[n], -1.0f);
    m->Render();
    m->SetBlendingModeEx(false, 2, 2, 1, -1);
}

void Bots::MoveBot(int i) {
    Bot& b = bots_[i];
    b.x = std::min(std::max(b.x, CurrentLevelInfo().minX), CurrentLevelInfo().maxX);
    ChooseAnimation(b, i);
    b.top = 1.35f;
    ApplyFriction(b, game.stepMs);
    if (b.duck) {
        b.speed = 0;
        b.top = -0.15f;
    }
    b.x += 0.002f * b.speed * game.stepMs;
    CollideBot(i);
    b.oldX = b.x;
    b.oldY = b.y;
    MoveVertically(b, TerrainHeight(b.x, b.z), false, game.stepMs, Landed);
    Footsteps(i);
}

void Bots::Footsteps(int i) {
    Bot& b = bots_[i];
    const int legs = AnimFrame(i, kLegs);
    if (legs == 0) b.firstStepDue = b.secondStepDue = true;
    const int step = legs == 4 && b.firstStepDue ? 1 : legs == 7 && b.secondStepDue ? 2 : 0;
    if (step == 0 || b.vSpeed != 0) return;
    PlayFootstep(b, step);
    EmitFootDust(b, 1, 1.0f, 2.0f, 0.3f);
    (step == 1 ? b.firstStepDue : b.secondStepDue) = false;
}

void Bots::CollideBot(int i) {
    CollideNearBody(bots_[i], game.levelTables, kBotSize * 0.15f, i);
}

void Bots::PoseBot(int i) {
    Bot& b = bots_[i];
    UpdateAnim(i);
    if (!meshes_[kArms]) return;
    for (int part = 0; part < kAnimChannels; ++part) {
        const int frame = AnimFrame(i, static_cast<BodyPart>(part));
        const int type = std::clamp(b.type, 1, kBotTypes);
        meshes_[part]->SetTexture(
            frame >= 0 && frame < kBotFrameNumbers ? bodyTextures_[type][part][frame] : 0, -1.0f);
    }
    PoseSoldier(meshes_, b, b.angle, 0.001f);
    if (b.dying && !b.duck) TipSoldierOver(meshes_, b, b.angle, GetTimer(i, "kill").elapsed, 45);
}
