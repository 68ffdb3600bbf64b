#pragma once
// A level's picture and description, as the level selection and the briefing show them.
#include "game/ui/Fonts.h"

#include <cstdint>

// The catalogue's picture of the level; a level without one (or with an unknown image) draws nothing
// and is logged once.
void DrawLevelPicture(int32_t level, float cx, float cy, float size);
// The description part "l" + level from the given set.
void DrawLevelDescription(int32_t level, TextSet set, float x, float y, float scale);
