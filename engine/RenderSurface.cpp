/*
 * Wraps a back-end render target whose colour picture is also entered in the texture registry.
 * StartRender and EndRender flush the 2-D batch before switching, so queued quads land in the
 * target they were meant for, and keep the context's bound target and size in step. The generation
 * noted at creation tells whether the handles still belong to the current back end.
 */
#include "engine/RenderSurface.h"

#include "engine/core/EngineContext.h"
#include "engine/scene3d/World3D.h"

namespace engine {

namespace {
int g_surfaceSerial = 0;
}

RenderSurface::RenderSurface(int width, int height) : width_(width), height_(height) {
    EngineContext& c = Ctx();
    generation_ = c.generation;
    uint32_t colour = 0;
    target_ = c.backend->CreateRenderTarget(width, height, colour);
    if (!target_) {
        c.log.Say(EngineMessage::RenderSurfaceFailed, std::to_string(width) + "x" + std::to_string(height));
        // The object lives on with size, target and texture 0; StartRender then does nothing.
        width_ = height_ = 0;
        return;
    }
    TextureEntry e;
    e.key = "#surface" + std::to_string(++g_surfaceSerial);
    e.width = e.imageWidth = width;
    e.height = e.imageHeight = height;
    e.handle = colour;
    e.owner = kEngineOwner;
    uint32_t previous = 0;
    texture_ = c.textures.Register(e, previous);
}

RenderSurface::~RenderSurface() {
    // Comes before the early return, so the world never keeps a pointer to a dead surface.
    if (World3D().boundSurface == this) World3D().boundSurface = nullptr;
    EngineContext& c = Ctx();
    if (generation_ != c.generation || !target_) return; // the back end that made it is gone
    if (active_) EndRender();
    // Queued quads may still use this picture.
    c.batch.Flush();
    c.textures.Remove(texture_); // the colour texture goes with the target
    c.backend->DestroyRenderTarget(target_);
}

void RenderSurface::StartRender(bool clear) {
    EngineContext& c = Ctx();
    if (generation_ != c.generation || !target_) return;
    c.batch.Flush();
    c.backend->BindRenderTarget(target_, width_, height_);
    c.boundTarget = target_;
    c.targetWidth = width_;
    c.targetHeight = height_;
    active_ = true;
    World3D().boundSurface = this; // 3-D drawing from here on looks through this surface's camera
    if (clear && !c.drawingOff) c.backend->Clear();
}

void RenderSurface::EndRender() {
    EngineContext& c = Ctx();
    if (!active_ || generation_ != c.generation) return;
    c.batch.Flush();
    active_ = false;
    if (World3D().boundSurface == this) World3D().boundSurface = nullptr;
    // Another surface was started meanwhile; its binding stays.
    if (c.boundTarget != target_) return;
    c.backend->BindRenderTarget(0, 0, 0);
    c.boundTarget = 0;
    c.backend->DrawableSize(c.targetWidth, c.targetHeight);
}

int RenderSurface::GetTexture() const {
    return generation_ == Ctx().generation ? texture_ : 0;
}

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
