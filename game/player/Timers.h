#pragma once
// Named countdown timers per character (0 = the player, 1..100 = bots), polled once per frame.
#include <string>

struct Tstatus {
    float time = 0;    // seconds left; exactly 0 when stopped
    float elapsed = 0; // seconds since the last start; kept when the timer stops
    std::string name;
    bool active = false;
};

constexpr int kStatusCharacters = 101;
constexpr int kStatusSlots = 22;

// Slot of a named timer; -1 for a name the game does not use.
int StatusSlot(const std::string& name);
// (Re)starts the timer; an unknown name or character is ignored.
void SetStatus(int who, const std::string& name, float time);
// A copy of the timer; an unknown name or character reads as a never-started timer.
Tstatus GetStatus(int who, const std::string& name);
void ClearStatus(int who, int slot);
// Counts every running timer down by this frame's game time (ATE).
void UpdateStatus();
// Stops and empties every timer (start of run; tests).
void ResetStatusTable();
