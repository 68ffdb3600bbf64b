/*
 * Examines a batch of vertices and answers yes or no about its geometry, its coverage of the
 * target and its opacity. The geometric tests read six vertices per quad and compare coordinates
 * within one small tolerance. Nothing is modified or remembered between calls, so the tests can
 * run in any order. IsOpaqueCopy is the narrowest of the opacity tests and is built from the other
 * two.
 */
#include "engine/render2d/BatchShape.h"

#include <algorithm>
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
    // Once the quad is known to be axis-aligned, the opposite corners a and c hold all four of its
    // edges.
    for (const Vertex2D* v : {&a, &c})
        if (!Whole(v->x) || !Whole(v->y) || !Whole(v->u * texW) || !Whole(v->v * texH)) return false;
    // Absolute values let mirrored quads pass. A quad 32 pixels wide with u from 0 to 0.5 on a
    // texture 64 wide matches, since 0.5 * 64 = 32.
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
    // Texels per pixel, negative when the picture is upside down. With y from 10 to 110, v from 0
    // to 0.5 and texH 200 it is 0.5 * 200 / 100 = 1, and the offset 0 - 10 is whole, so the rows
    // match.
    const float scale = (v2 - v1) * static_cast<float>(texH) / (y2 - y1);
    return Near(std::fabs(scale), 1.0f) && Whole(v1 * static_cast<float>(texH) - scale * y1);
}

bool CoversTarget(const Vertex2D* vertices, int count, int width, int height) {
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    // The first few axis-aligned rectangles, clipped to the target: a picture drawn in strips is a few.
    constexpr int kMaxRectangles = 8;
    float rects[kMaxRectangles][4];
    int n = 0;
    // Rectangles after the eighth are ignored, which can only turn a covered target into a false
    // answer, not the reverse.
    for (int i = 0; i + 5 < count && n < kMaxRectangles; i += 6) {
        const Vertex2D &a = vertices[i], &c = vertices[i + 2];
        const bool rectangle = Near(vertices[i + 1].y, a.y) && Near(vertices[i + 1].x, c.x) &&
                               Near(vertices[i + 5].x, a.x) && Near(vertices[i + 5].y, c.y);
        if (!rectangle) continue;
        float* r = rects[n++];
        // Taking the minimum and maximum accepts mirrored quads; clamping shrinks one that lies
        // outside the target to zero area.
        r[0] = std::clamp(std::fmin(a.x, c.x), 0.0f, w);
        r[1] = std::clamp(std::fmin(a.y, c.y), 0.0f, h);
        r[2] = std::clamp(std::fmax(a.x, c.x), 0.0f, w);
        r[3] = std::clamp(std::fmax(a.y, c.y), 0.0f, h);
    }
    if (n == 0) return false;
    // The rectangles' edges cut the target into cells; each cell's centre must lie in one of them.
    float xs[2 * kMaxRectangles + 2] = {0, w}, ys[2 * kMaxRectangles + 2] = {0, h};
    for (int k = 0; k < n; ++k) {
        xs[2 + 2 * k] = rects[k][0], xs[3 + 2 * k] = rects[k][2];
        ys[2 + 2 * k] = rects[k][1], ys[3 + 2 * k] = rects[k][3];
    }
    const int edges = 2 + 2 * n;
    std::sort(xs, xs + edges);
    std::sort(ys, ys + edges);
    for (int i = 0; i + 1 < edges; ++i) {
        if (xs[i + 1] - xs[i] < kEpsilon) continue;
        for (int j = 0; j + 1 < edges; ++j) {
            if (ys[j + 1] - ys[j] < kEpsilon) continue;
            // No rectangle edge crosses a cell, so its centre speaks for all of it. Strips from y
            // 0 to 300 and 300 to 600 leave two non-empty rows of cells, each inside one strip.
            const float x = (xs[i] + xs[i + 1]) / 2, y = (ys[j] + ys[j + 1]) / 2;
            bool inside = false;
            for (int k = 0; k < n && !inside; ++k)
                inside = x > rects[k][0] && x < rects[k][2] && y > rects[k][1] && y < rects[k][3];
            if (!inside) return false;
        }
    }
    return true;
}

bool IsOpaqueDraw(const Vertex2D* vertices, int count, const BatchState& state) {
    if (state.tapsOntoPicture) return count > 0;
    const bool opaqueTexture = state.texture == 0 || state.ignoreTextureAlpha || state.opaqueTexture;
    // With a source alpha of 1 this pair of factors becomes 1 and 0, so the source simply replaces
    // the target; other factors give no such guarantee.
    if (!opaqueTexture || state.premultiply || state.taps != 0 || state.src != BlendFactor::SrcAlpha ||
        state.dst != BlendFactor::InvSrcAlpha || count <= 0)
        return false;
    for (int i = 0; i < count; ++i)
        if ((vertices[i].rgba >> 24) != 0xFFu) return false;
    return true;
}

bool IsOpaqueCopy(const Vertex2D* vertices, int count, const BatchState& state) {
    return state.texture != 0 && IsOpaqueDraw(vertices, count, state) && AllOpaqueWhite(vertices, count);
}

} // namespace engine
