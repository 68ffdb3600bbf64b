// libFuzzer target over a level's tables: the input's first byte picks merged.obj (even) or collision.obj
// (odd), the rest is the start of the file (the game reads the whole fixed-size block; the remainder
// stays zero). An accepted table then goes through what level loading does with it: the kinds checked
// against a textures list, a shadow laid for every object, the player pushed out of the boxes.
#include "engine/Landscape.h"
#include "game/GameState.h"
#include "game/player/SoldierBody.h"
#include "game/world/LevelTables.h"
#include "game/world/ObjectShadows.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

// How much of a block the last input wrote, so only that is cleared again.
std::size_t dirtyObjects = 0, dirtyBoxes = 0;

void Fill(std::uint8_t* block, std::size_t capacity, std::size_t& dirty, const std::uint8_t* data,
          std::size_t size) {
    std::memset(block, 0, dirty);
    dirty = std::min(size, capacity);
    std::memcpy(block, data, dirty);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    LevelTables& tables = game.levelTables;
    std::string error;
    if (data[0] % 2 == 0) {
        Fill(tables.objectBlock, sizeof tables.objectBlock, dirtyObjects, data + 1, size - 1);
        if (!CheckObjectTable(error)) return 0;
        static const std::vector<std::string> list = {"a.dds", "+", "b.dds"};
        FirstObjectWithUnknownKind(list);
        // One landscape for every input: a new one would take its whole shadow picture each time.
        static engine::Landscape& landscape = *[] {
            auto* flat = new engine::Landscape;
            flat->SetFlatSize(1024, 256);
            return flat;
        }();
        AddObjectShadows(landscape, 0x4C000000u);
    } else {
        Fill(tables.boxBlock, sizeof tables.boxBlock, dirtyBoxes, data + 1, size - 1);
        if (!CheckCollisionTable(error)) return 0;
        for (float x : {-1e30f, 0.0f, 10.0f, 100.0f, 500.0f, 1e30f}) {
            SoldierBody body;
            body.x = x;
            body.y = 10;
            CollisionFlags flags;
            CollideWithBoxes(body, tables, x, 0.3f, 0, flags);
        }
    }
    return 0;
}
