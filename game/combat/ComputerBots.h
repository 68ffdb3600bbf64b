#pragma once
// The computer soldiers of the running level: fixed slots numbered from 1 (slot i is also row i of the
// timer and animation tables), placed from cpu.zqi (and cpu2.zqi for the capture-the-flag second wave),
// thinking once per frame, moving through the soldier-body core, drawn as four shared billboards.
#include "game/player/Animation.h"
#include "game/player/SoldierBody.h"
#include "game/player/SoldierIntent.h"
#include "game/world/LevelFolder.h"

#include <cstdint>

namespace engine {
class Mesh;
}

// Hit-box width and the scale of the collision margin and the feet.
constexpr float kBotSize = 3;
constexpr int kBotTypes = 5;
// Animation frame numbers the body pictures are resolved for (walk 0..7, jump 20, duck 30).
constexpr int kBotFrameNumbers = 32;
constexpr int kBotSmokeFrames = 16;

struct Bot : SoldierBody {
    bool active = false;      // alive in this slot
    bool dying = false;       // killed; the death animation runs on the "kill" timer
    int32_t playerSide = 0;   // 0 the player is to the right, 1 to the left
    float playerDx = 0;       // player x - bot x, as of the last thinking step
    float playerDistance = 0; // plane distance to the player
    bool onScreen = false;    // within 12.8 of the camera's x
    float targetAngle = 0;    // aim towards the player's chest, degrees above the horizontal
    float angle = 0;          // aim now, turning towards targetAngle
    int32_t type = 0;         // 1..5
    float targetSpeed = 0;    // speed of the current walking burst
    int32_t headStyle = 0, armsStyle = 0, torsoStyle = 0, legsStyle = 0;
    SoldierIntent intent; // what its thinking decided; the duck stays until it decides again
    float walkMode = 0;   // 0 stands until the player comes near
    int32_t health = 0;   // paintball hits still needed
    float turnSpeed = 0;
    bool canDuck = false;
    float fireIntervalS = 0;
    int32_t notice = 0; // thinks only while notice > |playerDx|
    float ballSpeed = 0;
    int32_t drop = 0; // pickup kind dropped on death; 0 a random drop
    float deathX = 0, deathY = 0;
};

// What one type is made of.
struct BotType {
    int32_t health;
    float walkMode;
    float turnSpeed;
    float fireIntervalS;
    float ballSpeed;
    int32_t headStyle, armsStyle, torsoStyle;
};

// Types 1..5 by type number; row 0 is unused.
extern const BotType kBotTypeTable[kBotTypes + 1];

// The pickup a killed bot leaves: its own drop kind, else by the draws r and s (each 0..2); 0 for none.
int BotDropKind(int type, int drop, int r, int s);

// Tells whether the player's ball in paintball slot `slot` (1..100) is in flight, and where its newest
// sample point is. The paintballs provide it; without one no bot sees a ball.
using PlayerBallProbe = bool (*)(int slot, float& x, float& y);

class Bots {
  public:
    static constexpr int kSlots = 100;
    static constexpr int kBallSlots = 100;

    // Makes the four shared body meshes and resolves the body and smoke pictures when the engine exists.
    Bots();
    ~Bots();
    Bots(const Bots&) = delete;
    Bots& operator=(const Bots&) = delete;

    // Places the sections of lvl/level<n>/cpu.zqi, or of cpu2.zqi for the second wave; nothing without
    // cpu.zqi. Bad values are logged: a type is clamped into 1..5, a bot at an unusable place is skipped.
    void LoadBots(const LevelFolder& level, bool secondWave);
    // Fills the lowest slot without a living bot (a dying one ends at once); false when all are taken.
    // y exactly 0 stands the bot on the terrain.
    bool AddBot(int dir, int type, int drop, int notice, int standStill, float y, float x);
    // Noticing, dodging, aiming, walking, contact damage and firing of every living bot.
    void ThinkBots();
    // Starts the death animation, gives the player bullet-time energy and drops a pickup.
    void KillBot(int i);
    // One paintball hit; kills the bot when its health runs out. True when it died of it.
    bool HitBot(int i);

    // Moves every living and dying bot and frees the slots whose death has ended (the update step).
    void MoveBots();
    void MoveBot(int i);
    // Poses and draws every living and dying bot (the painter's pass).
    void DrawBots();
    void PoseBot(int i);

    void SetBallProbe(PlayerBallProbe probe) { ballProbe_ = probe; }
    Bot& Slot(int i) { return bots_[i]; }
    const Bot& Slot(int i) const { return bots_[i]; }
    int LiveCount() const;
    int DyingCount() const;

  private:
    void Dodge(int i);
    void Turn(Bot& b);
    void FireAtPlayer(int i);
    void WalkDecision(int i);
    void RenderBody(const Bot& b, float alpha);
    void DrawDeathSmoke(int i);

    engine::Mesh* meshes_[kAnimChannels] = {}; // by BodyPart
    // Picture indexes by type, body part and animation frame number.
    int bodyTextures_[kBotTypes + 1][kAnimChannels][kBotFrameNumbers] = {};
    int smokeTextures_[kBotSmokeFrames] = {};
    PlayerBallProbe ballProbe_ = nullptr;
    Bot bots_[kSlots + 1];
};
