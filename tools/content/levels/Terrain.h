#pragma once
// The level's height map: the ground profile along the soldiers' line, a strip around it kept exactly
// on that profile (so that soldiers, pickups and targets at depths 24..26 stand on it), hills rising
// behind and a gentle fall towards the camera.
#include "LevelSource.h"
#include "engine/formats/LandscapeFormat.h"

namespace content::levels {

// Height of the ground profile at x: smooth between the points, level beyond the ends; 0 without points.
float ProfileHeight(const std::vector<GroundPoint>& ground, float x);

engine::formats::Landscape BuildLandscape(const LevelSource& level);

} // namespace content::levels
