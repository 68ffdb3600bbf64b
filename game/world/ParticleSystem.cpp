#include "game/world/ParticleSystem.h"

#include "engine/Engine.h"
#include "engine/Color.h"
#include "engine/Math.h"
#include "engine/MaterialFactory.h"
#include "engine/TextureFactory.h"
#include "engine/Mesh.h"
#include "engine/Scene.h"
#include "engine/TextureFactory.h"
#include "game/shell/Random.h"
#include "game/GameState.h"
#include "gamedata/BaseTextures.h"

#include <string>

TParticleSystem* Particles = nullptr;

namespace {

float R() {
    return RandomFloat();
}

int DetailLimit() {
    // A detail setting outside 1..3 counts as the nearest defined one.
    if (gfxDetail <= 1) return 300;
    if (gfxDetail == 2) return 600;
    return 800;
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

TParticleSystem::TParticleSystem() {
    for (const gamedata::TextureFile& t : gamedata::kParticleTextures)
        TexFactory->LoadTexture(GamePath(t.path), std::string(t.key), -1, -1, t.colourKey, -1, -1);
    for (int n = 1; n <= kMeshes; ++n) {
        engine::Mesh* m =
            Scene->CreateBillboard(engine::FindTexture("Particle" + std::to_string(n)), "particle", 1, 1);
        m->SetBlendingMode(2);
        m->SetAlphaTest(true, 1, true, true);
        m->SetColor(engine::RGBA(1, 1, 1, 1), true);
        meshes_[n] = m;
    }
}

TParticleSystem::~TParticleSystem() {
    for (const gamedata::TextureFile& t : gamedata::kParticleTextures) {
        const int index = engine::FindTexture(std::string(t.key));
        if (index != 0) TexFactory->DeleteTexture(index);
    }
    for (int n = 1; n <= kMeshes; ++n)
        if (meshes_[n]) Scene->DestroyMesh(meshes_[n]);
}

bool TParticleSystem::AddParticle(int32_t mesh, float r, float g, float b, float a, float x, float y, float z,
                                  float life, float size, float sizeChange, float alpha, float vx, float vy,
                                  float vz, bool blend, float spin, bool keep, bool noFade) {
    for (int k = 1; k <= kSlots; ++k) {
        TParticle& q = particles_[k];
        if (q.active) continue;
        q.x = x;
        q.y = y;
        // Particles without a depth sit just in front of the player's plane, each slot a hair apart.
        q.z = z != 0 ? z : 24.75f - static_cast<float>(k) / 10000.0f;
        q.active = true;
        q.mesh = mesh;
        q.size = size;
        q.sizeChange = sizeChange;
        q.r = r;
        q.g = g;
        q.b = b;
        q.a = a;
        q.alpha = alpha;
        q.vx = vx;
        q.vy = vy;
        q.vz = vz;
        q.life = life;
        // A particle born without life ends at the next update; it must not carry infinities till then.
        q.growth = life > 0 ? sizeChange / life : 0;
        q.fade = noFade || life <= 0 ? 0 : alpha / life;
        q.blend = blend;
        q.keep = keep;
        q.spin = spin;
        q.visible = false;
        return true;
    }
    return false;
}

void TParticleSystem::KillParticle(int index) {
    if (index >= 1 && index <= kSlots) particles_[index].active = false;
}

void TParticleSystem::Emit(std::string_view effect, int32_t count, float x, float y, float S, float L,
                           uint32_t colour, float A) {
    float r, g, b, a;
    ColorToRGBA(colour, A, r, g, b, a);
    if (effect == "smokeflat") count += 2;
    for (int32_t i = 0; i < count; ++i) {
        if (effect == "p10") {
            AddParticle(10, r, g, b, a, x, y, 0, L, S, -0.5f, A, 0, 1, 0, true, 0, false, false);
        } else if (effect == "endsmoke") {
            const float ox = 3 * R() - 1.5f, oy = R() / 10 - 0.05f;
            const float vx = -R() / 4, vy = 2 * R();
            const float life = 4 * R();
            const float alpha = A + R() / 4 - 0.125f;
            AddParticle(1, r, g, b, a, x + ox, y + oy, 0, life, 0.6f * S, 0.5f, alpha, vx, vy, 0, true, 0,
                        false, false);
        } else if (effect == "bulletsmoke") {
            const float ox = R() / 10 - 0.05f, oy = R() / 10 - 0.05f;
            const float life = R() / 2;
            const float alpha = A + R() / 4 - 0.125f;
            const bool blend = RandomInt(2) == 0;
            AddParticle(1, r, g, b, a, x + ox, y + oy, 0, life, 0.4f * S, -0.5f, alpha, 0, 0, 0, blend, 0,
                        false, false);
        } else if (effect == "killsmoke") {
            const float theta = static_cast<float>(RandomInt(360) - 180);
            const float ox = R() * engine::Cos(theta);
            const float oy = R() * engine::Sin(theta);
            AddParticle(1, r, g, b, a, x + ox, y + oy, 0, L, 0, 2, A, 3 * ox, 3 * oy, 0, true, 0, false,
                        false);
        } else if (effect == "smoke") {
            const float ox = (R() / 4 - 0.125f) * S, oy = (R() / 4 - 0.125f) * S;
            AddParticle(1, r, g, b, a, x + ox, y + oy, 0, L, 0.1f, 1, A, -0.1f, R(), 0, false, 0, false,
                        false);
        } else if (effect == "smokeflat") {
            const float ox = (R() / 2 - 0.25f) * S;
            AddParticle(1, r, g, b, a, x + ox, y, 0, L, 0.1f, 1, A, -0.2f, R() / 2, 0, true, 0, false, false);
        } else if (effect == "smokeheavy") {
            const float ox = (R() / 4 - 0.125f) * S, oy = (R() / 4 - 0.125f) * S;
            AddParticle(1, r, g, b, a, x + ox, y + oy, 0, 2, 0.4f * S, -1, A, 0, -2 * R(), 0, false, 0, false,
                        false);
        } else if (effect == "snow") {
            const float ox = static_cast<float>(RandomInt(40) - 20) + R();
            const float vx = -R() / 4, vy = -3 * R() - 4;
            const float spin = 2 * R() - 1;
            const float z = static_cast<float>(RandomInt(50) + 5);
            AddParticle(2, r, g, b, a, x + ox, y, z, 4, 0.7f, 0, A, vx, vy, 0, true, spin, true, true);
        } else {
            return; // unknown effects add nothing
        }
    }
}

void TParticleSystem::Update() {
    const float dt = frameTime / 1000.0f;
    liveCount_ = 0;
    for (int k = 1; k <= kSlots; ++k) {
        TParticle& q = particles_[k];
        if (!q.active) continue;
        ++liveCount_;
        q.life -= dt;
        q.alpha -= dt * q.fade;
        q.a = q.alpha;
        q.size += dt * q.growth;
        q.x += dt * q.vx;
        q.y += dt * q.vy;
        if (q.life <= 0) KillParticle(k);
        q.visible = c.x - 14 < q.x && q.x < c.x + 14;
        if (!q.visible && !q.keep) q.active = false;
    }
    if (DetailLimit() < liveCount_) {
        for (int k = 1; k <= kSlots; ++k) {
            TParticle& q = particles_[k];
            if (q.active && q.life < 0.5f) q.life -= 6 * dt;
        }
    }
}

void TParticleSystem::Render() {
    renderedCount_ = 0;
    for (int k = 1; k <= kSlots; ++k) {
        const TParticle& q = particles_[k];
        if (!q.active || !q.visible) continue;
        engine::Mesh* m = meshes_[q.mesh];
        if (!m) continue;
        if (q.blend)
            m->SetBlendingModeEx(true, 5, 2, 1, -1);
        else
            m->SetBlendingModeEx(false, 2, 2, 1, -1);
        m->SetPosition(q.x, q.y, q.z);
        m->SetScale(q.size, q.size, 1);
        if (q.spin != 0) m->SetRotation(0, 0, static_cast<float>(Engine->GetTick() * 0.1 * q.spin));
        m->SetColor(RGBAToColor(q.r, q.g, q.b, q.a), false);
        m->Render();
        ++renderedCount_;
    }
}

int TParticleSystem::ActiveCount() const {
    int n = 0;
    for (int k = 1; k <= kSlots; ++k)
        n += particles_[k].active ? 1 : 0;
    return n;
}

void PartStartStop() {
    if (!Particles) return;
    if (snowing == 1) Particles->Emit("snow", 1, p.x, 25, 1, 1, engine::RGBA(1, 1, 1, 1), 0.8f);
    Particles->Emit("endsmoke", 1, start_x, start_y - p.feet, 1, 1, engine::RGBA(0, 1, 0, 1), 0.5f);
    Particles->Emit("endsmoke", 1, end_x, endGroundY, 1, 1, engine::RGBA(0, 0, 1, 1), 0.5f);
}
