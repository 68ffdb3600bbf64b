#pragma once
// Flip-book animation of the soldiers' four body parts (head, arms, torso, legs) per character
// (0 = the player, 1..100 = bots). The table itself lives in the game state.
#include <string>

constexpr int kAnimCharacters = 101;
constexpr int kAnimSlots = 11;
constexpr int kAnimChannels = 4; // the body parts, in the order of BodyPart
constexpr int kAnimFrames = 110;

enum BodyPart { kHead = 0, kArms = 1, kTorso = 2, kLegs = 3 };

struct AnimationChannel {
    int frame = 0;
    int lastFrame = 0;
    int stepTime = 0; // ms of game time per entry
    int frames[kAnimFrames] = {};
    float countdown = 0;
};

struct AnimationSet {
    AnimationChannel anims[kAnimSlots][kAnimChannels];
    std::string animName;
    int animIndex = 0;
    float speed = 0;
    bool backward = false;
};

void InitAnimations();
int AnimIndex(const std::string& name);
void SetAnim(int who, const std::string& name);
void SetAnimSpeed(int who, float speed);
void AnimForward(int who);
void AnimBackward(int who);
void UpdateAnim(int who);
std::string GetAnimName(int who);
// The picture number the body part shows now (0 for an unknown character).
int AnimFrame(int who, BodyPart part);
