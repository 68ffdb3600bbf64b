// The GL back end's 3-D entry points, handed to its 3-D renderer.
#include "backend/gl/Gl3DRenderer.h"
#include "backend/gl/GlBackend.h"

namespace tv {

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
    ResolveClear(true, true);
    renderer3d_->Draw(frame, !targetIsWindow_);
}

} // namespace tv
