// The GL back end's 3-D entry points, handed to its 3-D renderer.
#include "engine/backend/gl/Gl3DRenderer.h"
#include "engine/backend/gl/GlBackend.h"

#include <epoxy/gl.h>

namespace engine {

GlBackend::GlBackend() = default; // here, where the 3-D renderer's type is complete

uint32_t GlBackend::CreateTerrainMesh(const TerrainVertex* vertices, int vertexCount, const uint32_t* indices,
                                      int indexCount) {
    if (!context_ || !renderer3d_) return 0;
    return renderer3d_->CreateTerrainMesh(vertices, vertexCount, indices, indexCount);
}

void GlBackend::DestroyTerrainMesh(uint32_t mesh) {
    if (context_ && renderer3d_) renderer3d_->DestroyTerrainMesh(mesh);
}

void GlBackend::Submit3D(const Frame3D& frame) {
    if (!context_ || !renderer3d_ || targetWidth_ <= 0 || targetHeight_ <= 0) return;
    if (targetIsWindow_) {
        DrawIntoWindow(frame);
        return;
    }
    ResolveClear(true, true);
    renderer3d_->Draw(frame, true);
}

// The window has no depth buffer: its 3-D is drawn in a window-sized target with one, over what the window
// shows, and copied back.
void GlBackend::DrawIntoWindow(const Frame3D& frame) {
    const int w = targetWidth_, h = targetHeight_;
    if (windowScene_.width != w || windowScene_.height != h) {
        FreeTarget(windowSceneFbo_, windowScene_);
        if (!MakeTarget(w, h, windowSceneFbo_, windowScene_)) return;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, windowSceneFbo_);
    if (!pendingColourClear_) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
        glBlitFramebuffer(0, 0, w, h, 0, 0, w, h, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        glBindFramebuffer(GL_FRAMEBUFFER, windowSceneFbo_);
    }
    ResolveClear(true, true);
    renderer3d_->Draw(frame, false);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // Stored the window's way up: row 0 at the bottom.
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    const Vertex2D quad[6] = {{0, 0, 0, 1, 0xFFFFFFFFu},   {fw, 0, 1, 1, 0xFFFFFFFFu},
                              {fw, fh, 1, 0, 0xFFFFFFFFu}, {0, 0, 0, 1, 0xFFFFFFFFu},
                              {fw, fh, 1, 0, 0xFFFFFFFFu}, {0, fh, 0, 0, 0xFFFFFFFFu}};
    BatchState copy;
    copy.texture = windowScene_.colour;
    copy.ignoreTextureAlpha = true;
    DrawTriangles2D(quad, 6, copy);
}

} // namespace engine
