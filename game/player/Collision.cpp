#include "game/player/Collision.h"

#include "engine/Math.h"
#include "game/GameState.h"
#include "game/player/Pickups.h"
#include "game/world/LevelSession.h"

namespace {

void CollectPickups() {
    if (!game.session || !game.session->pickups) return;
    Pickups& pickups = *game.session->pickups;
    for (int i = 1; i <= Pickups::kSlots; ++i) {
        const Pickup& g = pickups.Slot(i);
        if (g.active && engine::Distance2D(g.x, g.y, game.player.x, game.player.y) < 2.5f)
            pickups.CollectGoodie(i);
    }
}

} // namespace

void CollidePlayer() {
    game.collision = CollisionFlags{};
    CollectPickups();
    CollideWithBoxes(game.player, game.levelTables, game.camera.x, 0.15f * game.settings.playerSize, 0,
                     game.collision);
}
