/*
 * Computes a billboard's four world-space corners from its record and the camera's axes. The pivot
 * shift comes before scaling and rotation, so the quad grows and turns about its position rather
 * than its centre.
 */
#include "engine/scene3d/Billboard.h"

#include <cmath>
#include <numbers>

namespace engine {

void BillboardCorners(const DrawRecord& r, const CameraBasis& basis, float out[4][3]) {
    constexpr float kRad = std::numbers::pi_v<float> / 180.0f;
    const float hw = r.size[0] * 0.5f, hh = r.size[1] * 0.5f;
    const float xs[4] = {-hw, hw, hw, -hw};
    const float ys[4] = {hh, hh, -hh, -hh};
    // Unrotated quads skip the trigonometry and stay exactly in the camera's plane.
    const bool rotated = r.rot[0] != 0.0f || r.rot[1] != 0.0f || r.rot[2] != 0.0f;
    float cz = 1, sz = 0, cx = 1, sx = 0, cy = 1, sy = 0;
    if (rotated) {
        cz = std::cos(r.rot[2] * kRad), sz = std::sin(r.rot[2] * kRad);
        cx = std::cos(r.rot[0] * kRad), sx = std::sin(r.rot[0] * kRad);
        cy = std::cos(r.rot[1] * kRad), sy = std::sin(r.rot[1] * kRad);
    }
    for (int i = 0; i < 4; ++i) {
        float x = (xs[i] + r.pivot[0]) * r.scale[0];
        float y = (ys[i] + r.pivot[1]) * r.scale[1];
        float z = 0;
        if (rotated) {
            const float x1 = x * cz - y * sz, y1 = x * sz + y * cz; // roll
            // At 90 degrees the cosine is 0 and the sine 1, so a top corner at height 0.5 ends at
            // height 0 and 0.5 further forward.
            const float y2 = y1 * cx, z2 = y1 * sx;                 // pitch (z was 0)
            x = x1 * cy + z2 * sy;                                  // yaw
            z = -x1 * sy + z2 * cy;
            y = y2;
        }
        for (int k = 0; k < 3; ++k)
            out[i][k] = r.pos[k] + basis.right[k] * x + basis.up[k] * y + basis.forward[k] * z;
    }
}

} // namespace engine
