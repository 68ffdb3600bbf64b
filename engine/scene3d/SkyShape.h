#pragma once
// The sky backdrop: a vertical sheet across the level, facing the camera.

namespace engine {

struct SkyShape {
    bool built = false;
    float x1 = -100, x2 = 1124; // along the level
    float z = 100;              // depth of the sheet
    float yBottom = 0, yTop = 65;
    float tileU = 1, tileV = 1;
};

} // namespace engine
