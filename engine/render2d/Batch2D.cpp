/*
 * Collects 2-D triangles in one array and hands them to the back end when the state changes, the
 * array fills up or Flush is called. Callers fill the space from Reserve straight away, because a
 * later Reserve or Flush may give the same slots out again.
 */
#include "engine/render2d/Batch2D.h"

#include "engine/scene3d/World3D.h"

namespace engine {

Vertex2D* Batch2D::Reserve(const BatchState& state, int n) {
    if (n <= 0 || n > kMaxVertices) return nullptr;
    // Runs before state_ is overwritten, because Flush draws the pending vertices with the old
    // state.
    if (count_ > 0 && (!(state == state_) || count_ + n > kMaxVertices)) Flush();
    state_ = state;
    Vertex2D* out = vertices_.data() + count_;
    count_ += n;
    return out;
}

void Batch2D::Flush() {
    if (discarding_) {
        DiscardPending3D();
        count_ = 0;
        return;
    }
    SubmitPending3D(); // the recorded 3-D frame lies under anything 2-D
    if (count_ > 0 && backend_) backend_->DrawTriangles2D(vertices_.data(), count_, state_);
    count_ = 0;
}

void PushQuad(Batch2D& batch, const BatchState& state, const float* xy, const float* uv,
              const uint32_t* argb) {
    Vertex2D* v = batch.Reserve(state, 6);
    if (!v) return;
    static constexpr int kOrder[6] = {0, 1, 2, 0, 2, 3};
    for (int i = 0; i < 6; ++i) {
        const int c = kOrder[i];
        v[i] = Vertex2D{xy[c * 2], xy[c * 2 + 1], uv[c * 2], uv[c * 2 + 1], VertexColour(argb[c])};
    }
}

} // namespace engine
