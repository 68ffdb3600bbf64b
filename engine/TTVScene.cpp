/*
 * Creates render surfaces and frees them, holding each in an owning list while callers work
 * through plain pointers.
 */
#include "TTVScene.h"

#include <algorithm>

#include "TTVMesh.h"
#include "TTVRenderSurface.h"
#include "core/EngineContext.h"

TTVScene::TTVScene() = default;
// Defined here because the owning vectors need the complete surface and mesh types to delete their
// elements.
TTVScene::~TTVScene() = default;

TTVRenderSurface* TTVScene::CreateRenderSurface(int width, int height, bool) {
    tv::EngineContext& c = tv::Ctx();
    int screenW = 0, screenH = 0;
    c.backend->DrawableSize(screenW, screenH);
    if (width <= 0) width = screenW;
    if (height <= 0) height = screenH;
    const int maxSide = c.backend->MaxTextureSize();
    width = std::clamp(width, 1, maxSide);
    height = std::clamp(height, 1, maxSide);
    // make_unique could not reach the surface's private constructor; this class can, as its
    // friend.
    surfaces_.push_back(std::unique_ptr<TTVRenderSurface>(new TTVRenderSurface(width, height)));
    return surfaces_.back().get();
}

void TTVScene::DestroyRenderSurface(TTVRenderSurface* surface) {
    std::erase_if(surfaces_,
                  [surface](const std::unique_ptr<TTVRenderSurface>& s) { return s.get() == surface; });
}
