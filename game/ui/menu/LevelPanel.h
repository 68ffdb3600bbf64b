#pragma once
// A level's picture and description, as the level selection and the briefing show them.
#include "game/ui/Fonts.h"

#include <cstdint>

// Items of the level screens' bottom-right pair.
constexpr int32_t kLevelScreenStart = 10, kLevelScreenBack = 12;

// The level screens' common frame: their music, the menu frame and the backdrop with one dot pattern.
void BeginLevelScreen();
// The hint at the bottom left and the start / back pair.
void DrawLevelScreenFooter();
// Start or back: to the next state with the enter sound, the music fading. The press stays unlatched:
// still held when a level begins, it fires.
void LeaveLevelScreen(int32_t nextState);

// The catalogue's picture of the level; a level without one (or with an unknown image) draws nothing
// and is logged once.
void DrawLevelPicture(int32_t level, float cx, float cy, float size);
// The description part "l" + level from the given set.
void DrawLevelDescription(int32_t level, TextSet set, float x, float y, float scale);
