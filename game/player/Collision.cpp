#include "game/player/Collision.h"

#include "engine/Color.h"
#include "engine/Math.h"
#include "engine/MaterialFactory.h"
#include "engine/TextureFactory.h"
#include "game/player/Animation.h"
#include "game/player/Pickups.h"
#include "game/world/LevelTables.h"
#include "game/GameState.h"

#include <cstdlib>

bool col_x = false, col_y = false;

namespace {

float BoxTop(const TCollisionBox& b) {
    return b.y + b.height - b.topInset;
}

bool WithinReach(const TCollisionBox& b, float m) {
    return b.x - b.leftReach - m < p.x && p.x < b.x + b.rightReach + m;
}

// The body from the soles plus 0.1 to the top minus 0.1 against the box's vertical extent.
bool OverlapsBody(const TCollisionBox& b) {
    return p.y + p.top - 0.1f > b.y && BoxTop(b) > p.y - p.feet + 0.1f;
}

bool UnderFeet(const TCollisionBox& b) {
    return BoxTop(b) < p.y - p.feet + 0.1f;
}

void TakeFloor(const TCollisionBox& b, float m) {
    if (!WithinReach(b, m) || !UnderFeet(b)) return;
    p.surface = b.material;
    if (BoxTop(b) > p.boxfloor) p.boxfloor = BoxTop(b);
}

void CollectPickups() {
    if (!Goodies) return;
    for (int i = 1; i <= Tgoodies::kSlots; ++i) {
        const Goodie& g = Goodies->Slot(i);
        if (g.active && engine::Distance2D(g.x, g.y, p.x, p.y) < 2.5f) Goodies->CollectGoodie(i);
    }
}

} // namespace

void Obsluga_Kolizji() {
    col_x = col_y = false;
    CollectPickups();
    p.boxfloor = 0;
    const float m = 0.15f * playerSize;
    for (int k = 1; k <= boxCount; ++k) {
        const TCollisionBox& b = CollisionBox(k);
        const float away = std::abs(b.x - c.x);
        if (away < 12.8f && b.platform == 0) {
            if (WithinReach(b, m) && OverlapsBody(b)) {
                p.speed = 0;
                p.x = p.oldx;
                SetAnimSpeed(0, 0);
                col_x = true;
            }
            if (WithinReach(b, m) && OverlapsBody(b)) {
                p.vspeed = -0.1f;
                p.y = p.oldy;
                SetAnimSpeed(0, 0);
                col_y = true;
            }
        }
        if (away < 16.8f && b.platform != 0) TakeFloor(b, m);
    }
    for (int k = 1; k <= boxCount; ++k) {
        const TCollisionBox& b = CollisionBox(k);
        if (std::abs(b.x - c.x) < 12.8f) TakeFloor(b, m);
    }
}
