#pragma once
// Flip-book animation of the soldiers' four body parts (head, arms, torso, legs) per character.
#include <string>

constexpr int kAnimCharacters = 101;
constexpr int kAnimSlots = 11;
constexpr int kAnimChannels = 4; // head, arms, torso, legs
constexpr int kAnimFrames = 110;

struct TAnimChannel {
    int frame = 0;
    int lastFrame = 0;
    int stepTime = 0; // ms of game time per entry
    int frames[kAnimFrames] = {};
    float countdown = 0;
};

struct TAnimSet {
    TAnimChannel anims[kAnimSlots][kAnimChannels];
    std::string animName;
    int animIndex = 0;
    float speed = 0;
    bool backward = false;
};

extern TAnimSet animTable[kAnimCharacters];

void InitAnimations();
int AnimIndex(const std::string& name);
void SetAnim(int who, const std::string& name);
void SetAnimSpeed(int who, float speed);
void AnimForward(int who);
void AnimBackward(int who);
void UpdateAnim(int who);
std::string GetAnimName(int who);
std::string AnimFrameHead(int who);
std::string AnimFrameArms(int who);
std::string AnimFrameTorso(int who);
std::string AnimFrameLegs(int who);
// Puts every row back to zero (start of run; tests).
void ResetAnimTable();
