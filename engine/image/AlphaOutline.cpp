/*
 * Builds a convex polygon around the texels whose alpha is not zero. One pass over the pixels
 * records how far those texels reach in each of a fixed set of directions. The picture's rectangle
 * is then cut by one half-plane per direction, and what remains is scaled to texture coordinates.
 * An outline with count 0 comes back when there is nothing to gain or nothing to measure.
 */
#include "engine/image/AlphaOutline.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

struct Point {
    float x, y;
};

// Keeps the part of a convex polygon where dx * x + dy * y <= limit.
int ClipPolygon(const Point* in, int n, float dx, float dy, float limit, Point* out) {
    // Walks the edges in order, so the result keeps the input's winding. The two arrays must not
    // overlap, because in is still being read while out fills up.
    int m = 0;
    for (int i = 0; i < n; ++i) {
        const Point p = in[i], q = in[(i + 1) % n];
        const float dp = dx * p.x + dy * p.y - limit, dq = dx * q.x + dy * q.y - limit;
        if (dp <= 0) out[m++] = p;
        if ((dp < 0) != (dq < 0) && dp != dq) {
            // The distances to the line give the crossing point: dp = -1 and dq = 3 make t = 0.25,
            // a quarter of the way from p to q.
            const float t = dp / (dp - dq);
            out[m++] = Point{p.x + t * (q.x - p.x), p.y + t * (q.y - p.y)};
        }
    }
    return m;
}

float PolygonArea(const Point* p, int n) {
    // Shoelace sum, signed by winding; the absolute value at the end makes either order work.
    float twice = 0;
    for (int i = 0; i < n; ++i) {
        const Point a = p[i], b = p[(i + 1) % n];
        twice += a.x * b.y - b.x * a.y;
    }
    return std::fabs(twice) * 0.5f;
}

} // namespace

AlphaOutline OutlineVisibleTexels(const Image& image, float maxArea) {
    AlphaOutline outline;
    const int w = image.width, h = image.height;
    // Widening before the multiplication keeps large sizes from overflowing int, and the check
    // covers the row reads below.
    if (w <= 0 || h <= 0 || image.rgba.size() < static_cast<size_t>(w) * static_cast<size_t>(h) * 4)
        return outline;
    constexpr int kDirs = AlphaOutline::kDirections;
    float dx[kDirs], dy[kDirs], reach[kDirs];
    for (int k = 0; k < kDirs; ++k) {
        const float a = 2.0f * std::numbers::pi_v<float> * static_cast<float>(k) / kDirs;
        dx[k] = std::cos(a);
        dy[k] = std::sin(a);
        // Lower than any texel can project, so the first visible one replaces it.
        reach[k] = -1e30f;
    }
    bool any = false, transparent = false;
    for (int y = 0; y < h; ++y) {
        const uint8_t* row = image.rgba.data() + static_cast<size_t>(y) * static_cast<size_t>(w) * 4;
        int first = -1, last = -1;
        for (int x = 0; x < w; ++x) {
            if (row[x * 4 + 3] == 0) {
                transparent = true;
                continue;
            }
            if (first < 0) first = x;
            last = x;
        }
        if (first < 0) continue;
        any = true;
        // Along any direction a row reaches furthest at one of its ends; the texel is the square around it.
        for (const int x : {first, last})
            for (const float cx : {0.0f, 1.0f})
                for (const float cy : {0.0f, 1.0f})
                    for (int k = 0; k < kDirs; ++k)
                        reach[k] = std::max(reach[k], dx[k] * (static_cast<float>(x) + cx) +
                                                          dy[k] * (static_cast<float>(y) + cy));
    }
    // With no visible texel reach is still unset, and with no transparent one there is nothing to
    // cut away.
    if (!any || !transparent) return outline;

    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    Point a[AlphaOutline::kMaxVertices + 1] = {{0, 0}, {fw, 0}, {fw, fh}, {0, fh}},
                                         b[AlphaOutline::kMaxVertices + 1];
    int n = 4;
    for (int k = 0; k < kDirs && n > 0; ++k) {
        // The added 1 is the margin for filtering. With only texel (0, 0) visible, direction 0
        // reaches 1 and the cut falls at x = 2. Starting from the rectangle keeps the margin
        // inside the picture.
        n = ClipPolygon(a, n, dx[k], dy[k], reach[k] + 1.0f, b);
        std::copy(b, b + n, a);
    }
    const float area = n >= 3 ? PolygonArea(a, n) / (fw * fh) : 0.0f;
    if (n < 3 || area > maxArea) return outline;
    outline.count = n;
    outline.area = area;
    for (int i = 0; i < n; ++i) {
        // Rounding in the cuts can put a vertex slightly outside the picture.
        outline.uv[i][0] = std::clamp(a[i].x / fw, 0.0f, 1.0f);
        outline.uv[i][1] = std::clamp(a[i].y / fh, 0.0f, 1.0f);
    }
    return outline;
}

} // namespace engine
