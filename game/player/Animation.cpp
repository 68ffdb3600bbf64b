#include "game/player/Animation.h"

#include "game/GameState.h"

TAnimSet animTable[kAnimCharacters];

namespace {

enum Channel { kHead = 0, kArms = 1, kTorso = 2, kLegs = 3 };

bool ValidWho(int who) {
    return who >= 0 && who < kAnimCharacters;
}

std::string FrameValue(int who, int channel) {
    if (!ValidWho(who)) return "0";
    const TAnimSet& set = animTable[who];
    const TAnimChannel& ch = set.anims[set.animIndex][channel];
    const int index = (ch.frame >= 0 && ch.frame < kAnimFrames) ? ch.frame : 0;
    return std::to_string(ch.frames[index]);
}

} // namespace

void InitAnimations() {
    TAnimSet& player = animTable[0];
    TAnimChannel& walkLegs = player.anims[1][kLegs];
    walkLegs.lastFrame = 7;
    walkLegs.stepTime = 115;
    for (int i = 0; i <= 7; ++i)
        walkLegs.frames[i] = i;
    player.anims[2][kLegs].frames[0] = 20;
    player.anims[3][kArms].frames[0] = 30;
    player.anims[3][kLegs].frames[0] = 30;
}

int AnimIndex(const std::string& name) {
    if (name == "walk") return 1;
    if (name == "jump") return 2;
    if (name == "duck") return 3;
    return 0;
}

void SetAnim(int who, const std::string& name) {
    if (!ValidWho(who)) return;
    TAnimSet& set = animTable[who];
    if (set.animName == name) return;
    set.animName = name;
    set.animIndex = AnimIndex(name);
    for (TAnimChannel& ch : set.anims[set.animIndex]) {
        ch.countdown = static_cast<float>(ch.stepTime);
        ch.frame = 0;
    }
    set.speed = 1.0f;
}

void SetAnimSpeed(int who, float speed) {
    if (ValidWho(who)) animTable[who].speed = speed;
}

void AnimForward(int who) {
    if (ValidWho(who)) animTable[who].backward = false;
}

void AnimBackward(int who) {
    if (ValidWho(who)) animTable[who].backward = true;
}

void UpdateAnim(int who) {
    if (!ValidWho(who)) return;
    TAnimSet& set = animTable[who];
    for (TAnimChannel& ch : set.anims[set.animIndex]) {
        if (ch.countdown <= 0) {
            ch.countdown = static_cast<float>(ch.stepTime); // the overshoot is dropped
            ch.frame += set.backward ? -1 : 1;
            if (ch.frame > ch.lastFrame) ch.frame = 0;
            if (ch.frame < 0) ch.frame = ch.lastFrame;
        }
    }
    const float d = 1.0f * ATE * set.speed;
    for (TAnimChannel& ch : set.anims[set.animIndex])
        ch.countdown -= d;
}

std::string GetAnimName(int who) {
    return ValidWho(who) ? animTable[who].animName : std::string();
}
std::string AnimFrameHead(int who) {
    return FrameValue(who, kHead);
}
std::string AnimFrameArms(int who) {
    return FrameValue(who, kArms);
}
std::string AnimFrameTorso(int who) {
    return FrameValue(who, kTorso);
}
std::string AnimFrameLegs(int who) {
    return FrameValue(who, kLegs);
}

void ResetAnimTable() {
    for (auto& set : animTable)
        set = TAnimSet{};
}
