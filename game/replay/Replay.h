#pragma once
// A recorded run of one level: how it started, what the player asked for in each played frame and how
// long each frame lasted, and where his soldier stood (the ghost walks that track). Replaying the asks
// with the same start and frame times plays the level again exactly.
#include "game/player/Timers.h"

#include <cstdint>
#include <string>
#include <vector>

// Recordings stop growing here: an hour at 60 frames a second.
constexpr int kMaxReplayFrames = 60 * 60 * 60;

struct ReplayTimerStart {
    float time = 0, elapsed = 0;
    bool active = false;
};

// What the level's play depends on besides the frames: it is set again before a watched level loads.
struct ReplayStart {
    int32_t level = 0;
    int32_t profile = 0;
    bool freeMode = false;
    uint32_t seed = 0;
    int32_t difficulty = 0;
    int32_t lives = 0;
    int32_t life = 0; // hit points carried into the level
    bool godMode = false, blinkDimmed = false, dead = false, inBuilding = false, invulnerable = false;
    float playerSize = 0;
    int32_t postProcessing = 0; // the camera follows differently with it
    ReplayTimerStart timers[kTimerSlots];
    // Hints carried over from the level before show at once (CarriedOver).
    struct HintFade {
        int8_t state = 0;
        float alpha = 0;
    } hintFades[101];
    bool tutorialCountdownArmed = false;
};

// One played frame: its length (the smoothed frame time the level ran with) and the player's intent.
struct ReplayFrame {
    float frameMs = 0;
    float walk = 0, aimX = 0, aimY = 0;
    uint8_t flags = 0; // ReplayFlag bits
};

enum ReplayFlag : uint8_t {
    kReplayIdle = 1,
    kReplayPaced = 2,
    kReplayHalt = 4,
    kReplayJump = 8,
    kReplayDuck = 16,
    kReplayFire = 32,
    kReplayBulletTime = 64,
};

// Where the soldier stood after a frame, as his body is drawn.
struct GhostPose {
    float x = 0, y = 0, angle = 0, speed = 0, vSpeed = 0;
    uint8_t dir = 0, duck = 0;
    uint8_t parts[4] = {}; // animation frame of each body part
};

struct ReplaySummary {
    bool finished = false; // the mission was won
    float playMs = 0;      // played time up to the win (or the whole run)
};

struct Replay {
    std::string version; // the game's version that recorded it
    ReplayStart start;
    ReplaySummary summary;
    std::vector<ReplayFrame> frames;
    std::vector<GhostPose> poses; // one per frame
};
