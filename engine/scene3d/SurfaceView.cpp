// The render surface's own projection (its camera is a member).
#include "TTVRenderSurface.h"

void TTVRenderSurface::SetViewFrustum(float fovDegrees, float farDistance, float aspectScale) {
    fov_ = fovDegrees;
    far_ = farDistance;
    aspectScale_ = aspectScale;
    frustumSet_ = true;
}

bool TTVRenderSurface::GetViewFrustum(float& fovDegrees, float& farDistance, float& aspectScale) const {
    fovDegrees = fov_;
    farDistance = far_;
    aspectScale = aspectScale_;
    return frustumSet_;
}
