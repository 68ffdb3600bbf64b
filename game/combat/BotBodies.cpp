// The bots' bodies: movement through the soldier's step and the death slide in the update step; posing
// and drawing in the painter's pass.
#include "engine/Color.h"
#include "engine/Mesh.h"
#include "engine/TextureFactory.h"
#include "game/GameState.h"
#include "game/combat/ComputerBots.h"
#include "game/player/SoldierPose.h"
#include "game/player/SoldierStep.h"
#include "game/player/Timers.h"
#include "game/sound/SoundSystem.h"
#include "game/world/LevelSession.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// Step 1 picks the "fs1_" sounds and any other value "fs2_"; the material number completes the
// name, so step 1 on material 2 plays "fs1_2".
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

// The casts to Bot in these three callbacks hold because BotSurroundings hands them out and
// MoveBot passes that world along with a Bot. Giving the same world to another kind of SoldierBody
// would break them.
void Jumped(SoldierBody& body) {
    PlayFootstep(static_cast<const Bot&>(body), 1);
}

// A landing sounds both feet and raises five puffs of dust, where a single step raises one.
void Landed(SoldierBody& body) {
    const Bot& b = static_cast<const Bot&>(body);
    EmitFootDust(b, 5, 2.0f, 1.0f, 0.7f);
    PlayFootstep(b, 1);
    PlayFootstep(b, 2);
}

void Footstep(SoldierBody& body, int step) {
    const Bot& b = static_cast<const Bot&>(body);
    PlayFootstep(b, step);
    EmitFootDust(b, 1, 1.0f, 2.0f, 0.3f);
}

// A bot meets the boxes near itself, on terrain that never counts as snow under its feet.
SoldierWorld BotSurroundings() {
    // Built anew for each move, so the bounds are those of the current level; boxes points at the
    // shared tables rather than a copy.
    return {.boxes = &game.levelTables,
            .minX = CurrentLevelInfo().minX,
            .maxX = CurrentLevelInfo().maxX,
            .reach = kBotSize * gamedata::soldier::kSideReachPerSize,
            .events = {.jumped = Jumped, .landed = Landed, .footstep = Footstep}};
}

} // namespace

// A living bot moves once and is done. A dying one moves too, then gets the speed of its slide,
// which therefore acts from the following step on.
void Bots::MoveBots() {
    for (int i = 1; i <= kSlots; ++i) {
        Bot& b = bots_[i];
        if (b.active) MoveBot(i);
        if (!b.dying) continue;
        MoveBot(i);
        SetAnimSpeed(i, 0);
        // KillBot starts this timer at 1 second. With 0.5 left, a bot with dir 0 gets speed -1.25
        // and one with dir 1 gets +1.25.
        const Timer& kill = GetTimer(i, "kill");
        // The body slides backwards, slowing as the timer runs out, and fades.
        b.speed = (b.dir == 0 ? -2.5f : 2.5f) * kill.time;
        // For the first quarter second smoke rises where the bot was killed, not where the body
        // has slid to.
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

// All bots share the same four meshes, so each must be posed and rendered before the next is
// posed.
void Bots::DrawBots() {
    for (int i = 1; i <= kSlots; ++i) {
        const Bot& b = bots_[i];
        if (!b.active && !b.dying) continue;
        PoseBot(i);
        // The kill timer runs from 1 down to 0, so its remaining time serves directly as the
        // alpha.
        RenderBody(b, b.active ? 1 : GetTimer(i, "kill").time);
        if (b.dying) DrawDeathSmoke(i);
    }
}

void Bots::RenderBody(const Bot& b, float alpha) {
    // The constructor fills the meshes in one loop, so the arms stand for all of them here.
    if (!meshes_[kArms]) return;
    const uint32_t colour = engine::RGBA(1, 1, 1, alpha);
    for (engine::Mesh* m : meshes_)
        m->SetColor(colour);
    RenderSoldier(meshes_, b.duck);
}

void Bots::DrawDeathSmoke(int i) {
    const Bot& b = bots_[i];
    // Thirty pictures a second: 0.2 s after death shows picture 6. The sixteen pictures are used
    // up after about half a second, and the range check then ends the smoke.
    const int n = static_cast<int>(std::nearbyint(GetTimer(i, "kill").elapsed * 30));
    // Borrows the arms mesh, so this must run after the body is rendered. The additive blend is
    // cleared afterwards, or the next bot's arms would be drawn with it.
    engine::Mesh* m = meshes_[kArms];
    if (!m || n < 0 || n >= kBotSmokeFrames) return;
    m->SetPosition(b.deathX, b.deathY, b.z);
    m->SetScale(2, 2, 2);
    m->SetBlendFactors(engine::BlendFactor::SrcAlpha, engine::BlendFactor::One);
    m->SetColor(engine::RGBA(1, 1, 1, 0.5f));
    m->SetTexture(smokeTextures_[n]);
    m->Render();
    m->ClearBlendFactors();
}

void Bots::MoveBot(int i) {
    Bot& b = bots_[i];
    // A dodging bot freezes in its crouch.
    b.intent.halt = b.intent.duck;
    const SoldierWorld world = BotSurroundings();
    StepSoldier(b, b.intent, world, game.stepMs);
}

void Bots::PoseBot(int i) {
    const Bot& b = bots_[i];
    if (!meshes_[kArms]) return;
    for (int part = 0; part < kAnimChannels; ++part) {
        const int frame = AnimFrame(i, static_cast<BodyPart>(part));
        // Keeps the texture lookup inside the table even if the slot holds a type outside 1..5.
        const int type = std::clamp(b.type, 1, kBotTypes);
        meshes_[part]->SetTexture(frame >= 0 && frame < kBotFrameNumbers ? bodyTextures_[type][part][frame]
                                                                         : 0);
    }
    PoseSoldier(meshes_, b, b.angle, 0.001f);
    // A bot killed in its crouch is not tipped over.
    if (b.dying && !b.duck) TipSoldierOver(meshes_, b, b.angle, GetTimer(i, "kill").elapsed, 45);
}
