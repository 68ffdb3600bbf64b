#pragma once
// A level as its text source describes it (content/levels/levelNN.lvl), before compiling.
#include <string>
#include <utility>
#include <vector>

namespace content::levels {

enum class Family { Listed, Tree, Grass, Other }; // Listed: an image of the level's texture list

struct PropSource {
    Family family = Family::Listed;
    std::string file; // Listed: image file relative to gfx/
    int variant = 0;  // Tree/Grass/Other: 1..3, 0 = pick at random
    float x = 0, z = 0, scale = 1;
    float y = 0;          // height above the terrain at (x, z)
    bool onGround = true; // false: y is absolute
    int detail = 1;
    bool fade = false; // a building the player walks through
    bool flip = false; // mirrored
    std::string name;  // empty: derived from the family or file
    int line = 0;
};

struct ScatterSource {
    PropSource prop; // family/file, detail and flip chance
    float from = 0, to = 0, step = 1;
    float zMin = 0, zMax = 0, scaleMin = 1, scaleMax = 1;
    unsigned seed = 0;
};

struct BoxSource {
    float x = 0, width = 1, height = 1;
    float y = 0;          // bottom, absolute when !onGround
    bool onGround = true; // bottom sits on the terrain under x
    float inset = 0;
    int material = 0;
    bool platform = false;
    std::string look; // image stacked under its top down to the ground
    std::string rail; // image standing on its top along it
    int line = 0;
};

struct BotSource {
    float x = 0, y = 0; // y 0: on the ground (or on the box under x)
    int type = 1, dir = 1, standStill = 0, notice = 100, drop = 0;
    bool secondWave = false;
    int line = 0;
};

struct PickupSource {
    float x = 0, y = 0; // y 0: floating over the ground (or the box under x)
    int kind = 1;
    int line = 0;
};

struct PopupSource {
    float left = 0, right = 0;
    std::string tex;
};

// A stretch of the soldiers' line where the way wades through shallow water.
struct FordSource {
    float from = 0, to = 0;
    int line = 0;
};

struct GroundPoint {
    float x = 0, height = 0;
};

struct LevelSource {
    int number = -1;
    std::string title;
    std::string mood = "day";
    std::vector<std::pair<std::string, std::string>> info; // `set` lines in order
    std::vector<GroundPoint> ground;
    float hills = 6;
    bool water = false;
    float waterHeight = 0;
    std::vector<PropSource> props;
    std::vector<ScatterSource> scatters;
    std::vector<BoxSource> boxes;
    std::vector<BotSource> bots;
    std::vector<PickupSource> pickups;
    std::vector<PopupSource> popups;
    std::vector<FordSource> fords;
};

} // namespace content::levels
