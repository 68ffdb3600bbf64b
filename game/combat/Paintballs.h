#pragma once
// Every paintball in flight and every paint splat left on the level. Balls fly straight in the level's
// plane (no gravity, no time limit) until they hit something or leave the camera's window; fixed slots
// numbered from 1, one billboard for balls and marks alike.
#include "game/combat/Fire.h"

#include <cstdint>

namespace engine {
class Mesh;
}

struct Ball {
    static constexpr int kSamples = 5;
    float sampleX[kSamples + 1] = {}; // 1..5: the test points of the stretch covered up to last frame
    float sampleY[kSamples + 1] = {};
    float startX = 0, startY = 0; // the muzzle point
    float angle = 0;              // degrees in the level plane, 0 = +x, 90 = up
    bool used = false;
    float speed = 0;    // the ball advances speed * 0.03 units per ms of game time
    float dist = 0;     // from the muzzle point
    float prevDist = 0; // dist one frame earlier
    uint32_t colour = 0;
    bool onScreen = false;
    int owner = 0; // 0 the player, 1 a bot
};

// A mark whose x or y is exactly 0 is empty.
struct SplatMark {
    float x = 0, y = 0;
    float angle = 0;
    uint32_t colour = 0;
    uint8_t texture = 0; // 0 or 1
};

class Paintballs {
  public:
    static constexpr int kSlots = 100;
    static constexpr int kMarks = 100;
    static constexpr float kWindow = 12.8f; // half-width of the camera window balls and boxes live in

    // Loads the ball and mark images and makes the billboard when the engine objects exist.
    Paintballs();
    ~Paintballs();
    Paintballs(const Paintballs&) = delete;
    Paintballs& operator=(const Paintballs&) = delete;

    // Smoke at the muzzle and a ball in the lowest free slot; with all slots taken the ball is lost.
    void Fire(const Shot& shot);
    // Moves every ball and tests the stretch it covered: boxes, ground, bots, targets, the player.
    void UpdateBullets();
    void DrawBullets();
    // Impact sound and smoke, and a mark that overwrites the oldest once all are written.
    void AddSplat(uint32_t colour, float angle, float y, float x);

    const Ball& Slot(int slot) const { return balls_[slot]; }
    Ball& Slot(int slot) { return balls_[slot]; }
    const SplatMark& Mark(int mark) const { return marks_[mark]; }
    int LastMark() const { return lastMark_; }
    int InFlight() const;
    int MarkCount() const;

  private:
    void HitBoxBetweenGunAndMuzzle(Ball& ball, const Shot& shot);
    bool HitBox(Ball& ball);
    bool HitGround(Ball& ball);
    // The bot step (between the ground and the practice targets); defined where the bots live.
    bool HitBot(Ball& ball);
    bool HitTarget(Ball& ball);
    bool HitPlayer(Ball& ball);

    int lastMark_ = 0;
    engine::Mesh* mesh_ = nullptr;
    Ball balls_[kSlots + 1];
    SplatMark marks_[kMarks + 1];
    // Texture indexes resolved once; 0 for an image that did not load, which is then not drawn.
    int ballTexture_ = 0;
    int markTextures_[2] = {};
    int loadedTextures_[3] = {};
};

// A packed colour with its alpha lowered by amount (0..255), stopping at fully transparent instead of
// borrowing from the colour channels.
uint32_t LowerAlpha(uint32_t colour, uint32_t amount);

// The newest sample point of ball slot (1..100) when it is a player's ball in flight; the bots dodge it.
bool PlayerBallNewestPoint(int slot, float& x, float& y);
