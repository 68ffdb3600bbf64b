#pragma once
// The frame every menu screen shares: the pointer, hovered items, two-image buttons, the keys' focus
// (MenuFocus), the hover sound, the click rules and the cursor drawn last.
#include "game/ui/UiKit.h"
#include "game/ui/menu/ClickRules.h"
#include "game/ui/menu/FocusRules.h"

#include <cstdint>
#include <string>

// Finds the images every menu draws; after the base texture set is loaded.
void ResolveMenuImages();

// Reads the pointer, forgets last frame's hovered item and drawn items, clears the frame and begins the
// 2-D batch.
void BeginMenuFrame();
// The button centred on (cx, cy); while the pointer is over it, `item` becomes the hovered one. Lit as
// MenuItemLit says; the keys' focus can reach it in its role.
bool MenuButton(const ButtonImages& images, int32_t item, float cx, float cy, float w, float h,
                FocusRole role = FocusRole::Button);
bool MenuButtonSquare(const ButtonImages& images, int32_t item, float cx, float cy, float size,
                      FocusRole role = FocusRole::Button);
// A line of text centred on (cx, cy) in a font fontPx pixels high, inside a begun text batch.
void DrawCentredText(const std::string& text, const std::string& font, float fontPx, float cx, float cy,
                     uint32_t colour);
// A plain box with a gold edge and a centred line of text; lit, it is gold with dark letters. Inside a begun
// 2-D batch.
void DrawTextBox(const ScreenRect& r, const std::string& text, const std::string& font, float fontPx,
                 bool lit);
// A button of a plain box with a line of text in the given font (its size in pixels), for an item no
// picture was drawn for; otherwise as MenuButton.
bool MenuTextButton(const std::string& text, const std::string& font, float fontPx, int32_t item, float cx,
                    float cy, float w, float h);
// The item to act on this frame: a click under the screen's rule, else what the keys pressed; kMenuBack
// for the Back command; kNoItem for nothing.
int32_t TakeMenuAction(ClickRule rule);
// The hover sound when the pointer came onto another item or the keys moved the focus (screens that allow
// it), the focus frame, the cursor unless keys are in use, present.
void FinishMenuFrame(bool hoverSound = true);
// The menus' arrow at the pointer, inside a begun 2-D batch (drawn last, over everything).
void DrawMenuPointer();
// The menus' backdrop picture, covering the screen at its own proportions.
void DrawCoverBackdrop();
// The pause menus' backdrop: the level as it stopped, darkened, or the menus' backdrop when no frame was
// kept.
void DrawStoppedLevel();
// The full-screen sequences leave on a click anywhere (a fresh press, never one still held) or on an
// Activate or Back command.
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
