#include "engine/EngineStats.h"
#include "engine/InputDevice.h"
#include "engine/TextureFactory.h"
#include "game/GameState.h"
#include "game/player/Animation.h"
#include "game/player/Collision.h"
#include "game/player/Pickups.h"
#include "game/player/Timers.h"
#include "game/profiles/Profiles.h"
#include "game/shell/Harness.h"
#include "game/sound/AudioObjects.h"
#include "game/sound/SoundSystem.h"
#include "game/ui/WatchBar.h"
#include "game/ui/menu/FrontEndState.h"
#include "game/world/LevelSession.h"
#include "game/world/LevelTables.h"
#include "game/world/ParticleSystem.h"

#include <cstdio>

namespace {
const char* Bool(bool v) {
    return v ? "true" : "false";
}
// Pitch of the "shoot" effect as the sound system last set it; -1 without sound.
float ShootPitch() {
    if (!game.sound) return -1;
    const AudioSound* o = game.sound->Object(game.sound->IndexOf("shoot"));
    return o ? o->pitch : -1;
}

// The dying bots, the first slots' bots and the bots on screen, then the closing brace.
std::string BotFields(const Bots* bots) {
    constexpr int kTracedSlots = 8;
    char buf[512];
    std::snprintf(buf, sizeof buf, ",\"dyingBots\":%d,\"botSlots\":[", bots ? bots->DyingCount() : 0);
    std::string text = buf;
    const Bot empty;
    for (int i = 1; i <= kTracedSlots; ++i) {
        const Bot& b = bots ? bots->Slot(i) : empty;
        std::snprintf(buf, sizeof buf,
                      "%s{\"x\":%.4f,\"y\":%.4f,\"type\":%d,\"health\":%d,\"walkMode\":%.4f,\"duck\":%s,"
                      "\"dying\":%s}",
                      i == 1 ? "" : ",", b.x, b.y, b.type, b.health, b.walkMode, Bool(b.duck), Bool(b.dying));
        text += buf;
    }
    text += "],\"botsOnScreen\":[";
    // Every live bot the camera shows, with the height its hits land in: a driving script aims from it.
    for (int i = 1; bots && i <= Bots::kSlots; ++i) {
        const Bot& b = bots->Slot(i);
        if (!b.active || b.dying || !b.onScreen) continue;
        std::snprintf(buf, sizeof buf, "%s{\"slot\":%d,\"x\":%.4f,\"low\":%.4f,\"high\":%.4f,\"health\":%d}",
                      text.back() == '[' ? "" : ",", i, b.x, b.y - b.feet, b.y + b.top, b.health);
        text += buf;
    }
    return text + "]}";
}

// The bots' balls in flight (newest sample point and heading), the boxes within 14 of the player and
// the practice targets that can be hit: a driving script dodges, jumps and aims from them.
std::string DriverFields(const Paintballs* paintballs, const PracticeTargets* targets) {
    char buf[200];
    std::string text = ",\"botBalls\":[";
    for (int i = 1; paintballs && i <= Paintballs::kSlots; ++i) {
        const Ball& b = paintballs->Slot(i);
        if (!b.used || b.owner != 1) continue;
        std::snprintf(buf, sizeof buf, "%s{\"x\":%.4f,\"y\":%.4f,\"angle\":%.4f,\"speed\":%.4f}",
                      text.back() == '[' ? "" : ",", b.sampleX[Ball::kSamples], b.sampleY[Ball::kSamples],
                      b.angle, b.speed);
        text += buf;
    }
    text += "],\"boxesNear\":[";
    const LevelTables& tables = game.levelTables;
    for (int k = 1; game.session && k <= tables.boxCount; ++k) {
        const CollisionBox& b = tables.Box(k);
        if (b.x + b.rightReach < game.player.x - 14 || b.x - b.leftReach > game.player.x + 14) continue;
        std::snprintf(buf, sizeof buf,
                      "%s{\"left\":%.4f,\"right\":%.4f,\"bottom\":%.4f,\"top\":%.4f,\"platform\":%s}",
                      text.back() == '[' ? "" : ",", b.x - b.leftReach, b.x + b.rightReach, b.y,
                      b.y + b.height - b.topInset, Bool(b.platform != 0));
        text += buf;
    }
    text += "],\"dummies\":[";
    for (int i = 1; targets && i <= PracticeTargets::kSlots; ++i) {
        const PracticeTarget& t = targets->Slot(i);
        if (!t.active || t.down || t.raising) continue;
        std::snprintf(buf, sizeof buf, "%s{\"x\":%.4f,\"low\":%.4f,\"high\":%.4f}",
                      text.back() == '[' ? "" : ",", t.x, t.y - PracticeTargets::kLift, t.y + t.height);
        text += buf;
    }
    return text + "]";
}

// The HUD's clocks, the hit flash, and each pop-up that is not hidden with its opacity and whose controls
// its card pictures.
std::string HudFields() {
    char buf[160];
    std::snprintf(buf, sizeof buf,
                  ",\"introTimer\":%.4f,\"endMissionTime\":%.4f,\"flashTime\":%.4f,\"popups\":[",
                  game.hud.introTimer, game.hud.endMissionTime, game.flash.time);
    std::string text = buf;
    for (int k = 1; k <= kPopupSlots; ++k) {
        const PopupFade& f = game.carriedOver.popupFades[k];
        if (f.state == PopupFade::kHidden) continue;
        const char* controls =
            game.session && game.session->popups ? game.session->popups->ControlsShown(k) : "";
        std::snprintf(buf, sizeof buf, "%s{\"slot\":%d,\"state\":%d,\"alpha\":%.4f,\"controls\":\"%s\"}",
                      text.back() == '[' ? "" : ",", k, f.state, f.alpha, controls);
        text += buf;
    }
    return text + "]";
}

// The run's figures for its medals, and what the last won run earned as [finished, time, accuracy, damage]
// (0 none, 1 silver, 2 gold). Nothing here depends on the medals file, so a replay traces as its run did.
std::string MedalFields() {
    const RunStats& run = game.runStats;
    const LevelMedals& m = game.medalAward.earned;
    char buf[256];
    std::snprintf(buf, sizeof buf,
                  ",\"playMs\":%.1f,\"shotsFired\":%d,\"shotsHit\":%d,\"damageTaken\":%d,"
                  "\"medalAward\":{\"level\":%d,\"earned\":[%d,%d,%d,%d]}",
                  run.playMs, run.shotsFired, run.shotsHit, run.damageTaken, game.medalAward.level,
                  m.finished ? 1 : 0, static_cast<int>(m.medal[0]), static_cast<int>(m.medal[1]),
                  static_cast<int>(m.medal[2]));
    return buf;
}

// The menus: the state's name and its last change, the item under the pointer (99 none), whether a
// press has been acted on, the keys' focus and whether keys are in use (the pointer hidden).
std::string MenuFields() {
    char buf[400];
    const StateChange& change = game.stateChange;
    std::snprintf(buf, sizeof buf,
                  ",\"gameStateName\":\"%s\",\"stateChange\":{\"from\":%d,\"to\":%d,\"frame\":%ld},"
                  "\"hovered\":%d,\"latched\":%s,\"deleteMode\":%s,"
                  "\"colourChoice\":%d,\"pointerCaptured\":%s,\"mouseX\":%d,\"mouseY\":%d,"
                  "\"focus\":%d,\"keysInUse\":%s",
                  GameStateName(game.state), change.from, change.to, change.frame, game.menu->hovered,
                  Bool(game.mouse.clickLatch), Bool(game.menu->deleteMode), game.menu->colourChoice,
                  Bool(game.input && game.input->RelativeMouse()), game.mouse.x, game.mouse.y,
                  game.menu->focus.item, Bool(game.menu->focus.keysInUse));
    return buf;
}

// The screen's size and the pictures drawn out of their own proportions so far, with the last one's key.
std::string ScreenFields() {
    const engine::EngineStats stats = engine::GetEngineStats();
    std::string key = stats.lastStretchedTexture ? engine::TextureKey(stats.lastStretchedTexture) : "";
    std::erase_if(key, [](char c) { return c == '"' || c == '\\' || static_cast<unsigned char>(c) < 0x20; });
    char buf[200];
    std::snprintf(buf, sizeof buf,
                  ",\"screen\":{\"w\":%d,\"h\":%d,\"stretched\":%lld,\"lastStretched\":\"%.64s\"}",
                  game.display.screenWidth, game.display.screenHeight, stats.stretchedDraws2D, key.c_str());
    return buf;
}

// The pad as the game reads it and the rumbles the harness's first two pads were sent.
std::string PadFields() {
    static constexpr const char* kKinds[] = {"none", "xbox", "playstation", "other"};
    const engine::InputDevice* in = game.input;
    char buf[200];
    std::snprintf(buf, sizeof buf,
                  ",\"pad\":{\"connected\":%s,\"kind\":\"%s\",\"lastUsed\":\"%s\",\"rumbles\":[%d,%d]}",
                  Bool(in && in->IsPadConnected()),
                  kKinds[static_cast<int>(in ? in->GetPadKind() : engine::PadKind::None)],
                  in && in->LastInputSource() == engine::InputSource::Pad ? "pad" : "keyboard",
                  in ? in->VirtualPadRumbles(1) : 0, in ? in->VirtualPadRumbles(2) : 0);
    return buf;
}

// The watch of a replay and the ghost of the best run.
std::string ReplayFields() {
    const WatchState& w = game.replay.watch;
    const GhostState& g = game.replay.ghost;
    // The bar's buttons by their centres, for a script to click.
    const WatchBarLayout bar =
        LayoutWatchBar(static_cast<float>(game.display.screenWidth),
                       static_cast<float>(game.display.screenHeight), game.display.layoutScale);
    int centre[5][2];
    for (int i = 0; i < 5; ++i) {
        centre[i][0] = static_cast<int>((bar.buttons[i].x1 + bar.buttons[i].x2) / 2);
        centre[i][1] = static_cast<int>((bar.buttons[i].y1 + bar.buttons[i].y2) / 2);
    }
    char buf[512];
    std::snprintf(buf, sizeof buf,
                  ",\"watch\":{\"on\":%s,\"next\":%d,\"frames\":%d,\"speed\":%d,\"paused\":%s,"
                  "\"ended\":%s,\"buttons\":[[%d,%d],[%d,%d],[%d,%d],[%d,%d],[%d,%d]]},"
                  "\"ghost\":{\"frames\":%d,\"next\":%d}",
                  Bool(w.on), w.next, static_cast<int>(w.replay.frames.size()), w.speed, Bool(w.paused),
                  Bool(w.ended), centre[0][0], centre[0][1], centre[1][0], centre[1][1], centre[2][0],
                  centre[2][1], centre[3][0], centre[3][1], centre[4][0], centre[4][1],
                  static_cast<int>(g.run.poses.size()), g.next);
    return buf;
}

// JSON has no NaN or infinity: such a number (printed "nan", "-nan", "inf" or "-inf") becomes null.
std::string WithNullForNonFinite(const std::string& line) {
    std::string out;
    out.reserve(line.size());
    for (size_t i = 0; i < line.size(); ++i) {
        out += line[i];
        if (line[i] != ':' && line[i] != ',' && line[i] != '[') continue;
        size_t end = i + 1;
        if (end < line.size() && line[end] == '-') ++end;
        if (line.compare(end, 3, "nan") != 0 && line.compare(end, 3, "inf") != 0) continue;
        end += 3;
        if (end < line.size() && line[end] != ',' && line[end] != '}' && line[end] != ']') continue;
        out += "null";
        i = end - 1;
    }
    return out;
}

} // namespace

std::string TraceLine(long frame) {
    const Profile& prof =
        game.profiles[game.currentProfile >= 0 && game.currentProfile < kProfileCount ? game.currentProfile
                                                                                      : 0];
    const Pickups* pickups = game.session ? game.session->pickups.get() : nullptr;
    const ParticleSystem* particles = game.session ? game.session->particles.get() : nullptr;
    const Paintballs* paintballs = game.session ? game.session->paintballs.get() : nullptr;
    const PracticeTargets* targets = game.session ? game.session->practiceTargets.get() : nullptr;
    const Bots* bots = game.session ? game.session->bots.get() : nullptr;
    // Room for every number at its widest (a float near its limit prints 45 characters).
    char buf[8192];
    std::snprintf(
        buf, sizeof buf,
        "{\"frame\":%ld,\"gameState\":%d,\"currentLevel\":%d,\"freeLevel\":%d,\"freeMode\":%s,"
        "\"missionOver\":%s,\"ctfFlagTaken\":%s,\"frameTime\":%.4f,"
        "\"player\":{\"x\":%.4f,\"y\":%.4f,\"speed\":%.4f,\"vspeed\":%.4f,\"life\":%d,\"lives\":%d,"
        "\"ammo\":%d,\"clips\":%d,\"btenergy\":%.4f,\"slowmo\":%.4f,\"dead\":%s,\"dir\":%d,"
        "\"angle\":%.4f,\"duck\":%s,\"boxfloor\":%.4f,\"surface\":%d,\"top\":%.4f,\"bullettime\":%s,"
        "\"godmode\":%s,\"anim\":\"%s\",\"legs\":\"%d\"},"
        "\"col_x\":%s,\"col_y\":%s,\"aimx\":%.4f,\"aimy\":%.4f,\"ATE\":%.4f,\"shootTimer\":%.4f,"
        "\"shootPitch\":%.4f,\"goodies\":%d,"
        "\"camera\":{\"x\":%.4f,\"y\":%.4f,\"z\":%.4f},"
        "\"profile\":%d,\"score\":%d,\"levelReached\":%d,\"bestLevel\":%d,"
        "\"bots\":%d,\"balls\":%d,\"particles\":%d,"
        "\"splats\":%d,\"targetsUp\":%d,\"targetsRising\":%d,\"targetsDown\":%d}",
        frame, game.state, game.currentLevel, game.freeLevel, Bool(game.freeMode), Bool(game.missionOver),
        Bool(game.ctfFlagTaken), game.frameTime, game.player.x, game.player.y, game.player.speed,
        game.player.vSpeed, game.player.life, game.player.lives, game.player.ammo, game.player.clips,
        game.player.bulletTimeEnergy, game.player.slowMotion, Bool(game.player.dead), game.player.dir,
        game.player.angle, Bool(game.player.duck), game.player.boxTop, game.player.material, game.player.top,
        Bool(game.player.bulletTime), Bool(game.player.godMode), GetAnimName(0).c_str(), AnimFrame(0, kLegs),
        Bool(game.collision.sideways), Bool(game.collision.head), game.aim.offsetX, game.aim.offsetY,
        game.stepMs, GetTimer(0, "shoot").time, ShootPitch(), pickups ? pickups->ActiveCount() : 0,
        game.camera.x, game.camera.y, game.camera.z, game.currentProfile, prof.score, prof.levelReached,
        prof.bestLevel, bots ? bots->LiveCount() : 0, paintballs ? paintballs->InFlight() : 0,
        particles ? particles->LiveCount() : 0, paintballs ? paintballs->MarkCount() : 0,
        targets ? targets->StandingCount() : 0, targets ? targets->RisingCount() : 0,
        targets ? targets->DownCount() : 0);
    std::string line = buf;
    line.pop_back(); // the closing brace comes after the HUD's fields and the bots' slots
    line += MenuFields();
    line += MedalFields();
    line += ScreenFields();
    line += PadFields();
    line += ReplayFields();
    line += HudFields();
    line += DriverFields(paintballs, targets);
    line += BotFields(bots);
    return WithNullForNonFinite(line);
}
