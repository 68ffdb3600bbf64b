#pragma once
// What the menu screens share between frames and screens (ui/menu, ui/screens). The game state owns one
// (game.menu); a reset of the game state makes it anew.
#include "game/ui/UiKit.h"
#include "game/ui/menu/FocusRules.h"
#include "game/ui/menu/MenuCommands.h"

#include <cstdint>

constexpr int32_t kNoItem = 99;   // no menu item under the pointer
constexpr int32_t kMenuBack = -1; // the Back command: the screen's own way back, if it has one
struct IntroState {
    float clockS = 0; // time into the current logo
    int32_t logo = 0; // 1..3
    bool started = false;
    float zoom = 0;  // growth of the logo, reference pixels
    float alpha = 0; // the logo's opacity
    double lastTick = 0;
};
// Images every menu screen draws, found once the base set is loaded.
struct MenuImages {
    int cursor = 0, backdrop = 0, radialDots = 0, select = 0;
    ButtonImages ok, del, left, right, slot;
};
// The focus the keys (or a pad) move over the items the current frame drew (MenuFocus).
struct MenuFocusState {
    static constexpr int kMaxTargets = 48;
    FocusTarget targets[kMaxTargets] = {};
    int targetCount = 0;
    int32_t item = kNoItem;
    // Keys moved last: the focus shows and the pointer hides, until the pointer moves or presses.
    bool keysInUse = false;
    bool movedByKeys = false; // this frame, for the hover sound
    bool systemPointerShown = true;
};
// While a slot of the controls screen waits for a control, the first key and pad button pressed are kept
// here instead of becoming commands.
struct ControlCapture {
    bool waiting = false;
    int key = 0;        // scan code; 0 for none yet
    int padButton = -1; // -1 for none yet
};
struct FrontEndState {
    MenuImages images;
    int32_t hovered = kNoItem;
    int32_t prevHovered = kNoItem;
    bool deleteMode = false;  // the profiles screen asks whether to delete the current slot
    int32_t colourChoice = 0; // the character screen's paint colour, 0..5
    MenuFocusState focus;
    MenuCommandQueue commands;
    // The left stick's menu direction held now (PadStickCommand), so a push counts once.
    int stickDirection = -1;
    IntroState intro;
    float gameOverTime = 0; // 0.03 a millisecond of real time
    bool endSoundPlayed = false;
    bool backdropDrawn = false; // RunObjects::menuBackdrop holds the backdrop
    ControlCapture capture;
    int32_t medalFontPoints = 0; // the size of the medal labels' font made last (MedalRow)
};
