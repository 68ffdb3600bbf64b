#include "game/player/CameraFollow.h"

#include "engine/Camera.h"
#include "engine/RenderSurface.h"
#include "engine/Scene.h"
#include "game/player/Player.h"
#include "game/GameState.h"

#include <cstdlib>

namespace {

// Covers 0.4 % of the lag per millisecond; the second test undoes an overshoot of a very long frame.
float Approach(float position, float target, float lag) {
    if (target > position) position += std::abs(lag) * ATE * 0.004f;
    if (target < position) position -= std::abs(lag) * ATE * 0.004f;
    return position;
}

} // namespace

void Obsluga_Kamery() {
    c.tx = p.x + aimx * 0.5f;
    c.dx = c.tx - c.x;
    c.z = p.slowmo != 1 ? 0 : c.basez - std::abs(c.dx) * 0.5f;
    if (c.z < -7.8f) c.z = -7.8f;
    float g = TerrainHeight(c.x, p.z);
    if (g < water_height) g = water_height;
    c.ty = p.aboveground / 6 + g + 2.1f;
    c.dy = c.ty - c.y;
    c.x = Approach(c.x, c.tx, c.dx);
    c.y = Approach(c.y, c.ty, c.dy);
    if (Camera) Camera->SetPosition(c.x, c.y, c.z);
    // Slow motion widens the view by up to 8 degrees.
    const float fov = p.slowmo > 1 ? c.fov + p.slowmo : c.fov;
    if (Scene) Scene->SetViewFrustum(fov, 110);
    if (RenderSurface) {
        RenderSurface->SetViewFrustum(fov, 110, 1.0f);
        // The post-processed picture tilts a little while the camera lags behind.
        engine::Camera* surfaceCamera = RenderSurface->GetCamera();
        surfaceCamera->SetPosition(c.x, c.y, c.z);
        surfaceCamera->SetRotation(0, 0, c.dx / 3);
    }
}
