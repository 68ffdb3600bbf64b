#pragma once
// The pre-drawn text images and the part names the game draws from each.
//
// Part descriptions are XML files shared by every language (each language's image keeps the same
// layout): a root element <parts> holding one <part name="..." x=".." y=".." w=".." h=".."/> per named
// rectangle, in pixels of the image, origin at its top-left corner. Names are unique within a file.
// Text parts are laid out in cells 1024 pixels wide and 40 (captions) or 72 (level descriptions:
// a name line and a mission line) high; the game centres a part's cell on the point it gives. The text is
// drawn large enough for capitals at least 12 pixels high on a 1280 x 720 screen. The score font's parts are
// the glyphs "0".."9", each as wide as its digit.
#include <span>
#include <string_view>

namespace gamedata {

struct TextPartsFile {
    std::string_view xml;   // description, not localised
    std::string_view image; // image, "{lang}" stands for the language suffix
    std::string_view key;   // texture key
    std::span<const std::string_view> parts;
};

inline constexpr int kTextCellWidth = 1024;
inline constexpr int kTextCellHeight = 40;
inline constexpr int kLevelCellHeight = 72;
inline constexpr int kLevelCount = 19; // 0 tutorial, 1..17 campaign, 18 free-play bonus
inline constexpr int kFirstLevelOfInfo1 = 16;

inline constexpr std::string_view kScoreFontParts[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};

inline constexpr std::string_view kMenuText1Parts[] = {
    "m1",      "m2",  "m3",  "m4",  "m5",  "m_dodaj", "m_wybierz", "m_usun", "m_anuluj",
    "mp_info", "mc1", "mc2", "mc3", "mc4", "mc_info", "ml_info",   "m6",
};

// The captions of the bottom-right button pair. The confirm caption stands between the two buttons, 136
// reference pixels apart: the pair's captions are drawn at one size at which the widest is at most
// kPairCaptionWidth wide (outline and shadow included), so none touches a button.
inline constexpr std::string_view kPairCaptionParts[] = {"m_dodaj", "m_wybierz", "m_usun", "m_anuluj"};
inline constexpr int kPairCaptionWidth = 124;

inline constexpr std::string_view kMenuText2Parts[] = {
    "pm0",         "pm1",      "pm2",      "pm3",     "pt_info",  "pt_1",    "pt_2",           "pt_3",
    "pm4",         "ks_title", "ks_keys",  "ks_pad",  "ks_reset", "ks_back", "ks_press",       "ks_press_pad",
    "ks_twice",    "ks_left",  "ks_right", "ks_jump", "ks_duck",  "ks_fire", "ks_bullet_time", "ks_aim_up",
    "ks_aim_down", "ks_pause"};

// The briefing draws every level's description from m0_info, the level selection those of levels
// 16 and above from m1_info, so m0_info holds them all.
inline constexpr std::string_view kInfo0Parts[] = {"l0",  "l1",  "l2",  "l3",  "l4",  "l5",  "l6",
                                                   "l7",  "l8",  "l9",  "l10", "l11", "l12", "l13",
                                                   "l14", "l15", "l16", "l17", "l18"};
inline constexpr std::string_view kInfo1Parts[] = {"l16", "l17", "l18"};

inline constexpr TextPartsFile kTextPartsFiles[] = {
    {"gfx/fonts/scorefont.xml", "gfx/fonts/scorefont.dds", "scorefont", kScoreFontParts},
    {"gfx/text/m0_info.xml", "gfx/text/m0_info_{lang}.dds", "m0_info", kInfo0Parts},
    {"gfx/text/m1_info.xml", "gfx/text/m1_info_{lang}.dds", "m1_info", kInfo1Parts},
    {"gfx/text/text1.xml", "gfx/text/text1_{lang}.dds", "menutext1", kMenuText1Parts},
    {"gfx/text/text2.xml", "gfx/text/text2_{lang}.dds", "menutext2", kMenuText2Parts},
};

} // namespace gamedata
