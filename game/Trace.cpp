/*
 * Formats the game's global state for one frame as a single-line JSON object and returns it as a
 * string. It reads the globals and changes none of them.
 */
#include "game/Harness.h"
#include "game/Profiles.h"
#include "game/TypeDeclar.h"

#include <cstdio>

namespace {
// JSON wants the bare words true and false, and %s needs text rather than a bool.
const char* Bool(bool v) {
    return v ? "true" : "false";
}
} // namespace

std::string TraceLine(long frame) {
    // An index outside the table falls back to row 0 for the three profile values, while the
    // "profile" field still prints CurrentProfile as it is.
    const TProfile& prof =
        ProfileTable[CurrentProfile >= 0 && CurrentProfile < kProfileCount ? CurrentProfile : 0];
    char buf[1024];
    // The arguments must keep the order and types of the format's fields; a new field needs a
    // change in both places. The size limit cuts overlong text instead of writing past buf.
    std::snprintf(buf, sizeof buf,
                  "{\"frame\":%ld,\"gameState\":%d,\"currentLevel\":%d,\"freeLevel\":%d,\"freeMode\":%s,"
                  "\"missionOver\":%s,\"ctfFlagTaken\":%s,\"frameTime\":%.4f,"
                  "\"player\":{\"x\":%.4f,\"y\":%.4f,\"speed\":%.4f,\"vspeed\":%.4f,\"life\":%d,\"lives\":%d,"
                  "\"ammo\":%d,\"clips\":%d,\"btenergy\":%.4f,\"slowmo\":%.4f,\"dead\":%s,\"dir\":%d,"
                  "\"angle\":%.4f,\"duck\":%s},"
                  "\"camera\":{\"x\":%.4f,\"y\":%.4f,\"z\":%.4f},"
                  "\"profile\":%d,\"score\":%d,\"levelReached\":%d,\"bestLevel\":%d,"
                  "\"bots\":%d,\"balls\":%d,\"particles\":%d}",
                  frame, gameState, currentLevel, freeLevel, Bool(freeMode), Bool(missionOver),
                  Bool(ctfFlagTaken), frameTime, p.x, p.y, p.speed, p.vspeed, p.life, p.lives, p.ammo,
                  p.clips, p.btenergy, p.slowmo, Bool(p.dead), p.dir, p.angle, Bool(p.duck), c.x, c.y, c.z,
                  CurrentProfile, prof.score, prof.levelReached, prof.bestLevel, 0, 0, 0);
    // The returned std::string copies the text before buf goes out of scope.
    return buf;
}
