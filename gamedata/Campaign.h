#pragma once
// The campaign's levels as the briefing map, the level pictures and the level sources see them.
// Names and mission lines live in content/text/<lang>.txt under l<N>.name and l<N>.line.
#include <string_view>

namespace gamedata {

enum class Sky { Day, Dusk, Night, Winter };

struct LevelTheme {
    Sky sky;
    bool snow, water, ctf, night;
    int plantSet;     // tree_tex_no, grass_tex_no, other_tex_no (gamedata::kPlantSetStarts)
    float mapX, mapY; // marker offset from the world map's centre, reference-screen pixels
};

// 0 tutorial, 1..17 campaign of rising difficulty, 18 free-play bonus.
inline constexpr LevelTheme kLevels[] = {
    {Sky::Day, false, false, false, false, 1, -330, 150},  // 0 boot camp
    {Sky::Day, false, false, false, false, 1, -250, 120},  // 1 green valley
    {Sky::Day, false, false, false, false, 1, -180, 160},  // 2 old mill
    {Sky::Day, false, false, false, false, 7, -130, 90},   // 3 forest trail
    {Sky::Day, false, true, false, false, 1, -60, 130},    // 4 river crossing
    {Sky::Day, false, false, true, false, 10, 10, 160},    // 5 flag hill
    {Sky::Dusk, false, false, false, false, 7, 80, 120},   // 6 farm at dusk
    {Sky::Night, false, false, false, true, 10, 140, 60},  // 7 night patrol
    {Sky::Dusk, false, true, false, false, 10, 60, 10},    // 8 the marsh
    {Sky::Winter, true, false, false, false, 4, -40, -40}, // 9 first snow
    {Sky::Winter, true, true, false, false, 4, -130, -80}, // 10 frozen lake
    {Sky::Winter, true, false, true, false, 4, -60, -140}, // 11 mountain flag
    {Sky::Day, false, false, false, false, 13, 40, -100},  // 12 abandoned base
    {Sky::Night, false, false, true, true, 13, 130, -60},  // 13 night convoy
    {Sky::Dusk, false, true, false, false, 13, 230, -20},  // 14 harbour
    {Sky::Night, true, false, false, true, 4, 180, -140},  // 15 blizzard
    {Sky::Dusk, false, false, true, false, 13, 290, -110}, // 16 the fortress
    {Sky::Night, false, false, false, true, 13, 360, -50}, // 17 final battle
    {Sky::Day, false, true, false, false, 1, 330, 140},    // 18 bonus free play
};

} // namespace gamedata
