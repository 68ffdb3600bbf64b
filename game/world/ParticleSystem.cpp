/*
 * Keeps a fixed pool of short-lived pictures that move, grow and fade, and draws them all with a
 * few shared billboards. Emit turns an effect's name into AddParticle calls, Update ages and moves
 * the live slots and frees those that have ended or left the view, and Render draws what Update
 * marked visible. A new particle is therefore not drawn before its first Update. Slots and meshes
 * are both numbered from 1. The level code emits through EmitInLevel, which does nothing while no
 * level is running.
 */
#include "game/world/ParticleSystem.h"

#include "engine/Color.h"
#include "engine/Engine.h"
#include "engine/Landscape.h"
#include "engine/Math.h"
#include "engine/Mesh.h"
#include "engine/Scene.h"
#include "engine/TextureFactory.h"
#include "game/GameState.h"
#include "game/core/Random.h"
#include "game/messages/Say.h"
#include "game/world/LevelSession.h"
#include "gamedata/BaseTextures.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// The bots' draws depend on these numbers too (see the splash in Emit), so adding, dropping or
// reordering calls changes more than the look of an effect.
float R() {
    return EffectRandomFloat();
}

// Not a cap on the pool: above this many live particles, Update only makes those near their end
// finish sooner.
int DetailLimit() {
    // A detail setting outside 1..3 counts as the nearest defined one.
    if (game.settings.gfxDetail <= 1) return 300;
    if (game.settings.gfxDetail == 2) return 600;
    return 800;
}

constexpr float kMeltSeconds = 0.5f;
constexpr int32_t kScoreMarkerMesh = 10; // the "+10" picture

// A flake falling into the ground was cut by it into half a star, near the camera most of all: it stops
// with its whole turning picture above the ground and melts.
void Settle(Particle& q) {
    const engine::Landscape* land = game.session ? game.session->landscape.get() : nullptr;
    // A flake with no speed left has already settled. Without this test its fade would be worked
    // out anew in each frame.
    if (!land || (q.vx == 0 && q.vy == 0)) return;
    // 0.71 is just over half the diagonal of a unit square, so the picture clears the ground at
    // any angle: a flake of size 0.7 stops about 0.5 above it.
    const float lowest = land->GetHeight(q.x, q.z) + 0.71f * q.size;
    if (q.y >= lowest) return;
    q.y = lowest;
    q.vx = q.vy = 0;
    // Only ever shortens the life; a flake that was about to end anyway does not gain time.
    q.life = std::min(q.life, kMeltSeconds);
    // Replaces the zero fade of a noFade particle: alpha 0.8 now falls by 1.6 a second and is gone
    // after the half second.
    q.fade = q.alpha / kMeltSeconds;
}

} // namespace

void ColorToRGBA(uint32_t colour, float alpha, float& r, float& g, float& b, float& a) {
    float ownAlpha = 0; // the packed colour's own alpha is not used
    engine::ColorToRGBA(colour, r, g, b, ownAlpha);
    a = alpha;
}

uint32_t RGBAToColor(float r, float g, float b, float a) {
    return engine::RGBA(r, g, b, a);
}

// The pictures are loaded first because the meshes find them by key. A mesh whose picture failed
// to load stays null, and Render skips the particles that use it.
ParticleSystem::ParticleSystem() {
    for (const gamedata::TextureFile& t : gamedata::kParticleTextures)
        game.textures->LoadTexture(DataPath(t.path), std::string(t.key), -1, -1, t.colourKey);
    for (int n = 1; n <= kMeshes; ++n) {
        const std::string key = "Particle" + std::to_string(n);
        const int texture = engine::FindTexture(key);
        // A picture whose file is missing would show the placeholder on every puff: draw none of them.
        if (texture != 0 && !engine::TextureLoaded(texture)) {
            LogLine(Say(MessageId::ParticleTextureMissing, {key}));
            continue;
        }
        // One unit wide and high, so that the scale set in Render is the particle's size itself.
        engine::Mesh* m = game.scene->CreateBillboard(texture, 1, 1);
        m->SetBlendingMode(engine::MeshBlend::Alpha);
        m->SetAlphaTest(true, 1, true);
        m->SetColor(engine::RGBA(1, 1, 1, 1));
        meshes_[n] = m;
    }
}

// Has to run while the scene still holds these meshes, hence before LevelSession::FreeMeshes.
ParticleSystem::~ParticleSystem() {
    for (const gamedata::TextureFile& t : gamedata::kParticleTextures) {
        const int index = engine::FindTexture(std::string(t.key));
        if (index != 0) game.textures->DeleteTexture(index);
    }
    for (int n = 1; n <= kMeshes; ++n)
        if (meshes_[n]) game.scene->DestroyMesh(meshes_[n]);
}

// Takes the lowest free slot and returns false when there is none; Emit ignores that, so a full
// pool simply drops new particles. A reused slot still holds its last particle's values, so a
// field added to Particle has to be set here as well. A start depth of 0 means "no depth given":
// slot 500 then lies at 24.70.
bool ParticleSystem::AddParticle(const ParticleStart& start) {
    // Every slot below firstFree_ is taken, so the lowest free one is found without walking a full pool.
    for (int k = firstFree_; k <= kSlots; ++k) {
        Particle& q = particles_[k];
        if (q.active) continue;
        // Slots up to k are now all taken; Free moves the mark back down.
        firstFree_ = k + 1;
        q.x = start.x;
        q.y = start.y;
        // Particles without a depth sit just in front of the player's plane, each slot a hair apart.
        q.z = start.z != 0 ? start.z : 24.75f - static_cast<float>(k) / 10000.0f;
        q.active = true;
        q.mesh = start.mesh;
        q.size = start.size;
        q.sizeChange = start.sizeChange;
        q.r = start.tint.r;
        q.g = start.tint.g;
        q.b = start.tint.b;
        q.a = start.tint.a;
        q.alpha = start.alpha;
        q.vx = start.vx;
        q.vy = start.vy;
        q.vz = start.vz;
        q.life = start.life;
        // A particle born without life ends at the next update; it must not carry infinities till then.
        q.growth = start.life > 0 ? start.sizeChange / start.life : 0;
        // The rates are spread over the whole life: alpha 0.8 with a life of 4 fades by 0.2 a
        // second, and a sizeChange of 2 grows the picture by 0.5 a second.
        q.fade = start.noFade || start.life <= 0 ? 0 : start.alpha / start.life;
        q.blend = start.blend;
        q.keep = start.keep;
        q.spin = start.spin;
        q.settles = start.settles;
        // Stays hidden until Update has compared its place with the camera's.
        q.visible = false;
        return true;
    }
    // While the pool is full, further calls skip the search altogether.
    firstFree_ = kSlots + 1;
    return false;
}

// Keeps the rule that no slot below firstFree_ is free: with the mark at 40, freeing slot 12
// lowers it to 12, while freeing slot 60 leaves it alone.
void ParticleSystem::Free(int index) {
    particles_[index].active = false;
    if (index < firstFree_) firstFree_ = index;
}

void ParticleSystem::KillParticle(int index) {
    if (index >= 1 && index <= kSlots) Free(index);
}

// Quick hits on one bot would pile their markers into one blot: each new one stacks above those still near.
float ParticleSystem::AboveScoreMarkers(float x, float y, float size) const {
    const float spacing = 0.6f * size;
    float top = y;
    for (int i = 1; i <= kSlots; ++i) {
        const Particle& q = particles_[i];
        if (!q.active || q.mesh != kScoreMarkerMesh || std::fabs(q.x - x) >= size) continue;
        // With size 1 the spacing is 0.6: a marker at y 5 pushes a new one from 5 to 5.6, while
        // one at 4 is far enough below to be ignored. As top only rises, one pass is enough
        // whatever the order of the slots.
        if (q.y > top - spacing) top = std::max(top, q.y + spacing);
    }
    return top;
}

// Random values go into locals before the AddParticle call, which fixes the order in which they
// are drawn. A count of zero or less adds nothing.
void ParticleSystem::Emit(const Emission& e) {
    const float S = e.size, L = e.life, A = e.alpha;
    ParticleTint tint;
    ColorToRGBA(e.colour, A, tint.r, tint.g, tint.b, tint.a);
    // Flat smoke gets two puffs more than asked for: a count of 3 makes 5.
    const int32_t count = e.effect == "smokeflat" ? e.count + 2 : e.count;
    for (int32_t i = 0; i < count; ++i) {
        // Each marker is in the pool before the next one looks for its height, so several from a
        // single call stack up as well.
        if (e.effect == "p10") {
            AddParticle({.mesh = kScoreMarkerMesh,
                         .tint = tint,
                         .x = e.x,
                         .y = AboveScoreMarkers(e.x, e.y, S),
                         .life = L,
                         .size = S,
                         .sizeChange = -0.5f,
                         .alpha = A,
                         .vy = 1,
                         .blend = true});
        } else if (e.effect == "endsmoke") {
            // An R() of 0.5 is the middle of each spread: both offsets come out 0 and alpha is A
            // itself. The life is drawn as well, so e.life has no effect here.
            const float ox = 3 * R() - 1.5f, oy = R() / 10 - 0.05f;
            const float vx = -R() / 4, vy = 2 * R();
            const float life = 4 * R();
            const float alpha = A + R() / 4 - 0.125f;
            AddParticle({.tint = tint,
                         .x = e.x + ox,
                         .y = e.y + oy,
                         .life = life,
                         .size = 0.6f * S,
                         .sizeChange = 0.5f,
                         .alpha = alpha,
                         .vx = vx,
                         .vy = vy,
                         .blend = true});
        } else if (e.effect == "bulletsmoke") {
            const float ox = R() / 10 - 0.05f, oy = R() / 10 - 0.05f;
            const float life = R() / 2;
            const float alpha = A + R() / 4 - 0.125f;
            // Mixes glowing puffs, which add to the picture behind them, with ordinary see-through
            // ones.
            const bool blend = EffectRandomInt(2) == 0;
            AddParticle({.tint = tint,
                         .x = e.x + ox,
                         .y = e.y + oy,
                         .life = life,
                         .size = 0.4f * S,
                         .sizeChange = -0.5f,
                         .alpha = alpha,
                         .blend = blend});
        } else if (e.effect == "killsmoke") {
            // The speed is three times the offset, so each puff flies straight away from the
            // centre, and those that start farther out fly faster. The size begins at 0 and
            // reaches 2 at the end of the life.
            const float theta = static_cast<float>(EffectRandomInt(360) - 180);
            const float ox = R() * engine::Cos(theta);
            const float oy = R() * engine::Sin(theta);
            AddParticle({.tint = tint,
                         .x = e.x + ox,
                         .y = e.y + oy,
                         .life = L,
                         .size = 0,
                         .sizeChange = 2,
                         .alpha = A,
                         .vx = 3 * ox,
                         .vy = 3 * oy,
                         .blend = true});
        } else if (e.effect == "smoke") {
            // S widens only the area the puffs start in; each puff grows from 0.1 to 1.1 whatever
            // S is.
            const float ox = (R() / 4 - 0.125f) * S, oy = (R() / 4 - 0.125f) * S;
            AddParticle({.tint = tint,
                         .x = e.x + ox,
                         .y = e.y + oy,
                         .life = L,
                         .size = 0.1f,
                         .sizeChange = 1,
                         .alpha = A,
                         .vx = -0.1f,
                         .vy = R()});
        } else if (e.effect == "smokeflat") {
            // Spreads sideways only, so that the puffs all start at the same height.
            const float ox = (R() / 2 - 0.25f) * S;
            AddParticle({.tint = tint,
                         .x = e.x + ox,
                         .y = e.y,
                         .life = L,
                         .size = 0.1f,
                         .sizeChange = 1,
                         .alpha = A,
                         .vx = -0.2f,
                         .vy = R() / 2,
                         .blend = true});
        } else if (e.effect == "smokeheavy") {
            // The speed is downward, so this smoke sinks, and it lasts 2 seconds whatever e.life
            // says.
            const float ox = (R() / 4 - 0.125f) * S, oy = (R() / 4 - 0.125f) * S;
            AddParticle({.tint = tint,
                         .x = e.x + ox,
                         .y = e.y + oy,
                         .life = 2,
                         .size = 0.4f * S,
                         .sizeChange = -1,
                         .alpha = A,
                         .vy = -2 * R()});
        } else if (e.effect == "splash") {
            // Drops fanned out from the feet, highest in the middle, widening as they spray. A fan, not
            // dice: a splash must not change what the bots draw.
            const float f = (static_cast<float>(i) + 0.5f) / static_cast<float>(count);
            // With three drops f is 1/6, 1/2 and 5/6: they start at -0.2, 0 and 0.2 from the
            // centre, move sideways at -1, 0 and 1, and rise at about 2.2, 3.5 and 2.2.
            AddParticle({.tint = tint,
                         .x = e.x + 0.6f * f - 0.3f,
                         .y = e.y,
                         .life = 0.5f * L,
                         .size = 0.35f * S,
                         .sizeChange = 0.6f * S,
                         .alpha = A,
                         .vx = 3 * f - 1.5f,
                         .vy = 1.5f + 2 * (1 - std::fabs(2 * f - 1))});
        } else if (e.effect == "snow") {
            // Flakes can start up to about 20 to the side, beyond the 14 that Update counts as
            // visible. That is why they are marked keep: without it such a flake would be freed
            // before it could come into view.
            const float ox = static_cast<float>(EffectRandomInt(40) - 20) + R();
            const float vx = -R() / 4, vy = -3 * R() - 4;
            const float spin = 2 * R() - 1;
            // At least 5, so never the 0 that AddParticle would replace with the depth of the
            // player's plane.
            const float z = static_cast<float>(EffectRandomInt(50) + 5);
            AddParticle({.mesh = 2,
                         .tint = tint,
                         .x = e.x + ox,
                         .y = e.y,
                         .z = z,
                         .life = 4,
                         .size = 0.7f,
                         .sizeChange = 0,
                         .alpha = A,
                         .vx = vx,
                         .vy = vy,
                         .blend = true,
                         .spin = spin,
                         .keep = true,
                         .noFade = true,
                         .settles = true});
        } else {
            return; // unknown effects add nothing
        }
    }
}

// Frame time comes in milliseconds, and the rates are per second. liveCount_ counts the slots that
// were active at the start of the pass, including those that the pass then frees.
void ParticleSystem::Update() {
    const float dt = game.frameTime / 1000.0f;
    liveCount_ = 0;
    for (int k = 1; k <= kSlots; ++k) {
        Particle& q = particles_[k];
        if (!q.active) continue;
        ++liveCount_;
        q.life -= dt;
        q.alpha -= dt * q.fade;
        q.a = q.alpha;
        q.size += dt * q.growth;
        q.x += dt * q.vx;
        q.y += dt * q.vy;
        // Comes after the move, so that a flake that has just sunk into the ground is lifted out
        // before it is drawn.
        if (q.settles) Settle(q);
        if (q.life <= 0) KillParticle(k);
        // With the camera at x 100 this is the range between 86 and 114. A particle without keep
        // is lost for good once it leaves it, even if the camera turns back.
        q.visible = game.camera.x - 14 < q.x && q.x < game.camera.x + 14;
        if (!q.visible && !q.keep) Free(k);
    }
    if (DetailLimit() < liveCount_) {
        for (int k = 1; k <= kSlots; ++k) {
            Particle& q = particles_[k];
            // Comes on top of the normal ageing, so these run out seven times as fast: 0.35
            // seconds left pass in about 0.05. They are freed by a later Update, not here.
            if (q.active && q.life < 0.5f) q.life -= 6 * dt;
        }
    }
}

void ParticleSystem::Render() {
    renderedCount_ = 0;
    for (int k = 1; k <= kSlots; ++k) {
        const Particle& q = particles_[k];
        if (!q.active || !q.visible) continue;
        // Many particles share one mesh, so its blending, place, scale and colour are set anew for
        // each before it is drawn.
        engine::Mesh* m = meshes_[q.mesh];
        if (!m) continue;
        if (q.blend)
            m->SetBlendFactors(engine::BlendFactor::SrcAlpha, engine::BlendFactor::One);
        else
            m->ClearBlendFactors();
        m->SetPosition(q.x, q.y, q.z);
        m->SetScale(q.size, q.size, 1);
        // The angle follows the engine's clock, not the particle's age: at tick 1000 a spin of 0.5
        // gives 50.
        if (q.spin != 0) m->SetRotation(0, 0, static_cast<float>(game.engine->GetTick() * 0.1 * q.spin));
        m->SetColor(RGBAToColor(q.r, q.g, q.b, q.a));
        m->Render();
        ++renderedCount_;
    }
}

// Counts the slots as they are now, whereas liveCount_ dates from the last Update.
int ParticleSystem::ActiveCount() const {
    int n = 0;
    for (int k = 1; k <= kSlots; ++k)
        n += particles_[k].active ? 1 : 0;
    return n;
}

void EmitInLevel(const Emission& emission) {
    if (game.session && game.session->particles) game.session->particles->Emit(emission);
}

// Adds at most one flake and one puff at each end of the level per call, so the density depends on
// how often it is called.
void EmitLevelSmoke() {
    // Outside a level there is nothing to emit into.
    if (!game.session) return;
    // Only the value 1 brings snow; any other number in the level's info counts as none.
    if (CurrentLevelInfo().snowing == 1)
        EmitInLevel({.effect = "snow",
                     .count = 1,
                     .x = game.player.x,
                     .y = 25,
                     .size = 1,
                     .life = 1,
                     .colour = engine::RGBA(1, 1, 1, 1),
                     .alpha = 0.8f});
    EmitInLevel({.effect = "endsmoke",
                 .count = 1,
                 .x = CurrentLevelInfo().startX,
                 .y = CurrentLevelInfo().startY - game.player.feet,
                 .size = 1,
                 .life = 1,
                 .colour = engine::RGBA(0, 1, 0, 1),
                 .alpha = 0.5f});
    // Blue marks the end, as green marks the start, and sits on the terrain height kept in the
    // session.
    EmitInLevel({.effect = "endsmoke",
                 .count = 1,
                 .x = CurrentLevelInfo().endX,
                 .y = game.session->endGroundY,
                 .size = 1,
                 .life = 1,
                 .colour = engine::RGBA(0, 0, 1, 1),
                 .alpha = 0.5f});
}
