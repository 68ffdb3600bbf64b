/*
 * Takes each dummy through one cycle: rising, standing, then falling flat once hit. RaiseDummy and
 * HitDummy set a slot's state, UpdateDummies moves its raise or fall progress by game time, and
 * DrawDummies turns that progress into tilt and opacity. The slots share one billboard, so its
 * position, colour and rotation are set again before each Render.
 */
#include "game/combat/PracticeTargets.h"

#include "engine/Color.h"
#include "engine/MaterialFactory.h"
#include "engine/Mesh.h"
#include "engine/Scene.h"
#include "engine/TextureFactory.h"
#include "game/GameState.h"
#include "game/core/Random.h"
#include "game/messages/Say.h"
#include "game/player/SoldierBody.h"
#include "game/sound/SoundSystem.h"
#include "gamedata/BaseTextures.h"

#include <string>

namespace {

bool ValidTarget(int target) {
    return target >= 1 && target <= PracticeTargets::kSlots;
}

void PlaySound(const char* name) {
    if (game.sound) game.sound->Play(name);
}

} // namespace

PracticeTargets::PracticeTargets() {
    // Without textures or a scene mesh_ stays null: nothing is drawn, but raising, hits and counts
    // still work.
    if (!game.textures || !game.scene) return;
    if (game.levelTextures) game.levelTextures->SetHalfSize(game.display.reducedDetail);
    const gamedata::TextureFile& t = gamedata::kDummyTextures[0];
    texture_ = game.textures->LoadTexture(DataPath(t.path), std::string(t.key), -1, -1, t.colourKey);
    if (!engine::TextureLoaded(texture_)) LogLine(Say(MessageId::TargetTextureMissing));
    mesh_ = game.scene->CreateBillboard(texture_, 3, 3);
    mesh_->SetBlendingMode(engine::MeshBlend::Alpha);
    mesh_->SetAlphaTest(true, 1, true);
    mesh_->SetMaterial(engine::FindMaterial("treemat"));
}

PracticeTargets::~PracticeTargets() {
    if (game.textures) game.textures->DeleteTexture(texture_);
    if (mesh_ && game.scene) game.scene->DestroyMesh(mesh_);
}

void PracticeTargets::RaiseDummy(int target, int facing, float x, float y, float speed) {
    // active is never cleared, so a repeated call can't restart the swing or replay its sound.
    if (!ValidTarget(target) || targets_[target].active) return;
    PracticeTarget& t = targets_[target];
    t.x = x;
    t.z = 25.01f;
    // Stored with the lift, which DrawDummies takes off again: on ground at 2, y is 3.53 and the
    // picture is placed at 2.
    t.y = (y == 0 ? TerrainHeight(x, t.z) : y) + kLift;
    t.active = true;
    t.facing = facing;
    t.down = false;
    t.raising = true;
    t.speed = speed;
    PlaySound("dummyup");
}

void PracticeTargets::HitDummy(int target) {
    if (!ValidTarget(target)) return;
    PlaySound("metalhit");
    PlaySound("dummydown");
    PracticeTarget& t = targets_[target];
    t.raising = false;
    t.falling = true;
    t.down = true;
    // Starting from the progress reached avoids a jump: a dummy hit at raise 0.6 swings back from
    // there and is flat after 0.6 s.
    t.fall = t.raise;
}

void PracticeTargets::UpdateDummies() {
    for (int k = 1; k <= kSlots; ++k) {
        PracticeTarget& t = targets_[k];
        if (!t.active) continue;
        if (t.raising) t.raise += game.stepMs / 1000 * t.speed;
        if (t.falling) t.fall -= game.stepMs / 1000;
        if (t.raise >= 1) {
            t.raising = false;
            t.raise = 1;
        }
        if (t.fall <= 0) {
            t.falling = false;
            t.fall = 0;
        }
    }
}

void PracticeTargets::DrawDummies() {
    if (!mesh_ || !engine::TextureLoaded(texture_)) return;
    for (int k = 1; k <= kSlots; ++k) {
        const PracticeTarget& t = targets_[k];
        mesh_->SetPosition(t.x, t.y - kLift, t.z);
        if (!t.active) continue;
        // Standing it swings up with its raise; knocked down it swings back flat as it fades.
        const float progress = t.down ? t.fall : t.raise;
        // At half progress both ways tilt 45 degrees, but a rising dummy has alpha 0.75 and a
        // falling one 0.5, reaching 0 when flat.
        const float alpha = t.down ? t.fall : 0.5f + t.raise / 2;
        mesh_->SetColor(engine::RGBA(1, 1, 1, alpha));
        if (t.facing != 1)
            mesh_->SetRotation(90 * (1 - progress), 0, 0);
        else
            mesh_->SetRotation(-90 * (1 - progress), 180, 0);
        mesh_->Render();
    }
}

// A raised slot counts as just one of standing, rising or down; it stands only once UpdateDummies
// has brought raise to 1.
int PracticeTargets::StandingCount() const {
    int n = 0;
    for (int k = 1; k <= kSlots; ++k)
        n += targets_[k].active && !targets_[k].down && !targets_[k].raising ? 1 : 0;
    return n;
}

int PracticeTargets::RisingCount() const {
    int n = 0;
    for (int k = 1; k <= kSlots; ++k)
        n += targets_[k].active && !targets_[k].down && targets_[k].raising ? 1 : 0;
    return n;
}

int PracticeTargets::DownCount() const {
    int n = 0;
    for (int k = 1; k <= kSlots; ++k)
        n += targets_[k].down ? 1 : 0;
    return n;
}
