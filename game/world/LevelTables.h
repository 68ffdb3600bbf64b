#pragma once
// The running level's plain data: its object table, collision boxes, object kinds and info.zqi values.
#include "gamedata/LevelFormat.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Mesh;
}

using TLevelObject = gamedata::level::Object;
using TCollisionBox = gamedata::level::Box;

struct TObjKind {
    engine::Mesh* mesh = nullptr;
    float width = 1;
    float height = 1;
};

constexpr int kObjectKinds = 256; // 1..255
extern TObjKind objectKinds[kObjectKinds];

extern int32_t objectCount;
extern int32_t boxCount;
// Object k for k = 0..objectCount (0 is the empty slot in front of the first object).
TLevelObject& LevelObject(int k);
// Box k for k = 1..boxCount.
TCollisionBox& CollisionBox(int k);

// The level's texture list (line i names object kind i, "+" keeps a number free), kept from
// LoadLevelTex until UnLoadLevelTex.
extern std::vector<std::string> levelTextureList;

// Every key of a level's info.zqi with its default.
struct TLevelInfoFile {
    float water_height = 0, start_x = 0, end_x = 1024, start_y = 10, min_x = 0, max_x = 1024;
    int32_t startac = 0;
    std::string music = "music_level0", ambient = "ambient1";
    int32_t move_sky = 0;
    float light1[3] = {1, 1, 1}, light2[3] = {1, 1, 1}, fog[3] = {1, 1, 1};
    float light1Dir[3] = {0, -2, -3}, light2Dir[3] = {-5, -5, -5};
    int32_t night_mode = 0, ctf_mode = 0;
    float fog_start = 60, fog_end = 100;
    int32_t snowing = 0, tree_tex_no = 1, grass_tex_no = 1, other_tex_no = 1, water_enabled = 0;
};
TLevelInfoFile ReadLevelInfo(int level);

// Reads merged.obj / collision.obj of a level. False with a message naming the file and the fault;
// the counts are then 0.
bool ReadObjectTable(const std::string& path, std::string& error);
bool ReadCollisionTable(const std::string& path, std::string& error);
// The first object whose kind the texture list does not create (0 when all are fine).
int FirstObjectWithUnknownKind(const std::vector<std::string>& textureList);

// "lvl\level<N>\<file>"
std::string LevelFile(int level, const char* file);
