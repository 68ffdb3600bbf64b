#include "game/player/Animation.h"
#include "game/player/Collision.h"
#include "game/player/Pickups.h"
#include "game/shell/Harness.h"
#include "game/world/ParticleSystem.h"
#include "game/profiles/Profiles.h"
#include "game/sound/SoundSystem.h"
#include "game/player/Timers.h"
#include "game/GameState.h"
#include "game/sound/AudioObjects.h"

#include <cstdio>

namespace {
const char* Bool(bool v) {
    return v ? "true" : "false";
}
// Pitch of the "shoot" effect as the sound system last set it; -1 without sound.
float ShootPitch() {
    if (!SoundSystem) return -1;
    const TAlObject* o = SoundSystem->Object(SoundSystem->IndexOf("shoot"));
    return o ? o->pitch : -1;
}

} // namespace

std::string TraceLine(long frame) {
    const TProfile& prof =
        ProfileTable[CurrentProfile >= 0 && CurrentProfile < kProfileCount ? CurrentProfile : 0];
    char buf[2048];
    std::snprintf(
        buf, sizeof buf,
        "{\"frame\":%ld,\"gameState\":%d,\"currentLevel\":%d,\"freeLevel\":%d,\"freeMode\":%s,"
        "\"missionOver\":%s,\"ctfFlagTaken\":%s,\"frameTime\":%.4f,"
        "\"player\":{\"x\":%.4f,\"y\":%.4f,\"speed\":%.4f,\"vspeed\":%.4f,\"life\":%d,\"lives\":%d,"
        "\"ammo\":%d,\"clips\":%d,\"btenergy\":%.4f,\"slowmo\":%.4f,\"dead\":%s,\"dir\":%d,"
        "\"angle\":%.4f,\"duck\":%s,\"boxfloor\":%.4f,\"surface\":%d,\"top\":%.4f,\"bullettime\":%s,"
        "\"godmode\":%s,\"anim\":\"%s\",\"legs\":\"%s\"},"
        "\"col_x\":%s,\"col_y\":%s,\"aimx\":%.4f,\"aimy\":%.4f,\"ATE\":%.4f,\"shootTimer\":%.4f,"
        "\"shootPitch\":%.4f,\"goodies\":%d,"
        "\"camera\":{\"x\":%.4f,\"y\":%.4f,\"z\":%.4f},"
        "\"profile\":%d,\"score\":%d,\"levelReached\":%d,\"bestLevel\":%d,"
        "\"bots\":%d,\"balls\":%d,\"particles\":%d}",
        frame, gameState, currentLevel, freeLevel, Bool(freeMode), Bool(missionOver), Bool(ctfFlagTaken),
        frameTime, p.x, p.y, p.speed, p.vspeed, p.life, p.lives, p.ammo, p.clips, p.btenergy, p.slowmo,
        Bool(p.dead), p.dir, p.angle, Bool(p.duck), p.boxfloor, p.surface, p.top, Bool(p.bullettime),
        Bool(p.godmode), GetAnimName(0).c_str(), AnimFrameLegs(0).c_str(), Bool(col_x), Bool(col_y), aimx,
        aimy, ATE, GetStatus(0, "shoot").time, ShootPitch(), Goodies ? Goodies->ActiveCount() : 0, c.x, c.y,
        c.z, CurrentProfile, prof.score, prof.levelReached, prof.bestLevel, 0, 0,
        Particles ? Particles->LiveCount() : 0);
    return buf;
}
