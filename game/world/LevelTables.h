#pragma once
// The running level's plain data: its object table, collision boxes, object kinds, texture list, and
// the values of its info.zqi.
#include "game/world/LevelFolder.h"
#include "gamedata/LevelFormat.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Mesh;
}

using LevelObject = gamedata::level::Object;
using CollisionBox = gamedata::level::Box;

// One kind of level object: its billboard size (from gfx\ratio.zqi).
struct ObjectKind {
    float width = 1;
    float height = 1;
};

constexpr int kObjectKinds = 256; // 1..255

struct LevelTables {
    int32_t objectCount = 0;
    int32_t boxCount = 0;
    // Object k for k = 0..objectCount (0 is the empty slot in front of the first object).
    LevelObject& Object(int k);
    const LevelObject& Object(int k) const;
    // Box k for k = 1..boxCount.
    CollisionBox& Box(int k);
    const CollisionBox& Box(int k) const;

    ObjectKind kinds[kObjectKinds];
    // The level's texture list (line i names object kind i, "+" keeps a number free), kept from loading
    // the level's textures until they are unloaded.
    std::vector<std::string> textureList;

    // Object k lives at 124 k + 2 of the file; the block is read as it stands and used in place.
    alignas(8) uint8_t objectBlock[gamedata::level::ObjectOffset(gamedata::level::kMaxObjects) +
                                   gamedata::level::kObjectSize] = {};
    alignas(8) uint8_t
        boxBlock[gamedata::level::BoxOffset(gamedata::level::kMaxBoxes) + gamedata::level::kBoxSize] = {};
};

// Farther than this from the origin a level position can only be a broken file; such a number in a level
// file counts as unreadable (sums of numbers near the float limit would become infinite, then NaN).
constexpr float kFarthestPlace = 100000;
// A finite number within kFarthestPlace either way: the only kind a level file may hold.
bool IsLevelNumber(float v);

// Every key of a level's info.zqi with its default; a number beyond kFarthestPlace gives the default.
struct LevelInfo {
    float waterHeight = 0, startX = 0, endX = 1024, startY = 10, minX = 0, maxX = 1024;
    int32_t startClips = 0;
    std::string music = "music_level0", ambient = "ambient1";
    int32_t moveSky = 0;
    float light1[3] = {1, 1, 1}, light2[3] = {1, 1, 1}, fog[3] = {1, 1, 1};
    float light1Dir[3] = {0, -2, -3}, light2Dir[3] = {-5, -5, -5};
    int32_t nightMode = 0, ctfMode = 0;
    float fogStart = 60, fogEnd = 100;
    int32_t snowing = 0, treeTexNo = 1, grassTexNo = 1, otherTexNo = 1, waterEnabled = 0;
};
LevelInfo ReadLevelInfo(const LevelFolder& level);

// Read merged.obj / collision.obj of a level into game.levelTables. False with a message naming the
// fault (the record and field of a number that is not a level number); the counts are then 0.
bool ReadObjectTable(const std::string& path, std::string& error);
bool ReadCollisionTable(const std::string& path, std::string& error);
// Their checks of the blocks as they stand in game.levelTables (the fuzz targets fill them from memory).
bool CheckObjectTable(std::string& error);
bool CheckCollisionTable(std::string& error);
// The first object whose kind the texture list does not create (0 when all are fine).
int FirstObjectWithUnknownKind(const std::vector<std::string>& textureList);
