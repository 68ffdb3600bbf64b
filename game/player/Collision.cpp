/*
 * Goes through the slots and hands those less than 2.5 units from the player to CollectGoodie,
 * measuring from game.player and not from the body passed in.
 */
#include "game/player/Collision.h"

#include "engine/Math.h"
#include "game/GameState.h"
#include "game/player/Pickups.h"
#include "game/world/LevelSession.h"

void CollectPickups(SoldierBody&) {
    if (!game.session || !game.session->pickups) return;
    Pickups& pickups = *game.session->pickups;
    for (int i = 1; i <= Pickups::kSlots; ++i) {
        const Pickup& g = pickups.Slot(i);
        if (g.active && engine::Distance2D(g.x, g.y, game.player.x, game.player.y) < 2.5f)
            pickups.CollectGoodie(i);
    }
}
