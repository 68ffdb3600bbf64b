#include "engine/render2d/BatchShape.h"

#include <cmath>

namespace engine {
namespace {

constexpr float kEpsilon = 1e-3f;

bool Whole(float v) {
    return std::fabs(v - std::round(v)) < kEpsilon;
}

bool Near(float a, float b) {
    return std::fabs(a - b) < kEpsilon;
}

bool QuadIsPixelExact(const Vertex2D* q, float texW, float texH) {
    const Vertex2D &a = q[0], &b = q[1], &c = q[2], &d = q[5];
    // Corners run a (top-left), b, c, d around the rectangle.
    const bool axisAligned = Near(a.y, b.y) && Near(b.x, c.x) && Near(c.y, d.y) && Near(d.x, a.x) &&
                             Near(a.v, b.v) && Near(b.u, c.u) && Near(c.v, d.v) && Near(d.u, a.u);
    if (!axisAligned) return false;
    for (const Vertex2D* v : {&a, &c})
        if (!Whole(v->x) || !Whole(v->y) || !Whole(v->u * texW) || !Whole(v->v * texH)) return false;
    return Near(std::fabs(c.x - a.x), std::fabs(c.u - a.u) * texW) &&
           Near(std::fabs(c.y - a.y), std::fabs(c.v - a.v) * texH);
}

} // namespace

bool AllOpaqueWhite(const Vertex2D* vertices, int count) {
    for (int i = 0; i < count; ++i)
        if (vertices[i].rgba != 0xFFFFFFFFu) return false;
    return count > 0;
}

bool IsPixelExact(const Vertex2D* vertices, int count, int texW, int texH) {
    if (count <= 0 || count % 6 != 0 || texW <= 0 || texH <= 0) return false;
    for (int i = 0; i < count; i += 6)
        if (!QuadIsPixelExact(vertices + i, static_cast<float>(texW), static_cast<float>(texH))) return false;
    return true;
}

bool RowsMatchPixels(float y1, float y2, float v1, float v2, int texH) {
    if (texH <= 0 || Near(y1, y2)) return false;
    const float scale = (v2 - v1) * static_cast<float>(texH) / (y2 - y1);
    return Near(std::fabs(scale), 1.0f) && Whole(v1 * static_cast<float>(texH) - scale * y1);
}

bool CoversTarget(const Vertex2D* vertices, int count, int width, int height) {
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    for (int i = 0; i + 5 < count; i += 6) {
        const Vertex2D &a = vertices[i], &c = vertices[i + 2];
        const float left = std::fmin(a.x, c.x), right = std::fmax(a.x, c.x);
        const float top = std::fmin(a.y, c.y), bottom = std::fmax(a.y, c.y);
        const bool rectangle = Near(vertices[i + 1].y, a.y) && Near(vertices[i + 1].x, c.x) &&
                               Near(vertices[i + 5].x, a.x) && Near(vertices[i + 5].y, c.y);
        if (rectangle && left <= kEpsilon && top <= kEpsilon && right >= w - kEpsilon &&
            bottom >= h - kEpsilon)
            return true;
    }
    return false;
}

bool IsOpaqueCopy(const Vertex2D* vertices, int count, const BatchState& state) {
    return state.texture != 0 && state.ignoreTextureAlpha && !state.premultiply && state.taps == 0 &&
           state.src == BlendFactor::SrcAlpha && state.dst == BlendFactor::InvSrcAlpha &&
           AllOpaqueWhite(vertices, count);
}

} // namespace engine
