#pragma once
// The convex outline of a picture's visible texels, so a blended billboard rasterises little more than
// what shows: a software rasteriser pays for every covered pixel, transparent or not.
#include "engine/image/Image.h"

namespace engine {

struct AlphaOutline {
    static constexpr int kDirections = 16;
    static constexpr int kMaxVertices = 4 + kDirections;
    int count = 0;               // 0: no outline worth using (opaque, empty or nearly square)
    float uv[kMaxVertices][2]{}; // convex, in texture coordinates (v down), in order around the outline
    float area = 1;              // share of the whole picture
};

// Every texel with alpha above zero lies inside the outline, widened by a texel so bilinear filtering at
// the edge still reads from inside. Outlines covering more than maxArea of the picture are dropped.
AlphaOutline OutlineVisibleTexels(const Image& image, float maxArea = 0.85f);

// Vertices of the triangle fan over an outline.
inline int OutlineFanVertices(const AlphaOutline& outline) {
    return (outline.count - 2) * 3;
}

// Writes the fan over the outline into out (OutlineFanVertices of them); at(uv) makes the vertex that
// shows texture point uv. Returns the end of what was written.
template <typename Vertex, typename MakeVertex>
Vertex* WriteOutlineFan(const AlphaOutline& outline, Vertex* out, MakeVertex at) {
    const Vertex first = at(outline.uv[0]);
    for (int i = 1; i + 1 < outline.count; ++i) {
        *out++ = first;
        *out++ = at(outline.uv[i]);
        *out++ = at(outline.uv[i + 1]);
    }
    return out;
}

} // namespace engine
