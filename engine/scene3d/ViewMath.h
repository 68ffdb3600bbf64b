#pragma once
// Camera and projection: the game's axes (x right, y up, z away from the camera) to GL clip space.
#include <glm/mat4x4.hpp>

#include "engine/scene3d/Billboard.h"

namespace engine {

struct ViewParams {
    float pos[3] = {0, 0, 0};
    float rot[3] = {0, 0, 0}; // degrees: pitch (x), yaw (y), roll (z); 0 looks along +z
    float fovDegrees = 45;    // vertical
    float farDistance = 1000;
    float aspect = 1; // width / height of the target
};

struct ViewMatrices {
    glm::mat4 view{1.0f};     // world -> camera space, depth along +z
    glm::mat4 viewProj{1.0f}; // world -> clip
    CameraBasis billboards;   // camera-facing quads: the camera's frame without its roll
};

inline constexpr float kNearDistance = 0.5f;

ViewMatrices MakeView(const ViewParams& p);
// Pixels from the top-left corner of a width x height target; false when the point is behind the camera.
bool ProjectPoint(const ViewMatrices& m, float x, float y, float z, int width, int height, float& sx,
                  float& sy);

} // namespace engine
