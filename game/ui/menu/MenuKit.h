#pragma once
// The frame every menu screen shares: the pointer, hovered items, two-image buttons, the hover sound,
// the click rules and the cursor drawn last.
#include "game/ui/UiKit.h"
#include "game/ui/menu/ClickRules.h"

#include <cstdint>

// Finds the images every menu draws; after the base texture set is loaded.
void ResolveMenuImages();

// Reads the pointer, forgets last frame's hovered item, clears the frame and begins the 2-D batch.
void BeginMenuFrame();
// The button centred on (cx, cy); while the pointer is over it, `item` becomes the hovered one.
bool MenuButton(const ButtonImages& images, int32_t item, float cx, float cy, float w, float h);
bool MenuButtonSquare(const ButtonImages& images, int32_t item, float cx, float cy, float size);
// The item to act on this frame under the screen's rule, or kNoItem.
int32_t TakeMenuClick(ClickRule rule);
// The hover sound when the pointer came onto another item (screens that allow it), the cursor, present.
void FinishMenuFrame(bool hoverSound = true);
// The full-screen sequences leave on a click anywhere: a fresh press, never one still held.
bool TakeClickAnywhere();
// The full-screen sequences (intro, credits, game over, campaign end): a cleared frame, black all over,
// with the glow blend on when asked for; PresentFrame ends the batch and shows the frame.
void BeginBlackFrame(bool glow);
void PresentFrame();
// Reads the pointer into game.mouse (absolute position and buttons).
void ReadMenuPointer();

// Where a menu lays itself out: an area of the reference screen's shape (1280 x 1024), as large as the
// screen holds and centred on it, at one scale across and down. Content keeps its place in the area;
// backdrops and bands fill the whole screen.
struct MenuLayout {
    float w, h;             // the area's size
    int iw, ih;             // the same as integers, for the layouts that divide them
    float left, top;        // the area's top-left corner on the screen
    float screenW, screenH; // the whole screen
    float s;                // reference pixels per screen pixel: 1280 / w, which is 1024 / h
    double tick;            // engine milliseconds
};
MenuLayout CurrentLayout();
