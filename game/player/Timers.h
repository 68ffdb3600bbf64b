#pragma once
// Named countdown timers per character (0 = the player, 1..100 = bots), polled once per frame. The
// names are the game's own ("shoot", "godmode_counter", ...); the table lives in the game state.
#include <string_view>

struct Timer {
    float time = 0;    // seconds left; exactly 0 when stopped
    float elapsed = 0; // seconds since the last start; kept when the timer stops
    std::string_view name;
    bool active = false;
};

constexpr int kTimerCharacters = 101;
constexpr int kTimerSlots = 22;

// Slot of a named timer; -1 for a name the game does not use.
int TimerSlot(std::string_view name);
// (Re)starts the timer; an unknown name or character is ignored.
void StartTimer(int who, std::string_view name, float time);
// The timer; an unknown name or character reads as a never-started timer.
const Timer& GetTimer(int who, std::string_view name);
void StopTimer(int who, int slot);
// Counts every running timer down by this frame's game time.
void UpdateTimers();
