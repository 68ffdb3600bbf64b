/*
 * Flies the paintballs, finds what they strike and keeps the paint marks they leave. Fire takes a
 * free slot and tests the stretch between gun and muzzle for crates. UpdateBullets first lays
 * sample points along the path of every ball in flight, then runs the hit tests on those points,
 * and a hit frees the slot. Hits on boxes and ground go through AddSplat, which stores a mark in a
 * ring. DrawBullets draws balls and marks with one shared mesh.
 */
#include "game/combat/Paintballs.h"

#include "game/combat/ComputerBots.h"

#include "engine/Color.h"
#include "engine/Math.h"
#include "engine/Mesh.h"
#include "engine/Scene.h"
#include "engine/TextureFactory.h"
#include "game/GameState.h"
#include "game/combat/PracticeTargets.h"
#include "game/core/Random.h"
#include "game/messages/Say.h"
#include "game/player/SoldierBody.h"
#include "game/profiles/Score.h"
#include "game/sound/SoundSystem.h"
#include "game/world/LevelSession.h"
#include "game/world/ParticleSystem.h"
#include "gamedata/BaseTextures.h"

#include <string>
#include <string_view>

namespace {

constexpr float kBallDepth = 24.7f;
constexpr float kMarkDepth = 24.9f;
constexpr float kHalfWidth = kBotSize / 2; // targets are as wide as a bot

void PlaySound(std::string_view name) {
    if (game.sound) game.sound->Play(name);
}

void Emit(std::string_view effect, int count, float alpha, uint32_t colour, float life, float size, float x,
          float y) {
    EmitInLevel({.effect = effect,
                 .count = count,
                 .x = x,
                 .y = y,
                 .size = size,
                 .life = life,
                 .colour = colour,
                 .alpha = alpha});
}

uint32_t Grey() {
    return engine::RGBA(0.2f, 0.2f, 0.2f, 1);
}

// The first of the ball's samples for which inside(x, y) holds, or 0.
template <class Inside> int FirstSampleInside(const Ball& ball, Inside inside) {
    // Samples run from oldest to newest, so the first match is nearest to where the ball entered.
    // They are numbered from 1, which leaves 0 free to mean no hit.
    for (int j = 1; j <= Ball::kSamples; ++j)
        if (inside(ball.sampleX[j], ball.sampleY[j])) return j;
    return 0;
}

bool InCameraWindow(float x) {
    return game.camera.x - Paintballs::kWindow < x && x < game.camera.x + Paintballs::kWindow;
}

} // namespace

// Takes amount off the top byte and stops at 0, leaving the other three bytes alone. Alpha 0x80
// less 0x4C gives 0x34; alpha 0x20 gives 0 instead of wrapping round.
uint32_t LowerAlpha(uint32_t colour, uint32_t amount) {
    const uint32_t alpha = colour >> 24;
    return (colour & 0x00FFFFFFu) | ((alpha > amount ? alpha - amount : 0) << 24);
}

// Without textures or a scene nothing is made; balls still fly and hit, and DrawBullets returns at
// its mesh check.
Paintballs::Paintballs() {
    if (!game.textures || !game.scene) return;
    if (game.levelTextures) game.levelTextures->SetHalfSize(game.display.reducedDetail);
    int i = 0;
    // The order of kBulletTextures is relied on below: entry 0 is the ball, entries 1 and 2 are
    // the marks.
    for (const gamedata::TextureFile& t : gamedata::kBulletTextures) {
        const int index =
            game.textures->LoadTexture(DataPath(t.path), std::string(t.key), -1, -1, t.colourKey);
        loadedTextures_[i++] = index;
        if (!engine::TextureLoaded(index)) LogLine(Say(MessageId::PaintballTextureMissing, {t.key}));
    }
    // A texture that did not load becomes 0, which DrawBullets takes as a sign to skip that
    // picture.
    const auto drawable = [](int index) { return engine::TextureLoaded(index) ? index : 0; };
    ballTexture_ = drawable(loadedTextures_[0]);
    markTextures_[0] = drawable(loadedTextures_[1]);
    markTextures_[1] = drawable(loadedTextures_[2]);
    mesh_ = game.scene->CreateBillboard(loadedTextures_[0], 0.15f, 0.15f);
    mesh_->SetBlendingMode(engine::MeshBlend::Alpha);
    mesh_->SetAlphaTest(true, 1, true);
}

Paintballs::~Paintballs() {
    if (game.textures)
        for (int index : loadedTextures_)
            game.textures->DeleteTexture(index);
    if (mesh_ && game.scene) game.scene->DestroyMesh(mesh_);
}

// Sound and smoke come first and happen even when all slots are taken; the ball itself is then
// dropped and not counted.
void Paintballs::Fire(const Shot& shot) {
    if (shot.playSound) PlaySound("shoot");
    // The angle is in degrees. A shot from (10, 5) at angle 0 with muzzle 2.5 starts its ball at
    // (12.5, 5.1).
    const float x = shot.x + engine::Cos(shot.angle) * shot.muzzle;
    const float y = shot.y + engine::Sin(shot.angle) * shot.muzzle + 0.1f;
    Emit("smoke", 5, 0.5f, Grey(), 2.0f, 1.0f, x, y);
    for (int i = 1; i <= kSlots; ++i) {
        Ball& b = balls_[i];
        if (b.used) continue;
        // Resets whatever the slot's last ball left behind, its travelled distance included.
        b = Ball{};
        b.startX = x;
        b.startY = y;
        b.used = true;
        b.angle = shot.angle;
        b.speed = shot.speed;
        b.owner = shot.owner;
        b.colour = shot.colour;
        // Only the player's shots are counted here, to match shotsHit, which also counts just the
        // player's balls.
        if (shot.owner == 0) ++game.runStats.shotsFired;
        HitBoxBetweenGunAndMuzzle(b, shot);
        return;
    }
}

// The ball appears a gun's length ahead of the gun point; a crate within that reach takes the ball at once,
// or a soldier pressed against it would shoot through.
void Paintballs::HitBoxBetweenGunAndMuzzle(Ball& b, const Shot& shot) {
    const float gunX = shot.x, gunY = shot.y + 0.1f;
    // Fills the sample points with the line from gun to muzzle, so that HitBox can be used
    // unchanged. The last sample falls on the ball's start.
    for (int j = 1; j <= Ball::kSamples; ++j) {
        const float t = static_cast<float>(j) / Ball::kSamples;
        b.sampleX[j] = gunX + (b.startX - gunX) * t;
        b.sampleY[j] = gunY + (b.startY - gunY) * t;
    }
    // The result can be ignored, as HitBox itself frees the slot and leaves the splat.
    HitBox(b);
}

void Paintballs::UpdateBullets() {
    for (int i = 1; i <= kSlots; ++i) {
        Ball& b = balls_[i];
        if (!b.used) continue;
        // The stretch added by the previous update. It is divided into even samples so that a fast
        // ball cannot jump over a thin box between two steps.
        const float d = b.dist - b.prevDist;
        const float cs = engine::Cos(b.angle), sn = engine::Sin(b.angle);
        for (int j = 1; j <= Ball::kSamples; ++j) {
            const float r = b.prevDist + d / Ball::kSamples * static_cast<float>(j);
            b.sampleX[j] = b.startX + r * cs;
            b.sampleY[j] = b.startY + r * sn;
            Emit("bulletsmoke", 1, 0.5f, b.colour, 0.15f, 0.4f + EffectRandomFloat() / 2, b.sampleX[j],
                 b.sampleY[j]);
        }
        // Done after sampling, so the distance added now is tested in the next update. At speed
        // 0.4 and a 16 ms step that is 0.192 units.
        b.prevDist = b.dist;
        b.dist += b.speed * game.stepMs * 0.03f;
    }
    for (int i = 1; i <= kSlots; ++i) {
        Ball& b = balls_[i];
        if (!b.used) continue;
        // The first test that succeeds takes the ball, so cover goes before bodies: a ball
        // touching both a crate and a bot in one step is stopped by the crate. Each test frees the
        // slot itself.
        if (HitBox(b) || HitGround(b) || HitBot(b) || HitTarget(b) || HitPlayer(b)) continue;
        // A NaN sample fails both comparisons, so a ball gone wrong leaves here too.
        b.onScreen = InCameraWindow(b.sampleX[Ball::kSamples]);
        if (!b.onScreen) b.used = false;
    }
}

bool Paintballs::HitBox(Ball& b) {
    const LevelTables& tables = game.levelTables;
    for (int k = 1; k <= tables.boxCount; ++k) {
        const CollisionBox& box = tables.Box(k);
        // Balls pass through platforms, and boxes whose x lies outside the camera window are not
        // tested.
        if (!InCameraWindow(box.x) || box.platform != 0) continue;
        const int j = FirstSampleInside(b, [&box](float x, float y) {
            return box.x - box.leftReach + 0.1f < x && x < box.x + box.rightReach - 0.1f && box.y < y &&
                   y < box.y + box.height - box.topInset;
        });
        if (j == 0) continue;
        b.used = false;
        AddSplat(b.colour, b.angle, b.sampleY[j], b.sampleX[j]);
        static constexpr const char* kMaterialSounds[] = {nullptr, "woodhit", "metalhit", "rubberhit"};
        // Entry 0 of the table is null and is kept out by the range check. Other materials are
        // heard only through the splat.
        if (box.material >= 1 && box.material <= 3) PlaySound(kMaterialSounds[box.material]);
        return true;
    }
    return false;
}

// The ball counts as landed from 0.1 above the terrain, with its mark placed at the first sample
// that low.
bool Paintballs::HitGround(Ball& b) {
    const int j = FirstSampleInside(b, [](float x, float y) { return TerrainHeight(x, 25.0f) + 0.1f > y; });
    if (j == 0) return false;
    b.used = false;
    PlaySound("fs2_0");
    AddSplat(b.colour, 90, b.sampleY[j], b.sampleX[j]);
    return true;
}

bool Paintballs::HitBot(Ball& b) {
    // A bot's own ball passes through bots.
    if (b.owner == 1 || !game.session || !game.session->bots) return false;
    Bots& bots = *game.session->bots;
    for (int k = 1; k <= Bots::kSlots; ++k) {
        const Bot& bot = bots.Slot(k);
        // Dying bots are no longer active, so balls fly through them.
        if (!bot.active || !bot.onScreen) continue;
        // The box is narrower than the body: 1.5 - 1 leaves 0.5 to each side, so a bot at x = 10
        // is hit between 9.5 and 10.5, from its feet to its top.
        const int j = FirstSampleInside(b, [&bot](float x, float y) {
            return bot.x - kHalfWidth + 1 < x && x < bot.x + kHalfWidth - 1 && bot.y - bot.feet < y &&
                   y < bot.y + bot.top;
        });
        if (j == 0) continue;
        b.used = false;
        ++game.runStats.shotsHit; // bots' balls never reach here
        PlaySound("splat");
        int32_t& score = game.profiles[game.currentProfile].score;
        // Every hit earns the 10 points, whether or not it kills.
        score = AddScore(score, 10);
        Emit("p10", 1, 1.0f, engine::RGBA(1, 1, 1, 1), 2.0f, 2.0f, b.sampleX[j], b.sampleY[j]);
        bots.HitBot(k);
        Emit("smokeheavy", 5, 1.0f, b.colour, 1.0f, 1.5f, b.sampleX[j], b.sampleY[j]);
        return true;
    }
    return false;
}

// Has the shape of PlayerBallProbe, through which bots see balls to dodge. On false, x and y are
// left untouched.
bool PlayerBallNewestPoint(int slot, float& x, float& y) {
    if (!game.session || !game.session->paintballs || slot < 1 || slot > Paintballs::kSlots) return false;
    const Ball& b = game.session->paintballs->Slot(slot);
    if (!b.used || b.owner != 0) return false;
    x = b.sampleX[Ball::kSamples];
    y = b.sampleY[Ball::kSamples];
    return true;
}

bool Paintballs::HitTarget(Ball& b) {
    if (game.currentLevel != 0 || !game.session || !game.session->practiceTargets) return false;
    PracticeTargets& targets = *game.session->practiceTargets;
    for (int k = 1; k <= PracticeTargets::kSlots; ++k) {
        const PracticeTarget& t = targets.Slot(k);
        // A target that is down or still rising lets the ball through.
        if (!t.active || t.down || t.raising) continue;
        // Half a unit wide, 0.25 to each side of the target. There is no lower limit, so anything
        // below its top counts.
        const int j = FirstSampleInside(b, [&t](float x, float y) {
            return t.x - kHalfWidth + 1.25f < x && x < t.x + kHalfWidth - 1.25f && y < t.y + t.height;
        });
        if (j == 0) continue;
        b.used = false;
        if (b.owner == 0) ++game.runStats.shotsHit;
        targets.HitDummy(k);
        PlaySound("splat");
        Emit("smokeheavy", 5, 1.0f, b.colour, 3.0f, 1.5f, b.sampleX[j], b.sampleY[j]);
        return true;
    }
    return false;
}

// Tests a box one unit wide from the player's feet to the top. It sets a flag rather than
// counting, so several hits before the flag is cleared are one.
bool Paintballs::HitPlayer(Ball& b) {
    const int j = FirstSampleInside(b, [](float x, float y) {
        const Player& p = game.player;
        return p.x - 0.5f < x && x < p.x + 0.5f && p.y - p.feet < y && y < p.y + p.top;
    });
    if (j == 0) return false;
    b.used = false;
    game.player.hit = true;
    Emit("smokeheavy", 5, 1.0f, b.colour, 3.0f, 1.5f, b.sampleX[j], b.sampleY[j]);
    return true;
}

void Paintballs::AddSplat(uint32_t colour, float angle, float y, float x) {
    PlaySound("splat");
    Emit("smoke", 3, 0.5f, Grey(), 1.0f, 1.0f, x, y);
    Emit("smokeheavy", 5, 1.0f, colour, 3.0f, 1.5f, x, y);
    // The marks form a ring numbered from 1: past kMarks the next splat overwrites the oldest.
    if (++lastMark_ > kMarks) lastMark_ = 1;
    SplatMark& m = marks_[lastMark_];
    m.x = x;
    m.y = y;
    m.colour = colour;
    m.texture = static_cast<uint8_t>(EffectRandomInt(2));
    // A random turn keeps marks made at the same angle from looking alike.
    m.angle = static_cast<float>(EffectRandomInt(360)) + angle;
}

// The mesh is shared, so texture and scale are set before each group, and colour, rotation and
// position for each item. Missing ball art does not stop the marks from being drawn.
void Paintballs::DrawBullets() {
    if (!mesh_) return;
    if (ballTexture_ != 0) {
        mesh_->SetTexture(ballTexture_);
        mesh_->SetScale(1.7f, 1.2f, 1.0f);
        for (int i = 1; i <= kSlots; ++i) {
            const Ball& b = balls_[i];
            if (!b.used) continue;
            mesh_->SetColor(b.colour);
            mesh_->SetRotation(0, 0, b.angle);
            mesh_->SetPosition(b.sampleX[Ball::kSamples], b.sampleY[Ball::kSamples], kBallDepth);
            mesh_->Render();
        }
    }
    mesh_->SetScale(1.5f, 2.0f, 1.0f);
    // The alpha the marks lose against the paint of a flying ball.
    static const uint32_t kMarkFade = engine::RGBA(0, 0, 0, 0.3f) >> 24;
    for (int i = 1; i <= kMarks; ++i) {
        const SplatMark& m = marks_[i];
        // A coordinate of exactly 0 marks an unused entry; MarkCount applies the same rule.
        if (m.x == 0 || m.y == 0) continue;
        const int texture = markTextures_[m.texture & 1];
        if (texture == 0) continue;
        mesh_->SetTexture(texture);
        mesh_->SetRotation(0, 0, m.angle);
        mesh_->SetColor(LowerAlpha(m.colour, kMarkFade));
        // A small depth step per entry keeps overlapping marks off one plane: mark 20 lies at
        // 24.89.
        mesh_->SetPosition(m.x, m.y, kMarkDepth - static_cast<float>(i) / 2000.0f);
        mesh_->Render();
    }
}

int Paintballs::InFlight() const {
    int n = 0;
    for (int i = 1; i <= kSlots; ++i)
        n += balls_[i].used ? 1 : 0;
    return n;
}

int Paintballs::MarkCount() const {
    int n = 0;
    for (int i = 1; i <= kMarks; ++i)
        n += marks_[i].x != 0 && marks_[i].y != 0 ? 1 : 0;
    return n;
}
