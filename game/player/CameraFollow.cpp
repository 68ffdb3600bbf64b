#include "game/player/CameraFollow.h"

#include "engine/Camera.h"
#include "engine/RenderSurface.h"
#include "engine/Scene.h"
#include "game/GameState.h"
#include "game/player/Player.h"
#include "game/world/LevelSession.h"

#include <cstdlib>

namespace {

// Covers 0.4 % of the lag per millisecond; the second test undoes an overshoot of a very long frame.
float Approach(float position, float target, float lag) {
    if (target > position) position += std::abs(lag) * game.stepMs * 0.004f;
    if (target < position) position -= std::abs(lag) * game.stepMs * 0.004f;
    return position;
}

} // namespace

void FollowCamera() {
    CameraRecord& camera = game.camera;
    camera.targetX = game.player.x + game.aim.offsetX * 0.5f;
    camera.lagX = camera.targetX - camera.x;
    camera.z = game.player.slowMotion != 1 ? 0 : camera.baseZ - std::abs(camera.lagX) * 0.5f;
    if (camera.z < -7.8f) camera.z = -7.8f;
    float g = TerrainHeight(camera.x, game.player.z);
    if (g < CurrentLevelInfo().waterHeight) g = CurrentLevelInfo().waterHeight;
    camera.targetY = game.player.aboveGround / 6 + g + 2.1f;
    camera.lagY = camera.targetY - camera.y;
    camera.x = Approach(camera.x, camera.targetX, camera.lagX);
    camera.y = Approach(camera.y, camera.targetY, camera.lagY);
    if (game.session && game.session->camera) game.session->camera->SetPosition(camera.x, camera.y, camera.z);
    // Slow motion widens the view by up to 8 degrees.
    const float fov = game.player.slowMotion > 1 ? camera.fov + game.player.slowMotion : camera.fov;
    if (game.scene) game.scene->SetViewFrustum(fov, 110);
    if (game.renderSurface) {
        game.renderSurface->SetViewFrustum(fov, 110, 1.0f);
        // The post-processed picture tilts a little while the camera lags behind; without post-processing
        // the world is drawn through the scene's camera.
        if (game.settings.postProcessing == 1) {
            engine::Camera* surfaceCamera = game.renderSurface->GetCamera();
            surfaceCamera->SetPosition(camera.x, camera.y, camera.z);
            surfaceCamera->SetRotation(0, 0, camera.lagX / 3);
        }
    }
}
