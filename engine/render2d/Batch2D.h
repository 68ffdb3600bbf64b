#pragma once
// The one 2-D vertex array of the engine: quads accumulate here and go to the back end in one draw call
// per run of identical state (texture and blending), at End, on a state change or when the array is full.
#include <array>

#include "engine/backend/Backend.h"

namespace engine {

class Batch2D {
  public:
    static constexpr int kMaxVertices = 6 * 2048;

    void Attach(Backend* backend) { backend_ = backend; }
    // Room for n vertices (n <= kMaxVertices) under state; flushes first when the state differs or the
    // array is full. Returns nullptr only when n is out of range.
    Vertex2D* Reserve(const BatchState& state, int n);
    void Flush();
    void Discard() { count_ = 0; }
    // While set, every flush drops what is pending, the recorded 3-D frame too, instead of drawing it.
    void SetDiscarding(bool on) { discarding_ = on; }
    int Pending() const { return count_; }

  private:
    std::array<Vertex2D, kMaxVertices> vertices_{};
    int count_ = 0;
    BatchState state_{};
    Backend* backend_ = nullptr;
    bool discarding_ = false;
};

// Game colour 0xAARRGGBB to the vertex byte order r, g, b, a.
inline uint32_t VertexColour(uint32_t argb) {
    return ((argb >> 16) & 0xFFu) | (argb & 0xFF00u) | ((argb & 0xFFu) << 16) | (argb & 0xFF000000u);
}

// A quad with corners in the order top-left, top-right, bottom-right, bottom-left (xy and uv: 8 floats).
void PushQuad(Batch2D& batch, const BatchState& state, const float* xy, const float* uv,
              const uint32_t* argb);

} // namespace engine
