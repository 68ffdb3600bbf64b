#include "backend/null/NullBackend.h"

namespace tv {

bool NullBackend::Open(const DisplayRequest& request, Log&) {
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
    colourTexture = next_++;
    textures_[colourTexture] = true;
    targets_[id] = colourTexture;
    return id;
}

void NullBackend::DestroyRenderTarget(uint32_t target) {
    auto it = targets_.find(target);
    if (it == targets_.end()) return;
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
    return false;
}

BackendCounters NullBackend::Counters() const {
    BackendCounters c = counters_;
    c.liveTextures = static_cast<int>(textures_.size());
    c.liveRenderTargets = static_cast<int>(targets_.size());
    return c;
}

} // namespace tv
