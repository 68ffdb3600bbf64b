/*
 * Stands in for a graphics device by bookkeeping alone. Create calls check their arguments and
 * record a number drawn from one shared counter, and destroy calls erase that record. Draw calls
 * add to running totals, which Counters joins with the sizes of the live maps.
 */
#include "engine/backend/null/NullBackend.h"

#include "engine/backend/Frame3D.h"
#include "engine/pad/Pads.h"

namespace engine {

// No window: the pads (when started) are all SDL has to say.
WindowEvents NullBackend::PumpEvents(InputState& input, Pads& pads) {
    pads.PumpAlone(input);
    return {};
}

bool NullBackend::Open(const DisplayRequest& request, Log&) {
    // A negative size is stored as 0 and opening still succeeds.
    width_ = request.width > 0 ? request.width : 0;
    height_ = request.height > 0 ? request.height : 0;
    open_ = true;
    return true;
}

void NullBackend::DrawableSize(int& width, int& height) const {
    width = width_;
    height = height_;
}

void NullBackend::WindowCentre(int& x, int& y) const {
    x = width_ / 2;
    y = height_ / 2;
}

uint32_t NullBackend::CreateTexture(int width, int height, const uint8_t* rgba) {
    // 0 means failure here; numbering starts at 1, so it stays apart from the handles given out.
    if (width <= 0 || height <= 0 || !rgba) return 0;
    const uint32_t id = next_++;
    textures_[id] = true;
    return id;
}

void NullBackend::DestroyTexture(uint32_t texture) {
    textures_.erase(texture);
}

uint32_t NullBackend::CreateRenderTarget(int width, int height, uint32_t& colourTexture) {
    colourTexture = 0;
    if (width <= 0 || height <= 0) return 0;
    const uint32_t id = next_++;
    // A target uses two numbers: on a fresh back end it becomes 1 and its colour texture 2. That
    // texture counts among the live textures as well.
    colourTexture = next_++;
    textures_[colourTexture] = true;
    targets_[id] = colourTexture;
    return id;
}

void NullBackend::DestroyRenderTarget(uint32_t target) {
    auto it = targets_.find(target);
    if (it == targets_.end()) return;
    // The colour texture goes with its target; if it was destroyed earlier, this erase does
    // nothing.
    textures_.erase(it->second);
    targets_.erase(it);
}

void NullBackend::DrawTriangles2D(const Vertex2D*, int count, const BatchState&) {
    if (count <= 0) return;
    ++counters_.drawCalls;
    counters_.vertices += count;
}

bool NullBackend::Present(std::vector<uint8_t>*, int& width, int& height) {
    width = width_;
    height = height_;
    // The size is filled in, but the capture vector is left untouched.
    return false;
}

BackendCounters NullBackend::Counters() const {
    // Live counts are set on a copy, so they come from the maps at the moment of asking.
    BackendCounters c = counters_;
    c.liveTextures = static_cast<int>(textures_.size());
    c.liveRenderTargets = static_cast<int>(targets_.size());
    c.liveBuffers = static_cast<int>(meshes3d_.size());
    return c;
}

uint32_t NullBackend::CreateTerrainMesh(const TerrainVertex* vertices, int vertexCount,
                                        const uint32_t* indices, int indexCount) {
    if (!vertices || !indices || vertexCount <= 0 || indexCount <= 0) return 0;
    const uint32_t id = next_++;
    meshes3d_[id] = true;
    return id;
}

void NullBackend::DestroyTerrainMesh(uint32_t mesh) {
    meshes3d_.erase(mesh);
}

void NullBackend::Submit3D(const Frame3D& frame) {
    // Counts what a GPU back end would issue: one call per run, one per visible terrain chunk.
    counters_.drawCalls3D += frame.skyRunCount + frame.waterRunCount + frame.runCount;
    // With 1 sky run, 2 water runs, 5 other runs and 4 chunks, the total grows by 12.
    if (frame.terrain) counters_.drawCalls3D += frame.terrain->chunks;
}

} // namespace engine
