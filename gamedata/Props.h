#pragma once
// World images for the level designer and the level compiler. Every prop is a billboard image under
// gfx/ that stands on its bottom edge; `width` and `height` are its size in world units at scale 1, and
// gfx/ratio.zqi gives its billboard's size (see BillboardWidth) under a section named like the file, as a
// level's texture list spells it. Names starting "krzak" (bushes), "kwiat" (flowers) and "drzewo" (trees)
// sway in the wind; buildings fade while the player walks through them.
#include <string_view>

namespace gamedata {

enum class PropKind { Tree, Grass, OtherPlant, Bush, Flower, Building, Solid, Decor, EndFlag };

struct Prop {
    std::string_view file; // relative to gfx/
    PropKind kind;
    float width, height;  // world units
    int pixelsX, pixelsY; // image size
};

// Plant sets: a level's tree_tex_no / grass_tex_no / other_tex_no t loads t, t + 1, t + 2.
// 1 summer, 4 winter, 7 autumn, 10 dark pine forest, 13 waste ground (quarries, yards, roadsides)
inline constexpr int kPlantSetStarts[] = {1, 4, 7, 10, 13};
inline constexpr int kPlantImagesPerKind = 15;

inline constexpr Prop kProps[] = {
    {"drzewo_1.dds", PropKind::Tree, 1, 1, 512, 512},
    {"drzewo_2.dds", PropKind::Tree, 1, 1, 512, 512},
    {"drzewo_3.dds", PropKind::Tree, 1, 1, 512, 512},
    {"drzewo_4.dds", PropKind::Tree, 1, 1, 512, 512},
    {"drzewo_5.dds", PropKind::Tree, 1, 1, 512, 512},
    {"drzewo_6.dds", PropKind::Tree, 1, 1, 512, 512},
    {"drzewo_7.dds", PropKind::Tree, 1, 1, 512, 512},
    {"drzewo_8.dds", PropKind::Tree, 1, 1, 512, 512},
    {"drzewo_9.dds", PropKind::Tree, 1, 1, 512, 512},
    {"drzewo_10.dds", PropKind::Tree, 1, 1, 512, 512},
    {"drzewo_11.dds", PropKind::Tree, 1, 1, 512, 512},
    {"drzewo_12.dds", PropKind::Tree, 1, 1, 512, 512},
    {"drzewo_13.dds", PropKind::Tree, 1, 1, 512, 512},
    {"drzewo_14.dds", PropKind::Tree, 1, 1, 512, 512},
    {"drzewo_15.dds", PropKind::Tree, 1, 1, 512, 512},
    {"trawa_1.dds", PropKind::Grass, 1, 0.5f, 256, 128},
    {"trawa_2.dds", PropKind::Grass, 1, 0.5f, 256, 128},
    {"trawa_3.dds", PropKind::Grass, 1, 0.5f, 256, 128},
    {"trawa_4.dds", PropKind::Grass, 1, 0.5f, 256, 128},
    {"trawa_5.dds", PropKind::Grass, 1, 0.5f, 256, 128},
    {"trawa_6.dds", PropKind::Grass, 1, 0.5f, 256, 128},
    {"trawa_7.dds", PropKind::Grass, 1, 0.5f, 256, 128},
    {"trawa_8.dds", PropKind::Grass, 1, 0.5f, 256, 128},
    {"trawa_9.dds", PropKind::Grass, 1, 0.5f, 256, 128},
    {"trawa_10.dds", PropKind::Grass, 1, 0.5f, 256, 128},
    {"trawa_11.dds", PropKind::Grass, 1, 0.5f, 256, 128},
    {"trawa_12.dds", PropKind::Grass, 1, 0.5f, 256, 128},
    {"trawa_13.dds", PropKind::Grass, 1, 0.5f, 256, 128},
    {"trawa_14.dds", PropKind::Grass, 1, 0.5f, 256, 128},
    {"trawa_15.dds", PropKind::Grass, 1, 0.5f, 256, 128},
    {"other_1.dds", PropKind::OtherPlant, 1, 0.5f, 256, 128},
    {"other_2.dds", PropKind::OtherPlant, 1, 0.5f, 256, 128},
    {"other_3.dds", PropKind::OtherPlant, 1, 0.5f, 256, 128},
    {"other_4.dds", PropKind::OtherPlant, 1, 0.5f, 256, 128},
    {"other_5.dds", PropKind::OtherPlant, 1, 0.5f, 256, 128},
    {"other_6.dds", PropKind::OtherPlant, 1, 0.5f, 256, 128},
    {"other_7.dds", PropKind::OtherPlant, 1, 0.5f, 256, 128},
    {"other_8.dds", PropKind::OtherPlant, 1, 0.5f, 256, 128},
    {"other_9.dds", PropKind::OtherPlant, 1, 0.5f, 256, 128},
    {"other_10.dds", PropKind::OtherPlant, 1, 0.5f, 256, 128},
    {"other_11.dds", PropKind::OtherPlant, 1, 0.5f, 256, 128},
    {"other_12.dds", PropKind::OtherPlant, 1, 0.5f, 256, 128},
    {"other_13.dds", PropKind::OtherPlant, 1, 0.5f, 256, 128},
    {"other_14.dds", PropKind::OtherPlant, 1, 0.5f, 256, 128},
    {"other_15.dds", PropKind::OtherPlant, 1, 0.5f, 256, 128},
    {"krzak_1.dds", PropKind::Bush, 3, 2, 256, 256},
    {"krzak_2.dds", PropKind::Bush, 3, 2, 256, 256},
    {"krzak_3.dds", PropKind::Bush, 3, 2, 256, 256},
    {"krzak_snieg.dds", PropKind::Bush, 3, 2, 256, 256},
    {"kwiat_1.dds", PropKind::Flower, 0.6f, 1.2f, 64, 128},
    {"kwiat_2.dds", PropKind::Flower, 0.6f, 1.2f, 64, 128},
    {"kwiat_3.dds", PropKind::Flower, 0.6f, 1.2f, 64, 128},
    {"dom_1.dds", PropKind::Building, 10, 10, 512, 512},
    {"dom_2.dds", PropKind::Building, 10, 10, 512, 512},
    {"dom_snieg.dds", PropKind::Building, 10, 10, 512, 512},
    {"bunkier.dds", PropKind::Building, 8, 4, 512, 256},
    {"skrzynia.dds", PropKind::Solid, 1.6f, 1.6f, 128, 128},
    {"skrzynia_2.dds", PropKind::Solid, 1.6f, 1.6f, 128, 128},
    {"mur.dds", PropKind::Solid, 6, 3, 512, 256},
    {"beczka.dds", PropKind::Solid, 1, 2, 128, 256},
    {"opony.dds", PropKind::Solid, 1.6f, 1.6f, 128, 128},
    {"worki.dds", PropKind::Solid, 3, 1.5f, 256, 128},
    {"plot.dds", PropKind::Decor, 6, 1.5f, 512, 128},
    {"kamien.dds", PropKind::Decor, 3, 1.5f, 256, 128},
    {"pomost.dds", PropKind::Decor, 4, 1, 256, 64},
    {"pal.dds", PropKind::Decor, 0.6f, 4.8f, 64, 512},
    {"flagakoncowa.dds", PropKind::EndFlag, 2, 4, 256, 512},
};

// The world drawing takes a building's scale as its width (fade, shadow, no-jump zone), so a building
// is drawn from a billboard one unit wide, scaled by its width in world units.
constexpr float BillboardWidth(const Prop& p) {
    return p.kind == PropKind::Building ? 1.0f : p.width;
}
constexpr float BillboardHeight(const Prop& p) {
    return p.kind == PropKind::Building ? p.height / p.width : p.height;
}
// The scale an object of this image gets for the source's scale 1.
constexpr float BaseScale(const Prop& p) {
    return p.kind == PropKind::Building ? p.width : 1.0f;
}

// Level-wide images the level compiler copies into lvl/level<N>/ (sky.jpg, water.dds, detail_land.jpg).
struct LevelAsset {
    std::string_view file;   // relative to gfx/
    std::string_view target; // file name inside the level folder
    std::string_view variant;
};

inline constexpr LevelAsset kLevelAssets[] = {
    {"sky/sky_day.jpg", "sky.jpg", "day"},
    {"sky/sky_dusk.jpg", "sky.jpg", "dusk"},
    {"sky/sky_night.jpg", "sky.jpg", "night"},
    {"sky/sky_winter.jpg", "sky.jpg", "winter"},
    {"land/detail_grass.jpg", "detail_land.jpg", "grass"},
    {"land/detail_snow.jpg", "detail_land.jpg", "snow"},
    {"land/detail_sand.jpg", "detail_land.jpg", "sand"},
    {"land/water.dds", "water.dds", "water"},
};

} // namespace gamedata
