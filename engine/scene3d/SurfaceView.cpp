// The render surface's own projection (its camera is a member).
#include "engine/RenderSurface.h"

namespace engine {

void RenderSurface::SetViewFrustum(float fovDegrees, float farDistance, float aspectScale) {
    fov_ = fovDegrees;
    far_ = farDistance;
    aspectScale_ = aspectScale;
    frustumSet_ = true;
}

bool RenderSurface::GetViewFrustum(float& fovDegrees, float& farDistance, float& aspectScale) const {
    fovDegrees = fov_;
    farDistance = far_;
    aspectScale = aspectScale_;
    return frustumSet_;
}

} // namespace engine
