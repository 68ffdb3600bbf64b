#pragma once
// Where a billboard's corners lie. A billboard is a quad in the camera's plane; its position is the pivot
// (SetMeshSize shifts the quad away from it), and its rotation turns it about that pivot as a real 3-D
// rotation in the camera's frame: roll (z) first, in the picture's plane, counter-clockwise as seen by
// the camera; then pitch (x), which tips the top away from the camera (90: lying flat); then yaw (y),
// where 180 mirrors it left to right.
#include "engine/scene3d/DrawRecord.h"

namespace engine {

// The camera's frame in world space: unit vectors to the right, up and forward (the viewing direction).
struct CameraBasis {
    float right[3] = {1, 0, 0};
    float up[3] = {0, 1, 0};
    float forward[3] = {0, 0, 1};
};

// Corners top-left, top-right, bottom-right, bottom-left of the unrotated quad, whose texture
// coordinates are (0, 0), (1, 0), (1, 1), (0, 1).
void BillboardCorners(const DrawRecord& r, const CameraBasis& basis, float out[4][3]);

} // namespace engine
