// Where a billboard's corners land: the pivot SetMeshSize gives, roll in the picture's plane, the mirror
// of a soldier facing left and the swing of a practice target.
#include <cmath>
#include <gtest/gtest.h>

#include "engine/scene3d/Billboard.h"

namespace {

struct Corner {
    float x, y, z;
};

// The corners are those of the picture, not of the screen: in a mirrored case tl lies to the right
// of tr.
struct Case {
    const char* name;
    float pos[3], size[2], pivot[2], scale[2], rot[3];
    Corner tl, tr, br, bl;
};

// Copies only the fields that shape the quad; the rest of the record keeps its defaults.
engine::DrawRecord Record(const Case& c) {
    engine::DrawRecord r;
    for (int i = 0; i < 3; ++i) {
        r.pos[i] = c.pos[i];
        r.rot[i] = c.rot[i];
    }
    r.size[0] = c.size[0];
    r.size[1] = c.size[1];
    r.pivot[0] = c.pivot[0];
    r.pivot[1] = c.pivot[1];
    r.scale[0] = c.scale[0];
    r.scale[1] = c.scale[1];
    return r;
}

TEST(BillboardCorners, FollowPivotScaleAndRotation) {
    // Scale comes first, then rotation about the position, where the pivot sits. In the roll case
    // the 2 x 2 quad with pivot 1 spans x 0 to 2, so its top-left (0, 1) turns to (-1, 0). With
    // scale 2 the pivot offset grows from 1 to 2 and the width to 4, so x runs from 0 to 4. A yaw
    // of 180 reverses the effect of pitch on depth, which is why -90 with yaw puts the top at the
    // same z, 26.5, as 90 without.
    const Case cases[] = {
        {"plain quad centred on its position",
         {10, 5, 24.8f},
         {2, 4},
         {0, 0},
         {1, 1},
         {0, 0, 0},
         {9, 7, 24.8f},
         {11, 7, 24.8f},
         {11, 3, 24.8f},
         {9, 3, 24.8f}},
        {"scaled",
         {0, 0, 30},
         {2, 2},
         {0, 0},
         {3, 0.5f},
         {0, 0, 0},
         {-3, 0.5f, 30},
         {3, 0.5f, 30},
         {3, -0.5f, 30},
         {-3, -0.5f, 30}},
        {"pivot: the quad moves right of the position",
         {0, 0, 24.8f},
         {3, 3},
         {0.545f, 0},
         {1, 1},
         {0, 0, 0},
         {-0.955f, 1.5f, 24.8f},
         {2.045f, 1.5f, 24.8f},
         {2.045f, -1.5f, 24.8f},
         {-0.955f, -1.5f, 24.8f}},
        {"roll 90 turns counter-clockwise about the pivot",
         {0, 0, 20},
         {2, 2},
         {1, 0},
         {1, 1},
         {0, 0, 90},
         {-1, 0, 20},
         {-1, 2, 20},
         {1, 2, 20},
         {1, 0, 20}},
        {"yaw 180 mirrors about the pivot",
         {5, 0, 20},
         {2, 2},
         {1, 0},
         {1, 1},
         {0, 180, 0},
         {5, 1, 20},
         {3, 1, 20},
         {3, -1, 20},
         {5, -1, 20}},
        {"pitch 90 lies flat, top away from the camera",
         {0, 1, 25},
         {3, 3},
         {0, 0},
         {1, 1},
         {90, 0, 0},
         {-1.5f, 1, 26.5f},
         {1.5f, 1, 26.5f},
         {1.5f, 1, 23.5f},
         {-1.5f, 1, 23.5f}},
        {"mirrored target at pitch -90 lies the same way",
         {0, 1, 25},
         {3, 3},
         {0, 0},
         {1, 1},
         {-90, 180, 0},
         {1.5f, 1, 26.5f},
         {-1.5f, 1, 26.5f},
         {-1.5f, 1, 23.5f},
         {1.5f, 1, 23.5f}},
        {"scale applies to the pivot offset too",
         {0, 0, 20},
         {2, 2},
         {1, 0},
         {2, 1},
         {0, 0, 0},
         {0, 1, 20},
         {4, 1, 20},
         {4, -1, 20},
         {0, -1, 20}},
    };
    // The default basis looks along +z with +x to the right, and the expected corners in the table
    // hold for that view only.
    const engine::CameraBasis basis;
    for (const Case& c : cases) {
        float out[4][3];
        engine::BillboardCorners(Record(c), basis, out);
        // Same order as the output array: clockwise from the top-left as the unrotated picture is
        // seen.
        const Corner want[4] = {c.tl, c.tr, c.br, c.bl};
        for (int i = 0; i < 4; ++i) {
            EXPECT_NEAR(out[i][0], want[i].x, 1e-4f) << c.name << " corner " << i;
            EXPECT_NEAR(out[i][1], want[i].y, 1e-4f) << c.name << " corner " << i;
            EXPECT_NEAR(out[i][2], want[i].z, 1e-4f) << c.name << " corner " << i;
        }
    }
}

TEST(BillboardCorners, FaceARotatedCamera) {
    // A camera turned 90 degrees to the right: its right is -z, its forward +x.
    engine::CameraBasis basis;
    // Only the components that differ from the default basis are set; up stays as it is, since the
    // camera turns about the vertical.
    basis.right[0] = 0, basis.right[2] = -1;
    basis.forward[0] = 1, basis.forward[2] = 0;
    engine::DrawRecord r;
    // Position, pivot, rotation and scale stay at their defaults, so the quad is centred on the
    // origin and reaches 1 unit to each side. Top-left is half a width against right: -1 * -1 = +1
    // in z.
    r.size[0] = 2;
    r.size[1] = 2;
    float out[4][3];
    engine::BillboardCorners(r, basis, out);
    EXPECT_NEAR(out[0][2], 1, 1e-6f); // top-left lies on the camera's left: +z
    EXPECT_NEAR(out[1][2], -1, 1e-6f);
    for (auto& c : out)
        EXPECT_NEAR(c[0], 0, 1e-6f); // all in the plane facing the camera
}

} // namespace
