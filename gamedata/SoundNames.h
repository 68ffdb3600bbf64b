#pragma once
// Every sound the game plays by name, written once for the content tool (which synthesises the files and
// writes sfx/sound.zqi from this table) and for the game and its tests. Header-only, no dependencies.

#include <array>
#include <cstddef>
#include <string_view>

namespace gamedata {

struct SoundListEntry {
    std::string_view name; // sfx/<name>.wav
    float vol;             // gain before the effects volume
    int pitch;             // integer pitch factor, 1 = as recorded
    bool loop;
};

// Sound table entries the list may fill; the level music takes one more at run time.
inline constexpr std::size_t kSoundListMax = 100;

// Surface materials of collision boxes and the terrain; footsteps are "fs1_N" and "fs2_N".
inline constexpr int kMaterialGround = 0;
inline constexpr int kMaterialWood = 1;
inline constexpr int kMaterialMetal = 2;
inline constexpr int kMaterialRubber = 3;
inline constexpr int kMaterialSnow = 4;
inline constexpr int kSurfaceMaterialCount = 5;
inline constexpr std::string_view kFootstepFirstPrefix = "fs1_";
inline constexpr std::string_view kFootstepSecondPrefix = "fs2_";

// "hurt1" .. "hurt3", one picked at random per hit.
inline constexpr std::string_view kHurtPrefix = "hurt";
inline constexpr int kHurtCount = 3;

// Level music "music_level0" .. "music_level18": not in the list, the level loader adds it as music.
inline constexpr std::string_view kLevelMusicPrefix = "music_level";
inline constexpr int kLevelMusicCount = 19;
inline constexpr std::string_view kDefaultLevelMusic = "music_level0";

// Ambient loops a level names in its info.zqi "ambient" key.
inline constexpr std::string_view kAmbientForest = "ambient1"; // birds and leaves, the default
inline constexpr std::string_view kAmbientWind = "ambient2";   // open wind
inline constexpr std::string_view kAmbientNight = "ambient3";  // crickets
inline constexpr std::string_view kAmbientSnow = "ambient4";   // cold gusts
inline constexpr std::string_view kAmbientWater = "ambient5";  // stream and lapping water
inline constexpr std::string_view kDefaultAmbient = kAmbientForest;

inline constexpr std::array kSoundList = std::to_array<SoundListEntry>({
    // weapons and hits
    {"shoot", 0.8f, 1, false},
    {"splat", 0.9f, 1, false},
    {"woodhit", 0.9f, 1, false},
    {"metalhit", 0.8f, 1, false},
    {"rubberhit", 0.9f, 1, false},
    {"empty", 0.8f, 1, false},
    {"reload", 0.8f, 1, false},
    // soldiers
    {"kill", 0.9f, 1, false},
    {"dead", 1.0f, 1, false},
    {"hurt1", 0.9f, 1, false},
    {"hurt2", 0.9f, 1, false},
    {"hurt3", 0.9f, 1, false},
    {"woosh", 0.6f, 1, false},
    {"warning", 0.6f, 1, true},
    // footsteps by surface material
    {"fs1_0", 0.5f, 1, false},
    {"fs2_0", 0.5f, 1, false},
    {"fs1_1", 0.5f, 1, false},
    {"fs2_1", 0.5f, 1, false},
    {"fs1_2", 0.5f, 1, false},
    {"fs2_2", 0.5f, 1, false},
    {"fs1_3", 0.5f, 1, false},
    {"fs2_3", 0.5f, 1, false},
    {"fs1_4", 0.5f, 1, false},
    {"fs2_4", 0.5f, 1, false},
    // pickups and targets
    {"pickup", 0.8f, 1, false},
    {"powerup", 0.8f, 1, false},
    {"counting", 0.5f, 1, true},
    {"dummyup", 0.7f, 1, false},
    {"dummydown", 0.7f, 1, false},
    // bullet time
    {"btenter", 0.8f, 1, false},
    {"btexit", 0.8f, 1, false},
    {"serce", 0.9f, 1, true},
    // mission events
    {"ctf_mode", 0.8f, 1, false},
    {"end_mission", 0.8f, 1, false},
    {"game_over", 0.8f, 1, false},
    {"popup", 0.7f, 1, false},
    // menus and screens
    {"menu_enter", 0.7f, 1, false},
    {"menu_ontop", 0.5f, 1, false},
    {"menu_click", 0.7f, 1, false},
    {"music_menu", 0.7f, 1, true},
    {"music_levelinfo", 0.7f, 1, true},
    {"music_credits", 0.7f, 1, true},
    {"intro", 0.8f, 1, false},
    {"end", 0.8f, 1, true},
    // ambient loops
    {kAmbientForest, 0.5f, 1, true},
    {kAmbientWind, 0.5f, 1, true},
    {kAmbientNight, 0.5f, 1, true},
    {kAmbientSnow, 0.5f, 1, true},
    {kAmbientWater, 0.5f, 1, true},
});
static_assert(kSoundList.size() <= kSoundListMax);

} // namespace gamedata
