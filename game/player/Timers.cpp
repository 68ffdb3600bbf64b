/*
 * Keeps countdown timers in a table in the game state, one row per character and one column per
 * slot. Callers start and read a timer by name, looked up in a fixed list, while stopping goes by
 * slot number. The per-frame update takes the frame's time off what is running and stops what has
 * run out.
 */
#include "game/player/Timers.h"

#include "game/GameState.h"

namespace {

struct NamedSlot {
    std::string_view name;
    int slot;
};

// "walk" and "afterjump" share slot 2: starting one replaces the other's countdown, and both names
// read the same timer.
constexpr NamedSlot kSlots[] = {
    {"shoot", 1},
    {"walk", 2},
    {"afterjump", 2},
    {"kill", 10},
    {"godmode_anim", 11},
    {"godmode_counter", 12},
    {"kill_counter", 13},
    {"bulletduck", 14},
    {"powerup4counter", 15},
    {"powerup5counter", 16},
    {"powerup6counter", 17},
    {"powerup7counter", 18},
    {"powerup8counter", 19},
    {"tutorial_odliczanie", 20},
};

const Timer kNeverStarted{};

bool ValidWho(int who) {
    return who >= 0 && who < kTimerCharacters;
}

const NamedSlot* Find(std::string_view name) {
    for (const auto& entry : kSlots)
        if (entry.name == name) return &entry;
    return nullptr;
}

} // namespace

int TimerSlot(std::string_view name) {
    const NamedSlot* entry = Find(name);
    return entry ? entry->slot : -1;
}

void StartTimer(int who, std::string_view name, float time) {
    const NamedSlot* entry = Find(name);
    if (!ValidWho(who) || !entry) return;
    Timer& t = game.timers[who][entry->slot];
    t.time = time;
    t.elapsed = 0;
    // The table's own literal, so the stored view does not depend on the caller's string.
    t.name = entry->name;
    t.active = true;
}

const Timer& GetTimer(int who, std::string_view name) {
    const int slot = TimerSlot(name);
    if (!ValidWho(who) || slot < 0) return kNeverStarted;
    return game.timers[who][slot];
}

void StopTimer(int who, int slot) {
    if (!ValidWho(who) || slot < 0 || slot >= kTimerSlots) return;
    game.timers[who][slot].time = 0;
    game.timers[who][slot].active = false;
}

void UpdateTimers() {
    const float s = game.stepMs / 1000.0f;
    // Slot 21 has no name and is never counted.
    for (int slot = 0; slot <= 20; ++slot) {
        for (int who = 0; who < kTimerCharacters; ++who) {
            Timer& t = game.timers[who][slot];
            if (!t.active) continue;
            // A 0.05 s timer at 20 ms a step has 0.03, then 0.01 left, and stops on the third
            // step.
            t.time -= s;
            t.elapsed += s;
            if (t.time <= 0) StopTimer(who, slot);
        }
    }
}
