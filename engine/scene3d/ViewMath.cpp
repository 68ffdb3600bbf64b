/*
 * Turns a camera's position, angles and projection settings into matrices, and uses those matrices
 * to find the pixel where a world point lands. MakeView builds the view matrix first and
 * multiplies the projection onto it; ProjectPoint then needs only the finished viewProj. Both rest
 * on one rotation helper, which MakeView runs a second time without roll for the billboards.
 */
#include "engine/scene3d/ViewMath.h"

#include <algorithm>
#include <cmath>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/trigonometric.hpp>

namespace engine {
namespace {

// Columns: where the camera's right, up and forward axes point, for yaw * pitch * roll.
glm::mat3 Orientation(float pitchDeg, float yawDeg, float rollDeg) {
    // Roll is applied first, then pitch, then yaw. With roll 0, yaw 90 makes forward (1, 0, 0),
    // and pitch 90 at yaw 0 makes it (0, -1, 0), so positive pitch looks down.
    const float cx = std::cos(glm::radians(pitchDeg)), sx = std::sin(glm::radians(pitchDeg));
    const float cy = std::cos(glm::radians(yawDeg)), sy = std::sin(glm::radians(yawDeg));
    const float cz = std::cos(glm::radians(rollDeg)), sz = std::sin(glm::radians(rollDeg));
    const glm::mat3 roll(glm::vec3(cz, sz, 0), glm::vec3(-sz, cz, 0), glm::vec3(0, 0, 1));
    const glm::mat3 pitch(glm::vec3(1, 0, 0), glm::vec3(0, cx, sx), glm::vec3(0, -sx, cx));
    const glm::mat3 yaw(glm::vec3(cy, 0, -sy), glm::vec3(0, 1, 0), glm::vec3(sy, 0, cy));
    return yaw * pitch * roll;
}

void Store(const glm::vec3& v, float out[3]) {
    out[0] = v.x;
    out[1] = v.y;
    out[2] = v.z;
}

} // namespace

ViewMatrices MakeView(const ViewParams& p) {
    ViewMatrices m;
    const glm::mat3 axes = Orientation(p.rot[0], p.rot[1], p.rot[2]);
    const glm::vec3 eye(p.pos[0], p.pos[1], p.pos[2]);
    // The inverse of a rotation is its transpose: rows are the camera's axes.
    const glm::mat3 toCamera = glm::transpose(axes);
    m.view = glm::mat4(toCamera);
    // The eye is rotated into camera axes before it is negated, so the eye's own position maps to
    // the origin.
    m.view[3] = glm::vec4(-(toCamera * eye), 1.0f);
    // The clamps keep the projection finite: a field of view of 0 or 180 degrees, a zero aspect or
    // a far plane on the near one would break it. The far plane is never nearer than 1.0, twice
    // the near distance.
    const float fov = glm::radians(std::clamp(p.fovDegrees, 1.0f, 170.0f));
    const float aspect = p.aspect > 0 ? p.aspect : 1.0f;
    const float farDistance = std::max(p.farDistance, kNearDistance * 2);
    m.viewProj = glm::perspectiveLH_NO(fov, aspect, kNearDistance, farDistance) * m.view;
    const glm::mat3 upright = Orientation(p.rot[0], p.rot[1], 0);
    Store(upright[0], m.billboards.right);
    Store(upright[1], m.billboards.up);
    Store(upright[2], m.billboards.forward);
    return m;
}

bool ProjectPoint(const ViewMatrices& m, float x, float y, float z, int width, int height, float& sx,
                  float& sy) {
    const glm::vec4 clip = m.viewProj * glm::vec4(x, y, z, 1.0f);
    // For this projection w is the depth in front of the camera, so the test also prevents a
    // division by zero. A point nearer than the near plane but still in front passes.
    if (clip.w <= 1e-6f) {
        sx = sy = 0;
        return false;
    }
    sx = (clip.x / clip.w * 0.5f + 0.5f) * static_cast<float>(width);
    // Clip y points up and pixel y down, hence the subtraction: at height 600, y/w = 1 gives 0 and
    // y/w = -1 gives 600.
    sy = (0.5f - clip.y / clip.w * 0.5f) * static_cast<float>(height);
    return true;
}

} // namespace engine
