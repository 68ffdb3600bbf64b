#pragma once
// The campaign's levels as the briefing map, the level pictures and the level sources see them.
// Names and mission lines live in content/text/<lang>.txt under l<N>.name and l<N>.line.
#include <string_view>

namespace gamedata {

enum class Sky { Day, Dusk, Night, Winter };

struct LevelTheme {
    Sky sky;
    bool snow, water, ctf, night;
    int plantSet; // tree_tex_no, grass_tex_no, other_tex_no (gamedata::kPlantSetStarts)
    // Marker offset from the world map's centre, reference-screen pixels. The briefing's level picture
    // covers the map's right part from about 210 to the right, so the route stays left of 160.
    float mapX, mapY;
};

// 0 tutorial, 1..17 campaign of rising difficulty, 18 free-play bonus.
inline constexpr LevelTheme kLevels[] = {
    {Sky::Day, false, false, false, false, 1, -330, 150},   // 0 boot camp
    {Sky::Day, false, false, false, false, 1, -270, 120},   // 1 green valley
    {Sky::Day, false, false, false, false, 1, -220, 160},   // 2 old mill
    {Sky::Day, false, false, false, false, 7, -190, 90},    // 3 forest trail
    {Sky::Day, false, true, false, false, 1, -140, 130},    // 4 river crossing
    {Sky::Day, false, false, true, false, 10, -90, 160},    // 5 flag hill
    {Sky::Dusk, false, false, false, false, 7, -40, 120},   // 6 farm at dusk
    {Sky::Night, false, false, false, true, 10, 0, 60},     // 7 night patrol
    {Sky::Dusk, false, true, false, false, 10, -50, 10},    // 8 the marsh
    {Sky::Winter, true, false, false, false, 4, -120, -40}, // 9 first snow
    {Sky::Winter, true, true, false, false, 4, -190, -80},  // 10 frozen lake
    {Sky::Winter, true, false, true, false, 4, -140, -140}, // 11 mountain flag
    {Sky::Day, false, false, false, false, 13, -70, -100},  // 12 abandoned base
    {Sky::Night, false, false, true, true, 13, 0, -60},     // 13 night convoy
    {Sky::Dusk, false, true, false, false, 13, 70, -20},    // 14 harbour
    {Sky::Night, true, false, false, true, 4, 30, -140},    // 15 blizzard
    {Sky::Dusk, false, false, true, false, 13, 110, -110},  // 16 the fortress
    {Sky::Night, false, false, false, true, 13, 160, -50},  // 17 final battle
    {Sky::Day, false, true, false, false, 1, 140, 140},     // 18 bonus free play
};

} // namespace gamedata
