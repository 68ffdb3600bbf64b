/*
 * Stores a position and three angles in degrees, and registers the newest public camera in the
 * world state as the scene's. Cameras made with the surface tag stay out of that registration.
 */
#include "engine/Camera.h"

#include <cmath>
#include <numbers>

#include "engine/scene3d/World3D.h"

namespace engine {

Camera::Camera() {
    World3D().sceneCamera = this;
}

Camera::Camera(SurfaceTag) : sceneCamera_(false) {}

Camera::~Camera() {
    // A newer camera may hold the place by now, so only the registered one clears it. An earlier
    // camera is not put back.
    if (sceneCamera_ && World3D().sceneCamera == this) World3D().sceneCamera = nullptr;
}

void Camera::SetPosition(float x, float y, float z) {
    pos_[0] = x;
    pos_[1] = y;
    pos_[2] = z;
    placed_ = true;
}

void Camera::SetLookAt(float fromX, float fromY, float fromZ, float toX, float toY, float toZ) {
    SetPosition(fromX, fromY, fromZ);
    const float dx = toX - fromX, dy = toY - fromY, dz = toZ - fromZ;
    const float flat = std::hypot(dx, dz);
    if (flat == 0.0f && dy == 0.0f) return; // no direction: keep the rotation
    constexpr float kDeg = 180.0f / std::numbers::pi_v<float>;
    // From the origin to (0, -1, 1), flat is 1 and the pitch comes out as +45; towards (1, 0, 0)
    // the yaw is 90.
    rot_[0] = -std::atan2(dy, flat) * kDeg; // positive pitch looks down
    rot_[1] = std::atan2(dx, dz) * kDeg;
    rot_[2] = 0;
}

void Camera::SetRotation(float x, float y, float z) {
    rot_[0] = x;
    rot_[1] = y;
    rot_[2] = z;
    placed_ = true;
}

void Camera::GetPosition(float& x, float& y, float& z) const {
    x = pos_[0];
    y = pos_[1];
    z = pos_[2];
}

void Camera::GetRotation(float& x, float& y, float& z) const {
    x = rot_[0];
    y = rot_[1];
    z = rot_[2];
}

} // namespace engine
