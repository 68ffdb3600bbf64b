/*
 * Places the bots, makes their decisions and ends their lives. LoadBots reads level files and
 * passes usable sections to AddBot, which fills a free slot. ThinkBots then updates each on-screen
 * bot that notices the player: dodge, aim, walk, fire. Its decisions are left in the bot's intent,
 * which MoveBots later hands to the soldier step. HitBot counts down health and calls KillBot,
 * after which the slot is dying until its "kill" timer ends.
 */
#include "game/combat/ComputerBots.h"

#include "engine/Color.h"
#include "engine/MaterialFactory.h"
#include "engine/Math.h"
#include "engine/Mesh.h"
#include "engine/Scene.h"
#include "engine/TextureFactory.h"
#include "game/GameState.h"
#include "game/combat/Fire.h"
#include "game/core/Random.h"
#include "game/messages/Say.h"
#include "game/player/Pickups.h"
#include "game/player/PlayerInput.h"
#include "game/player/Timers.h"
#include "game/sound/SoundSystem.h"
#include "game/world/LevelSession.h"
#include "platform/IniFile.h"

#include <cmath>
#include <filesystem>
#include <string>

// Columns follow the fields of BotType. From type 1 to type 5 the health rises from 1 hit to 5 and
// the time between shots falls from 2 s to 0.5 s.
const BotType kBotTypeTable[kBotTypes + 1] = {
    {0, 0, 0, 0, 0, 0, 0, 0},
    {1, 1.0f, 0.5f, 2.0f, 0.2f, 6, 4, 4},
    {2, 2.0f, 2.0f, 1.5f, 0.25f, 7, 5, 5},
    {3, 2.0f, 2.0f, 1.0f, 0.3f, 8, 6, 6},
    {4, 2.0f, 3.0f, 0.75f, 0.35f, 9, 7, 7},
    {5, 2.0f, 3.5f, 0.5f, 0.4f, 10, 8, 8},
};

namespace {

// The order must match BodyPart and the array in StyleOf, as one index is used for all three.
constexpr const char* kPartNames[kAnimChannels] = {"head", "arms", "torso", "legs"};

// Legs have style 0 for every type; type 1 gives 6 for the head and 4 for the arms.
int StyleOf(int type, int part) {
    const BotType& t = kBotTypeTable[type];
    const int styles[kAnimChannels] = {t.headStyle, t.armsStyle, t.torsoStyle, 0};
    return styles[part];
}

// A coordinate read from a bot file; false when it is there but not a usable number.
bool ReadPlace(const platform::IniFile& ini, const char* section, const char* key, float& out) {
    // A missing key and an empty value both read as 0 and succeed, which for y makes AddBot stand
    // the bot on the terrain.
    const std::string raw = ini.ReadString(section, key, "");
    out = 0;
    if (raw.empty()) return true;
    const auto value = platform::ParseIniFloat(raw);
    if (!value || !IsLevelNumber(*value)) return false;
    out = *value;
    return true;
}

float ChestHeight(const SoldierBody& body) {
    return body.y + body.top / 2;
}

} // namespace

// A type 3 bot with r = 2 leaves nothing; a type 5 bot with r = 2 and s = 1 leaves kind 3. The
// draw s matters only for types 4 and up with r not 0.
int BotDropKind(int type, int drop, int r, int s) {
    if (drop != 0) return drop;
    if (r == 0) return 1;
    if (type < 4) return 0;
    if (s == 0) return 1;
    if (s == 1) return 3;
    return 0;
}

// Looks up the pictures once, so that posing a bot is a table read. Without a scene the mesh
// pointers stay null, and the drawing methods return early.
Bots::Bots() {
    for (int i = 0; i <= kSlots; ++i) {
        Bot& b = bots_[i];
        b.feet = kBotSize * gamedata::soldier::kFeetPerSize;
        b.vSpeed = 0;
        b.who = i;
    }
    // Keys are part name, style and frame: the head of type 5 at frame 20 is "head10_20".
    for (int type = 1; type <= kBotTypes; ++type)
        for (int part = 0; part < kAnimChannels; ++part)
            for (int frame = 0; frame < kBotFrameNumbers; ++frame)
                bodyTextures_[type][part][frame] =
                    engine::FindTexture(std::string(kPartNames[part]) + std::to_string(StyleOf(type, part)) +
                                        "_" + std::to_string(frame));
    for (int n = 0; n < kBotSmokeFrames; ++n)
        smokeTextures_[n] = engine::FindTexture("smoke" + std::to_string(n));
    if (!game.scene) return;
    for (int part = 0; part < kAnimChannels; ++part) {
        engine::Mesh* m = game.scene->CreateBillboard(0, kBotSize, kBotSize);
        m->SetBlendingMode(engine::MeshBlend::Alpha);
        m->SetAlphaTest(true, 1, true);
        m->SetMaterial(engine::FindMaterial("soldiermat"));
        m->SetMeshSize(kBotSize / 2 * gamedata::soldier::kPivotPixels / 256, 0);
        meshes_[part] = m;
    }
}

Bots::~Bots() {
    if (!game.scene) return;
    for (engine::Mesh* m : meshes_)
        if (m) game.scene->DestroyMesh(m);
}

// The second wave also needs cpu.zqi to exist, although its bots are read from cpu2.zqi alone.
void Bots::LoadBots(const LevelFolder& level, bool secondWave) {
    const std::string first = level.File("cpu.zqi");
    std::error_code ec;
    // With an error code, a failed check yields false instead of throwing, and the level gets no
    // bots.
    if (!std::filesystem::exists(first, ec)) return;
    const std::string path = secondWave ? level.File("cpu2.zqi") : first;
    if (!std::filesystem::exists(path, ec)) return;
    const platform::IniFile ini(path);
    for (int n = 1; n <= kSlots; ++n) {
        const std::string section = std::to_string(n);
        const char* s = section.c_str();
        // Gaps in the numbering are allowed. The section number is not the slot: sections 1 and 3
        // loaded into empty slots become bots 1 and 2.
        if (!ini.HasSection(s)) continue;
        float x = 0, y = 0;
        if (!ReadPlace(ini, s, "x", x) || !ReadPlace(ini, s, "y", y)) {
            LogLine(Say(MessageId::BotWithoutPosition, {path, section}));
            continue;
        }
        int type = ini.ReadInteger(s, "t", 1);
        if (type < 1 || type > kBotTypes) {
            // Logged before the clamp so that the message shows the value from the file: 9 is
            // reported together with the 5 that replaces it.
            LogLine(Say(MessageId::BotTypeClamped,
                        {path, section, std::to_string(type), std::to_string(type < 1 ? 1 : kBotTypes)}));
            type = type < 1 ? 1 : kBotTypes;
        }
        // Any value but 0 becomes 1, the direction facing left.
        const int dir = ini.ReadInteger(s, "d", 1) == 0 ? 0 : 1;
        if (!AddBot(dir, type, ini.ReadInteger(s, "g", 0), ini.ReadInteger(s, "v", 100),
                    ini.ReadInteger(s, "p", 0), y, x))
            LogLine(Say(MessageId::BotWithoutSlot, {path, section}));
    }
}

bool Bots::AddBot(int dir, int type, int drop, int notice, int standStill, float y, float x) {
    for (int i = 1; i <= kSlots; ++i) {
        Bot& b = bots_[i];
        if (b.active) continue;
        b.x = b.oldX = x;
        // Each slot gets its own depth, 24.928 for slot 1 down to 24.73 for slot 100, so
        // overlapping bots do not share a plane. It must be set before the terrain height is asked
        // for at that depth.
        b.z = 24.93f - static_cast<float>(i) / 500;
        b.y = y == 0 ? TerrainHeight(x, b.z) + b.feet : y;
        b.oldY = b.y; // a first push out of a box must not send it to where the slot's last bot stood
        b.active = true;
        b.dying = false;
        b.dir = dir;
        b.jumpTopY = 100;
        b.type = type;
        b.notice = notice;
        b.drop = drop;
        b.angle = b.targetAngle = 0;
        b.deathX = b.deathY = 0;
        // Row 0 of the animation table serves as the template for a fresh bot.
        game.animations[i] = game.animations[0];
        SetAnim(i, "walk");
        if (type >= 1 && type <= kBotTypes) {
            const BotType& t = kBotTypeTable[type];
            b.health = t.health;
            b.walkMode = t.walkMode;
            b.turnSpeed = t.turnSpeed;
            b.fireIntervalS = t.fireIntervalS;
            b.ballSpeed = t.ballSpeed;
            b.headStyle = t.headStyle;
            b.armsStyle = t.armsStyle;
            b.torsoStyle = t.torsoStyle;
            b.legsStyle = 0;
            b.canDuck = true;
        }
        // Must follow the table values, or the type's walkMode would overwrite it. ThinkBots sets
        // it back to 1 when the player comes within 4.
        if (standStill == 1) b.walkMode = 0;
        return true;
    }
    return false;
}

// The order matters: the crouch is settled before Dodge may start a new one, the aim is computed
// before Turn follows it, and firing comes last because it uses the turned angle and the new duck
// decision.
void Bots::ThinkBots() {
    const Player& player = game.player;
    for (int i = 1; i <= kSlots; ++i) {
        Bot& b = bots_[i];
        if (!b.active) continue;
        // A walking burst is decided afresh each frame; the duck holds until the bot decides otherwise.
        b.intent.paced = false;
        b.intent.walk = 0;
        b.onScreen = game.camera.x - 12.8f < b.x && b.x < game.camera.x + 12.8f;
        if (!b.onScreen) continue;
        if (!(static_cast<float>(b.notice) > std::abs(b.playerDx)) || player.botsFrozen) continue;
        // A falling bot cannot stay ducked; after a dodge it stands up for a moment before the next.
        if (b.vSpeed < 0) {
            StartTimer(i, "bulletduck", 0);
            b.intent.duck = false;
        }
        // The "bulletduck" timer serves both as the length of the crouch and as a pause between
        // dodges; Dodge does nothing while it runs.
        if (GetTimer(i, "bulletduck").time == 0 && b.intent.duck) {
            b.intent.duck = false;
            StartTimer(i, "bulletduck", 0.15f);
        }
        b.playerDx = player.x - b.x;
        b.playerDistance = engine::Distance2D(player.x, player.y, b.x, b.y);
        b.playerSide = b.playerDx > 0 ? 0 : 1;
        if (b.canDuck && std::abs(b.playerDx) > 4.0f) Dodge(i);
        // Having noticed the player once, the bot gets a range of 100 whatever its file said.
        b.notice = 100;
        b.dir = b.playerSide;
        const float cb = ChestHeight(b), cp = ChestHeight(player);
        // The left-facing case mirrors x, so the angle means degrees above the horizontal on
        // either side. A player 3 to the left and 3 higher gives ATan2(-3, 3) = -45, negated to
        // 45.
        b.targetAngle = b.dir == 1 ? -engine::RadToDeg(engine::ATan2(cb - cp, b.x - player.x))
                                   : engine::RadToDeg(engine::ATan2(cp - cb, player.x - b.x));
        Turn(b);
        // This lasts: a bot placed to stand still keeps walking once the player has come this
        // close.
        if (std::abs(b.playerDx) < 4.0f) b.walkMode = 1.0f;
        // Touching a bot sets the same flag as being struck by a ball.
        if (std::abs(b.playerDistance) < 2.5f) game.player.hit = true;
        if (b.walkMode > 0) WalkDecision(i);
        FireAtPlayer(i);
    }
}

// Looks for a player's ball whose newest point is within 2 units, and rolls once for whether to
// duck.
void Bots::Dodge(int i) {
    Bot& b = bots_[i];
    if (!ballProbe_) return;
    // The table entry itself, so a decision made in this scan ends it.
    const Timer& duckTimer = GetTimer(i, "bulletduck");
    for (int j = 1; j <= kBallSlots; ++j) {
        if (duckTimer.time > 0) return;
        float bx = 0, by = 0;
        if (!ballProbe_(j, bx, by)) continue;
        const float dx = bx - b.x, dy = by - b.y;
        // Compares squares, so no root is needed: an offset of (1.5, 1) gives 3.25, below 4, and
        // counts as near.
        if (!(dx * dx + dy * dy < 2.0f * 2.0f)) continue;
        // A better soldier dodges more often: type t ducks with chance t/6.
        if (RandomInt(6) + 1 <= b.type) {
            b.intent.duck = true;
            StartTimer(i, "bulletduck", 1.5f);
        } else {
            // A failed roll also starts the timer. Without it the bot would roll again on the next
            // frame and duck from almost any ball that stayed near.
            StartTimer(i, "bulletduck", 1.0f);
        }
    }
}

// Compares whole degrees, so the gun rests once both round to the same value. With a 16 ms step
// and turnSpeed 3 it turns 0.96 degrees a call.
void Bots::Turn(Bot& b) {
    const float target = std::nearbyint(b.targetAngle);
    if (target != std::nearbyint(b.angle)) {
        const float turn = 0.02f * game.stepMs * b.turnSpeed;
        if (std::nearbyint(b.angle) < target) b.angle += turn;
        if (std::nearbyint(b.angle) > target) b.angle -= turn;
    }
}

// A burst starts by a 1 in 30 draw per thinking frame, if none is running. Its speed is a whole
// number from -3 to 3, so a bot may walk either way or stand for the whole burst.
void Bots::WalkDecision(int i) {
    Bot& b = bots_[i];
    if (RandomInt(30) == 1 && GetTimer(i, "walk").time == 0) {
        StartTimer(i, "walk", 0.2f + RandomFloat());
        b.targetSpeed = static_cast<float>(RandomInt(7) - 3);
    }
    if (GetTimer(i, "walk").time > 0) {
        b.intent.paced = true;
        // The intent takes a fraction of the top speed, not the speed itself.
        b.intent.walk = b.targetSpeed / gamedata::soldier::kTopSpeed;
    }
}

void Bots::FireAtPlayer(int i) {
    Bot& b = bots_[i];
    const float err = std::abs(b.targetAngle - b.angle);
    // Worse shots are allowed to aim less exactly: type 1 fires within 28 degrees of its target
    // angle, type 5 within 20.
    if (GetTimer(i, "shoot").time != 0 || !(30.0f - 2.0f * static_cast<float>(b.type) > err) || b.intent.duck)
        return;
    // A quarter of the ready shots are held back, so the rhythm is not mechanical.
    if (RandomInt(4) > 0)
        Fire(Shot{.x = b.x,
                  .y = b.y - 0.02f,
                  .angle = WrapAngle(b.dir == 1 ? 180 - b.angle : b.angle),
                  .speed = b.ballSpeed,
                  .muzzle = 2.5f,
                  .colour = engine::RGBA(1, 1, 0, 1),
                  .owner = 1,
                  .playSound = true});
    // Restarted for a held-back shot too, which therefore costs a full interval.
    StartTimer(i, "shoot", b.fireIntervalS);
}

// Ignores a slot without a living bot, so a second call for the same death gives no extra energy
// or pickup.
void Bots::KillBot(int i) {
    if (i < 1 || i > kSlots || !bots_[i].active) return;
    Bot& b = bots_[i];
    if (game.sound) game.sound->Play("kill");
    b.active = false;
    b.dying = true;
    b.speed = 0;
    b.intent.paced = false;
    StartTimer(i, "kill", 1.0f);
    // The body slides on after this, so the smoke needs the place of death kept apart.
    b.deathX = b.x;
    b.deathY = b.y;
    game.player.bulletTimeEnergy += 0.5f;
    int kind = b.drop;
    if (kind == 0) {
        const int r = RandomInt(3);
        // The second draw is made only where BotDropKind would look at it.
        const int s = r != 0 && b.type >= 4 ? RandomInt(3) : 0;
        kind = BotDropKind(b.type, 0, r, s);
    }
    if (kind != 0 && game.session && game.session->pickups) game.session->pickups->AddGoodie(kind, b.x, b.y);
}

// False means either that the bot survived or that there was no living bot. Health 1 drops to 0
// and kills; type 5 survives four hits and dies of the fifth.
bool Bots::HitBot(int i) {
    if (i < 1 || i > kSlots || !bots_[i].active) return false;
    if (--bots_[i].health > 0) return false;
    KillBot(i);
    return true;
}

int Bots::LiveCount() const {
    int n = 0;
    for (int i = 1; i <= kSlots; ++i)
        n += bots_[i].active ? 1 : 0;
    return n;
}

// AddBot and KillBot set the two flags to opposite values, so no bot is counted both here and in
// LiveCount.
int Bots::DyingCount() const {
    int n = 0;
    for (int i = 1; i <= kSlots; ++i)
        n += bots_[i].dying ? 1 : 0;
    return n;
}
