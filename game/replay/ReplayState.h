#pragma once
// The replays' share of the game state: the run being recorded, the one being watched and the best run
// the ghost walks.
#include "game/replay/Replay.h"

#include <cstdint>
#include <string>

// The watch's speeds, in the order the controls step through them.
constexpr int kWatchSpeeds[] = {1, 2, 4};

struct WatchState {
    bool on = false;
    std::string path;     // the file the next watch plays
    int32_t returnTo = 0; // the game state a finished watch goes on to
    Replay replay;
    int next = 0;                    // the next frame to play
    float playedMs = 0, wholeMs = 0; // how far the watch has come of the run's whole length
    double pointerShownUntil = 0;    // engine time: the mouse was used lately
    int32_t pointerX = 0, pointerY = 0;
    int speed = 1; // level frames a shown frame
    bool paused = false;
    bool pauseAsked = false; // the next shown frame is kept for the still picture, then the watch pauses
    bool ended = false;      // every frame has been played
    // What the watched run changed, put back when the watch ends.
    float ownPlayerSize = 0;
    int32_t ownPostProcessing = 0;
    bool ownFreeMode = false, ownInvulnerable = false;
    int32_t ownFreeLevel = 0;
    // Controls as they were in the last frame, so a held key acts once.
    bool heldPause = false, heldFaster = false, heldSlower = false, heldLeave = false, heldClick = false;
    int heldSpeed = 0;
};

struct GhostState {
    Replay run;         // the best run; empty: no ghost in this level
    int next = 0;       // its first frame not yet reached
    float runMs = 0;    // how far into it the ghost has walked
    float playedMs = 0; // how long the level has been played
};

// The watch's texts in the game's language and its font, made before a watch or a mission's end shows them
// (so no frame makes a string).
struct WatchTexts {
    std::string title, pause, play, leave, over, offer, ghostOn, ghostOff;
    std::string font;
    int fontPoints = 0;
    float fontPx = 0; // the font's height on the screen
};

struct ReplayState {
    bool recording = false;
    bool recordingOff = false; // nothing is recorded this run
    Replay recorded;           // frames reserved when a level starts, so recording never allocates
    int framesAfterEnd = 0;    // frames recorded since the mission ended
    uint32_t levelSeed = 0;
    bool watchAfterMission = false; // the player asked at the mission's end to watch it
    bool offerArmed = false;        // nothing that could take the offer was held when the mission ended
    WatchState watch;
    WatchTexts texts;
    GhostState ghost;
    std::string notice;     // why a watch was refused, shown on the level selection
    double noticeUntil = 0; // engine time it is shown until
};
