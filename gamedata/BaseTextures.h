/*
 * Holds the image tables as compile-time constants, together with the small helpers that turn a
 * table path into a real file path. A row ties a path to the key its image is loaded under and to
 * the way its transparency is treated. Paths containing the language placeholder must go through
 * Localise before a file is opened; other paths pass through it unchanged. The tutorial pop-ups
 * are listed by bare name instead, and PopupImagePath builds their paths with the suffix already
 * in place. The tables hold views of string literals, so nothing is allocated until a helper
 * returns a string.
 */
#pragma once
// Every fixed image file the game loads, written once for the game's loaders and the content tool.
// Paths are relative to the game folder with '/' separators; "{lang}" stands for the language suffix
// ("pl" or "eng"). Keys are matched without regard to case by the engine.
#include <cstdint>
#include <string>
#include <string_view>

namespace gamedata {

inline constexpr uint32_t kKeyAlpha = 0xFFFAFFACu; // image carries its own transparency
// Chosen for the light ray, the flare, the snow flake and the shadow blob, which come as .jpg or
// .bmp files. In an image meant to keep its dark areas, pure black parts would turn into holes, so
// such an image needs one of the other two keys.
inline constexpr uint32_t kKeyBlack = 0xFF000000u; // black pixels disappear (additive light images)
// Differs from kKeyBlack only in the top byte: both have zero in the lower 24 bits. Compare the
// whole 32-bit value, because masking off the top byte would make opaque images and black-keyed
// ones look the same.
inline constexpr uint32_t kKeyOpaque = 0u;         // opaque image

// One row of an image table. The views do not own their text; they stay valid for the whole run
// because the rows below are built from string literals. A row built at run time from a temporary
// string would be left pointing at freed memory. The fields are filled by position, and path and
// key have the same type, so swapping them still compiles.
struct TextureFile {
    // May still contain the language placeholder, as in "gfx/menu/author_{lang}.dds", so it is not
    // always a file name that can be opened as it stands. Four rows of the start-up table have it,
    // which makes eight files for the two languages.
    std::string_view path;
    // The name the image is known by once loaded. It cannot be worked out from the path:
    // menubutton0_.dds is "MenuBtn0" while menubutton0.dds is "MenuBtnBLK0", and goodie1.dds is
    // listed under both "goodie1" and "goodie10". It carries no language suffix, so "Game_Over" is
    // the same key in either language. Two keys that differ only in case would clash.
    std::string_view key;
    // One of the three constants above. It belongs to the row and not to the file, so a path
    // listed twice could be given a different treatment under each key.
    uint32_t colourKey;
};

// The suffixes that can stand in for the placeholder. Each one needs its own copy of every
// localised image and of every tutorial pop-up: a third entry would call for four more files from
// the start-up table and eight more pop-ups, named with exactly this spelling.
inline constexpr std::string_view kLanguages[] = {"pl", "eng"};
// Written separately from the list above, so it has to be kept equal to one of its entries when
// the list changes.
inline constexpr std::string_view kDefaultLanguage = "pl";

// Replaces "{lang}" in a table path with the language suffix.
inline std::string Localise(std::string_view path, std::string_view lang) {
    std::string out(path);
    // Only the first placeholder is looked for; a path with two of them would keep the second.
    const auto at = out.find("{lang}");
    // The 6 is the length of "{lang}" and must change with it. With "pl",
    // "gfx/menu/end_{lang}.jpg" becomes "gfx/menu/end_pl.jpg". The suffix goes in as given,
    // without a check against kLanguages.
    if (at != std::string::npos) out.replace(at, 6, lang);
    return out;
}

// Tells whether a path stands for one file per language or for a single shared file: true for
// "gfx/menu/end_{lang}.jpg", false for "gfx/cursor.dds". Localise does not need this test first.
// Paths from PopupImagePath give false, since their suffix is already filled in.
inline constexpr bool IsLocalised(std::string_view path) {
    return path.find("{lang}") != std::string_view::npos;
}

// Loaded once at start-up, in this order.
inline constexpr TextureFile kBaseTextures[] = {
    {"gfx/radial_dot.dds", "RadialDotTex", kKeyAlpha},
    {"gfx/menu/test.jpg", "TestTest", kKeyAlpha},
    {"gfx/menu/cd1.dds", "cd1", kKeyAlpha},
    {"gfx/menu/cd2.dds", "cd2", kKeyAlpha},
    {"gfx/quillmoor_onblack.dds", "ZQLogo", kKeyOpaque},
    {"gfx/playlogo.dds", "playLogo", kKeyOpaque},
    {"gfx/logo.dds", "gameLogo", kKeyAlpha},
    {"gfx/loga.dds", "loga", kKeyAlpha},
    {"gfx/menu/author_{lang}.dds", "author", kKeyOpaque},
    {"gfx/menu/author_pasek.dds", "author_pasek", kKeyOpaque},
    {"gfx/menu/world.dds", "WorldTex", kKeyAlpha},
    {"gfx/menu/world_flagi.dds", "WorldTexFlagi", kKeyAlpha},
    {"gfx/menu/mainmenu_.jpg", "MainMenuTex", kKeyAlpha},
    {"gfx/menu/menubutton0_.dds", "MenuBtn0", kKeyAlpha},
    {"gfx/menu/menubutton1_.dds", "MenuBtn1", kKeyAlpha},
    {"gfx/menu/menubutton0.dds", "MenuBtnBLK0", kKeyAlpha},
    {"gfx/menu/menubutton1.dds", "MenuBtnBLK1", kKeyAlpha},
    {"gfx/menu/menu_select_.dds", "MenuSelect", kKeyAlpha},
    {"gfx/menu/btn_right0.dds", "BtnRight0", kKeyAlpha},
    {"gfx/menu/btn_right1.dds", "BtnRight1", kKeyAlpha},
    {"gfx/menu/btn_left0.dds", "BtnLeft0", kKeyAlpha},
    {"gfx/menu/btn_left1.dds", "BtnLeft1", kKeyAlpha},
    {"gfx/menu/btn_ok0.dds", "BtnOK0", kKeyAlpha},
    {"gfx/menu/btn_ok1.dds", "BtnOK1", kKeyAlpha},
    {"gfx/menu/btn_del0.dds", "BtnDel0", kKeyAlpha},
    {"gfx/menu/btn_del1.dds", "BtnDel1", kKeyAlpha},
    {"gfx/menu/end_mission_{lang}.dds", "End_Mission", kKeyAlpha},
    {"gfx/menu/game_over_{lang}.dds", "Game_Over", kKeyAlpha},
    {"gfx/menu/end_{lang}.jpg", "Game_End", kKeyOpaque},
    {"gfx/puchar.dds", "Puchar", kKeyAlpha},
    {"gfx/text/ctf_start.dds", "ctf_start", kKeyAlpha},
    {"gfx/text/ctf_back.dds", "ctf_back", kKeyAlpha},
    {"gfx/level0info.dds", "level0info", kKeyAlpha},
    {"gfx/level1info.dds", "level1info", kKeyAlpha},
    {"gfx/level2info.dds", "level2info", kKeyAlpha},
    {"gfx/level3info.dds", "level3info", kKeyAlpha},
    {"gfx/level4info.dds", "level4info", kKeyAlpha},
    {"gfx/level5info.dds", "level5info", kKeyAlpha},
    {"gfx/level6info.dds", "level6info", kKeyAlpha},
    {"gfx/level7info.dds", "level7info", kKeyAlpha},
    {"gfx/level8info.dds", "level8info", kKeyAlpha},
    {"gfx/level9info.dds", "level9info", kKeyAlpha},
    {"gfx/level10info.dds", "level10info", kKeyAlpha},
    {"gfx/level11info.dds", "level11info", kKeyAlpha},
    {"gfx/level12info.dds", "level12info", kKeyAlpha},
    {"gfx/level13info.dds", "level13info", kKeyAlpha},
    {"gfx/level14info.dds", "level14info", kKeyAlpha},
    {"gfx/level15info.dds", "level15info", kKeyAlpha},
    {"gfx/level16info.dds", "level16info", kKeyAlpha},
    {"gfx/level17info.dds", "level17info", kKeyAlpha},
    {"gfx/level18info.dds", "level18info", kKeyAlpha},
    {"gfx/cursor.dds", "CursorTex", kKeyAlpha},
    {"gfx/cursor_pointer.dds", "CursorPointerTex", kKeyAlpha},
    {"gfx/cursor_arrow.dds", "CursorArrowTex", kKeyAlpha},
    {"gfx/hud/shield.dds", "HUDShield", kKeyAlpha},
    {"gfx/hud/life.dds", "HUDLife", kKeyAlpha},
    {"gfx/hud/ammo.dds", "HUDAmmo", kKeyAlpha},
    {"gfx/hud/hud_bt.dds", "HUDbt", kKeyAlpha},
    {"gfx/hud/cubered.dds", "HUDCubeRED", kKeyAlpha},
    {"gfx/hud/cubegreen.dds", "HUDCubeGREEN", kKeyAlpha},
    {"gfx/hud/cubeblue.dds", "HUDCubeBLUE", kKeyAlpha},
    {"gfx/hud/cubealien.dds", "HUDCubeALIEN", kKeyAlpha},
    {"gfx/lightray.jpg", "LightRay", kKeyBlack},
    {"gfx/flare0.jpg", "Light", kKeyBlack},
    {"gfx/particles/smoke_B-0.png", "smoke0", kKeyAlpha},
    {"gfx/particles/smoke_B-1.png", "smoke1", kKeyAlpha},
    {"gfx/particles/smoke_B-2.png", "smoke2", kKeyAlpha},
    {"gfx/particles/smoke_B-3.png", "smoke3", kKeyAlpha},
    {"gfx/particles/smoke_B-4.png", "smoke4", kKeyAlpha},
    {"gfx/particles/smoke_B-5.png", "smoke5", kKeyAlpha},
    {"gfx/particles/smoke_B-6.png", "smoke6", kKeyAlpha},
    {"gfx/particles/smoke_B-7.png", "smoke7", kKeyAlpha},
    {"gfx/particles/smoke_B-8.png", "smoke8", kKeyAlpha},
    {"gfx/particles/smoke_B-9.png", "smoke9", kKeyAlpha},
    {"gfx/particles/smoke_B-10.png", "smoke10", kKeyAlpha},
    {"gfx/particles/smoke_B-11.png", "smoke11", kKeyAlpha},
    {"gfx/particles/smoke_B-12.png", "smoke12", kKeyAlpha},
    {"gfx/particles/smoke_B-13.png", "smoke13", kKeyAlpha},
    {"gfx/particles/smoke_B-14.png", "smoke14", kKeyAlpha},
    {"gfx/particles/smoke_B-15.png", "smoke15", kKeyAlpha},
    {"gfx/player/head0_0.dds", "head0_0", kKeyAlpha},
    {"gfx/player/head1_0.dds", "head1_0", kKeyAlpha},
    {"gfx/player/head2_0.dds", "head2_0", kKeyAlpha},
    {"gfx/player/head3_0.dds", "head3_0", kKeyAlpha},
    {"gfx/player/head4_0.dds", "head4_0", kKeyAlpha},
    {"gfx/player/head5_0.dds", "head5_0", kKeyAlpha},
    {"gfx/player/head6_0.dds", "head6_0", kKeyAlpha},
    {"gfx/player/head7_0.dds", "head7_0", kKeyAlpha},
    {"gfx/player/head8_0.dds", "head8_0", kKeyAlpha},
    {"gfx/player/head9_0.dds", "head9_0", kKeyAlpha},
    {"gfx/player/head10_0.dds", "head10_0", kKeyAlpha},
    {"gfx/player/torso0_0.dds", "torso0_0", kKeyAlpha},
    {"gfx/player/torso1_0.dds", "torso1_0", kKeyAlpha},
    {"gfx/player/torso2_0.dds", "torso2_0", kKeyAlpha},
    {"gfx/player/torso3_0.dds", "torso3_0", kKeyAlpha},
    {"gfx/player/torso4_0.dds", "torso4_0", kKeyAlpha},
    {"gfx/player/torso5_0.dds", "torso5_0", kKeyAlpha},
    {"gfx/player/torso6_0.dds", "torso6_0", kKeyAlpha},
    {"gfx/player/torso7_0.dds", "torso7_0", kKeyAlpha},
    {"gfx/player/torso8_0.dds", "torso8_0", kKeyAlpha},
    {"gfx/player/arms0_0.dds", "arms0_0", kKeyAlpha},
    {"gfx/player/arms1_0.dds", "arms1_0", kKeyAlpha},
    {"gfx/player/arms2_0.dds", "arms2_0", kKeyAlpha},
    {"gfx/player/arms3_0.dds", "arms3_0", kKeyAlpha},
    {"gfx/player/arms4_0.dds", "arms4_0", kKeyAlpha},
    {"gfx/player/arms5_0.dds", "arms5_0", kKeyAlpha},
    {"gfx/player/arms6_0.dds", "arms6_0", kKeyAlpha},
    {"gfx/player/arms7_0.dds", "arms7_0", kKeyAlpha},
    {"gfx/player/arms8_0.dds", "arms8_0", kKeyAlpha},
    {"gfx/player/legs0_0.dds", "legs0_0", kKeyAlpha},
    {"gfx/player/legs0_1.dds", "legs0_1", kKeyAlpha},
    {"gfx/player/legs0_2.dds", "legs0_2", kKeyAlpha},
    {"gfx/player/legs0_3.dds", "legs0_3", kKeyAlpha},
    {"gfx/player/legs0_4.dds", "legs0_4", kKeyAlpha},
    {"gfx/player/legs0_5.dds", "legs0_5", kKeyAlpha},
    {"gfx/player/legs0_6.dds", "legs0_6", kKeyAlpha},
    {"gfx/player/legs0_7.dds", "legs0_7", kKeyAlpha},
    {"gfx/player/legs1_0.dds", "legs1_0", kKeyAlpha},
    {"gfx/player/legs1_1.dds", "legs1_1", kKeyAlpha},
    {"gfx/player/legs1_2.dds", "legs1_2", kKeyAlpha},
    {"gfx/player/legs1_3.dds", "legs1_3", kKeyAlpha},
    {"gfx/player/legs1_4.dds", "legs1_4", kKeyAlpha},
    {"gfx/player/legs1_5.dds", "legs1_5", kKeyAlpha},
    {"gfx/player/legs1_6.dds", "legs1_6", kKeyAlpha},
    {"gfx/player/legs1_7.dds", "legs1_7", kKeyAlpha},
    {"gfx/player/legs2_0.dds", "legs2_0", kKeyAlpha},
    {"gfx/player/legs2_1.dds", "legs2_1", kKeyAlpha},
    {"gfx/player/legs2_2.dds", "legs2_2", kKeyAlpha},
    {"gfx/player/legs2_3.dds", "legs2_3", kKeyAlpha},
    {"gfx/player/legs2_4.dds", "legs2_4", kKeyAlpha},
    {"gfx/player/legs2_5.dds", "legs2_5", kKeyAlpha},
    {"gfx/player/legs2_6.dds", "legs2_6", kKeyAlpha},
    {"gfx/player/legs2_7.dds", "legs2_7", kKeyAlpha},
    {"gfx/player/legs3_0.dds", "legs3_0", kKeyAlpha},
    {"gfx/player/legs3_1.dds", "legs3_1", kKeyAlpha},
    {"gfx/player/legs3_2.dds", "legs3_2", kKeyAlpha},
    {"gfx/player/legs3_3.dds", "legs3_3", kKeyAlpha},
    {"gfx/player/legs3_4.dds", "legs3_4", kKeyAlpha},
    {"gfx/player/legs3_5.dds", "legs3_5", kKeyAlpha},
    {"gfx/player/legs3_6.dds", "legs3_6", kKeyAlpha},
    {"gfx/player/legs3_7.dds", "legs3_7", kKeyAlpha},
    {"gfx/player/legs0_20.dds", "legs0_20", kKeyAlpha},
    {"gfx/player/arms0_30.dds", "arms0_30", kKeyAlpha},
    {"gfx/player/legs0_30.dds", "legs0_30", kKeyAlpha},
    {"gfx/player/legs1_20.dds", "legs1_20", kKeyAlpha},
    {"gfx/player/arms1_30.dds", "arms1_30", kKeyAlpha},
    {"gfx/player/legs1_30.dds", "legs1_30", kKeyAlpha},
    {"gfx/player/legs2_20.dds", "legs2_20", kKeyAlpha},
    {"gfx/player/arms2_30.dds", "arms2_30", kKeyAlpha},
    {"gfx/player/legs2_30.dds", "legs2_30", kKeyAlpha},
    {"gfx/player/legs3_20.dds", "legs3_20", kKeyAlpha},
    {"gfx/player/arms3_30.dds", "arms3_30", kKeyAlpha},
    {"gfx/player/legs3_30.dds", "legs3_30", kKeyAlpha},
    {"gfx/player/arms4_30.dds", "arms4_30", kKeyAlpha},
    {"gfx/player/arms5_30.dds", "arms5_30", kKeyAlpha},
    {"gfx/player/arms6_30.dds", "arms6_30", kKeyAlpha},
    {"gfx/player/arms7_30.dds", "arms7_30", kKeyAlpha},
    {"gfx/player/arms8_30.dds", "arms8_30", kKeyAlpha},
};

// The particle system's looks: soft puff, snow flake, "+10" marker.
inline constexpr TextureFile kParticleTextures[] = {
    {"gfx/particles/pBubble.dds", "Particle1", kKeyAlpha},
    {"gfx/particles/snowpar.bmp", "Particle2", kKeyBlack},
    {"gfx/particles/p10.dds", "Particle10", kKeyAlpha},
};

// Paintball and the two splat marks.
inline constexpr TextureFile kBulletTextures[] = {
    {"gfx/kula.dds", "KulaTex", kKeyAlpha},
    {"gfx/bulletmark0.dds", "BulletMarkTex0", kKeyAlpha},
    {"gfx/bulletmark1.dds", "BulletMarkTex1", kKeyAlpha},
};

// Pickups by kind; the magazine station (kind 10) shows the magazine image.
inline constexpr TextureFile kGoodieTextures[] = {
    {"gfx/goodies/goodie1.dds", "goodie1", kKeyAlpha},  {"gfx/goodies/goodie2.dds", "goodie2", kKeyAlpha},
    {"gfx/goodies/goodie3.dds", "goodie3", kKeyAlpha},  {"gfx/goodies/goodie4.dds", "goodie4", kKeyAlpha},
    {"gfx/goodies/goodie5.dds", "goodie5", kKeyAlpha},  {"gfx/goodies/goodie6.dds", "goodie6", kKeyAlpha},
    {"gfx/goodies/goodie7.dds", "goodie7", kKeyAlpha},  {"gfx/goodies/goodie8.dds", "goodie8", kKeyAlpha},
    {"gfx/goodies/goodie1.dds", "goodie10", kKeyAlpha},
};

// The tutorial's practice target.
inline constexpr TextureFile kDummyTextures[] = {
    {"gfx/dummy.dds", "DummyTex", kKeyAlpha},
};

// The shadow blob every level lays under its objects.
inline constexpr TextureFile kLevelSharedTextures[] = {
    {"gfx/cien.jpg", "CienTex", kKeyBlack},
};

// Tutorial pop-up images: gfx/tut/<name>_{lang}.dds, loaded under the key <name> when a level's
// popup.zqi names them.
inline constexpr std::string_view kPopupImages[] = {
    "tut_move",    "tut_jump",       "tut_duck",    "tut_shoot",
    "tut_targets", "tut_bullettime", "tut_pickups", "tut_final",
};

// The hints that picture the player's own controls: their cards leave the picture area free and the game
// draws the controls there.
inline constexpr std::string_view kPopupsWithControls[] = {
    "tut_move", "tut_jump", "tut_duck", "tut_shoot", "tut_bullettime",
};

// A card's picture area, in fractions of its side: left, top, right, bottom.
inline constexpr float kPopupPictureArea[4] = {0.1f, 0.12f, 0.9f, 0.5f};

// Takes a bare name from kPopupImages, not a table path: "tut_move" with "eng" gives
// "gfx/tut/tut_move_eng.dds". Neither argument is checked, so an unlisted name or an empty suffix
// still yields a path, just not one of the listed images.
inline std::string PopupImagePath(std::string_view name, std::string_view lang) {
    // The views are turned into strings first because operator+ does not join a std::string and a
    // string_view before C++26. The result owns its text and may outlive both arguments.
    return "gfx/tut/" + std::string(name) + "_" + std::string(lang) + ".dds";
}

} // namespace gamedata
