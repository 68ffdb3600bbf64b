#include "game/player/Timers.h"

#include "game/GameState.h"

#include <string_view>

namespace {

struct NamedSlot {
    std::string_view name;
    int slot;
};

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

Tstatus statusTable[kStatusCharacters][kStatusSlots];

bool ValidWho(int who) {
    return who >= 0 && who < kStatusCharacters;
}

} // namespace

int StatusSlot(const std::string& name) {
    for (const auto& entry : kSlots)
        if (entry.name == name) return entry.slot;
    return -1;
}

void SetStatus(int who, const std::string& name, float time) {
    const int slot = StatusSlot(name);
    if (!ValidWho(who) || slot < 0) return;
    Tstatus& t = statusTable[who][slot];
    t.time = time;
    t.elapsed = 0;
    t.name = name;
    t.active = true;
}

Tstatus GetStatus(int who, const std::string& name) {
    const int slot = StatusSlot(name);
    if (!ValidWho(who) || slot < 0) return Tstatus{};
    return statusTable[who][slot];
}

void ClearStatus(int who, int slot) {
    if (!ValidWho(who) || slot < 0 || slot >= kStatusSlots) return;
    statusTable[who][slot].time = 0;
    statusTable[who][slot].active = false;
}

void UpdateStatus() {
    const float s = ATE / 1000.0f;
    // Slot 21 has no name and is never counted.
    for (int slot = 0; slot <= 20; ++slot) {
        for (int who = 0; who < kStatusCharacters; ++who) {
            Tstatus& t = statusTable[who][slot];
            if (!t.active) continue;
            t.time -= s;
            t.elapsed += s;
            if (t.time <= 0) ClearStatus(who, slot);
        }
    }
}

void ResetStatusTable() {
    for (auto& row : statusTable)
        for (auto& t : row)
            t = Tstatus{};
}
