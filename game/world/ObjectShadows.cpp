/*
 * Lays a square shadow decal, centred on the object, under each entry of the level's object table
 * except grass.
 */
#include "game/world/ObjectShadows.h"

#include "engine/Landscape.h"
#include "game/GameState.h"

#include <cstring>
#include <string_view>

namespace lf = gamedata::level;

void AddObjectShadows(engine::Landscape& landscape, uint32_t shade) {
    for (int k = game.levelTables.objectCount; k >= 1; --k) {
        const LevelObject& o = game.levelTables.Object(k);
        // The length is bounded because a name may fill its field without a closing zero.
        if (std::string_view(o.name, strnlen(o.name, lf::kNameLength)) == "grass") continue;
        // Half the decal's side: scale 8 gives r = 2, a decal 4 wide.
        const float r = o.scale / 4;
        landscape.AddShadowDecal(
            {.color = shade, .x1 = o.x - r, .z1 = o.z - r, .x2 = o.x + r, .z2 = o.z + r});
    }
}
