#pragma once
// The houses a soldier walks through: they fade out around the player, and inside one he cannot jump.
#include "game/world/LevelTables.h"

#include <optional>

// How far a house has faded for a player standing at x: 0 around him, up to 1 three units past its
// side; nothing when he stands further away (it is drawn as it is).
std::optional<float> HouseFade(const LevelObject& house, float x);

// Whether a player at x stands inside a house (one faded below 0.3). Every house of the level counts,
// drawn or not, so play never depends on the graphics detail or the view.
bool InsideBuilding(const LevelTables& tables, float x);
