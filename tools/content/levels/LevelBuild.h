#pragma once
// Compiles a level source into what the level folder holds: the info keys, the texture list, the
// object and collision tables, the height map and the bot, pickup and pop-up lists.
#include "LevelSource.h"
#include "Moods.h"
#include "engine/formats/LandscapeFormat.h"
#include "gamedata/LevelFormat.h"
#include "gamedata/SoldierMotion.h"

#include <string>
#include <utility>
#include <vector>

namespace content::levels {

// Soldier measures the level is built and checked against: the game's own, at the standard size.
inline constexpr float kFeet = gamedata::soldier::kFeetPerSize * gamedata::soldier::kStandardSize;
inline constexpr float kTop = gamedata::soldier::kHeadTop;
inline constexpr float kSideMargin = gamedata::soldier::kSideReachPerSize * gamedata::soldier::kStandardSize;
// A start over a box no higher than this over the ground starts on the box.
inline constexpr float kStartDropHeight = 2.5f;
// Water at most this deep over the ground is a ford a soldier wades through.
inline constexpr float kFordDepth = 1.6f;
// A box wider than this is cut into pieces: the game only looks at boxes whose x lies near the camera.
inline constexpr float kMaxBoxPiece = 4.0f;

struct CompiledLevel {
    int number = 0;
    std::string title;
    const Mood* mood = nullptr;
    std::vector<std::pair<std::string, std::string>> info; // every info.zqi key, in the file's order
    std::vector<std::string> textures;
    std::vector<gamedata::level::Object> objects; // nearest first
    std::vector<gamedata::level::Box> boxes;
    engine::formats::Landscape land;
    std::vector<BotSource> bots, secondWave;
    std::vector<PickupSource> pickups;
    std::vector<PopupSource> popups;
    std::vector<FordSource> fords;
    float startX = 0, endX = 1024, startY = 10, minX = 0, maxX = 1024, waterHeight = 0;
    bool ctf = false, water = false, snowing = false, night = false;

    // Ground height on the soldiers' line.
    float GroundAt(float x) const { return land.HeightAt(x, gamedata::level::kPlayerDepth); }
    std::string Info(const std::string& key) const;
};

// False with a message naming the source line when the source asks for something impossible
// (an unknown mood or info key, a name too long for the table, ...).
bool CompileLevel(const LevelSource& source, CompiledLevel& out, std::string& error);

// Highest top of a box spanning x, or nothing.
std::optional<float> BoxTopAt(const std::vector<gamedata::level::Box>& boxes, float x);

} // namespace content::levels
