/*
 * Steps the flip-book animations held in game.animations. SetAnim picks a slot by name and rewinds
 * its channels, each UpdateAnim call counts them down by the step time scaled by the speed, and
 * AnimFrame turns the current entry into a picture number. Characters out of range are ignored.
 */
#include "game/player/Animation.h"

#include "game/GameState.h"

namespace {

bool ValidWho(int who) {
    return who >= 0 && who < kAnimCharacters;
}

} // namespace

void InitAnimations() {
    AnimationSet& player = game.animations[0];
    AnimationChannel& walkLegs = player.anims[1][kLegs];
    // Entries 0..7 at 115 ms each: a walk cycle takes at least 920 ms at speed 1.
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
    AnimationSet& set = game.animations[who];
    // Without this, repeated calls with the same name would hold the animation at its first entry.
    if (set.animName == name) return;
    set.animName = name;
    set.animIndex = AnimIndex(name);
    for (AnimationChannel& ch : set.anims[set.animIndex]) {
        ch.countdown = static_cast<float>(ch.stepTime);
        ch.frame = 0;
    }
    // Undoes an earlier SetAnimSpeed, so a new speed has to be set after the animation. The
    // direction is kept.
    set.speed = 1.0f;
}

void SetAnimSpeed(int who, float speed) {
    if (ValidWho(who)) game.animations[who].speed = speed;
}

void AnimForward(int who) {
    if (ValidWho(who)) game.animations[who].backward = false;
}

void AnimBackward(int who) {
    if (ValidWho(who)) game.animations[who].backward = true;
}

void UpdateAnim(int who) {
    if (!ValidWho(who)) return;
    AnimationSet& set = game.animations[who];
    for (AnimationChannel& ch : set.anims[set.animIndex]) {
        // Tested before the subtraction below: at 16 ms steps, 115 falls to -13 after eight calls,
        // and the ninth moves on by one entry.
        if (ch.countdown <= 0) {
            ch.countdown = static_cast<float>(ch.stepTime); // the overshoot is dropped
            ch.frame += set.backward ? -1 : 1;
            if (ch.frame > ch.lastFrame) ch.frame = 0;
            if (ch.frame < 0) ch.frame = ch.lastFrame;
        }
    }
    const float d = 1.0f * game.stepMs * set.speed;
    for (AnimationChannel& ch : set.anims[set.animIndex])
        ch.countdown -= d;
}

std::string GetAnimName(int who) {
    return ValidWho(who) ? game.animations[who].animName : std::string();
}

int AnimFrame(int who, BodyPart part) {
    if (!ValidWho(who)) return 0;
    const AnimationSet& set = game.animations[who];
    const AnimationChannel& ch = set.anims[set.animIndex][part];
    const int index = (ch.frame >= 0 && ch.frame < kAnimFrames) ? ch.frame : 0;
    return ch.frames[index];
}
