#pragma once
// The focus the keys (or a pad) move over a menu screen's items, beside the pointer. One item is lit at a
// time: while keys are in use the focused one, with a frame around it, and the pointer is hidden; once
// the pointer moves or presses, the one under it, and the focus follows it.
#include "game/ui/menu/FocusRules.h"

#include <cstdint>

// A screen's natural first item, set as the screen is entered.
void ResetMenuFocus(int32_t item);
// The screen moves the focus itself (to a question's safe answer, say); heard as the keys' moves are.
void FocusMenuItem(int32_t item);
int32_t FocusedMenuItem();
// Whether keys (or a pad) moved last; then this frame's action came from them, not from the pointer.
bool MenuKeysInUse();

// The pointer moved or a button went down since the last frame: the pointer shows again.
void NotePointerActivity(bool moved, bool pressed);
// An item the frame drew, in the order the screen drew them.
void AddFocusTarget(const FocusTarget& target);
// Whether the item shows lit: the focused one while keys are in use, else the one under the pointer.
bool MenuItemLit(int32_t item);
// This frame's commands over the items drawn so far: the item they press, kMenuBack for Back, or kNoItem.
// Before them the focus follows the pointer, and a focus on an item no longer drawn goes to the first.
int32_t TakeFocusAction();
// The full-screen sequences: whether an Activate or a Back came this frame (the rest are dropped).
bool TakeConfirmOrBack();
// The frame round the focused item while keys are in use, and the system pointer shown or hidden to match.
void DrawMenuFocus();
