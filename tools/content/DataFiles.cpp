// Text data files of the game folder: default settings, the level catalogue, billboard proportions.
#include "Jobs.h"

#include "gamedata/Campaign.h"
#include "gamedata/Props.h"

#include <cstdio>

namespace content {

namespace {

std::string Number(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

// No display, size, screen mode or language: a fresh game follows the game's own default (full screen at
// the desktop's size, the desktop's language) until the player picks one in the launcher.
std::string ConfigIni() {
    return "[setup]\n"
           "gfx_detail=3\n"
           "mouse_sens=1\n"
           "vol_sfx=1\n"
           "vol_music=1\n"
           "gamma=1\n"
           "post_processing=1\n"
           "debug=0\n"
           "intro=1\n"
           "showfps=0\n"
           "log=0\n"
           "[player]\n"
           "texsize=512\n"
           "size=3\n";
}

std::string GlobalZqi() {
    std::string s = "[levelinfo]\n";
    int n = 0;
    for (const auto& level : gamedata::kLevels) {
        const std::string l = "l" + std::to_string(n);
        s += l + "_x=" + Number(level.mapX) + "\n";
        s += l + "_y=" + Number(level.mapY) + "\n";
        s += l + "_pic=level" + std::to_string(n) + "info\n";
        ++n;
    }
    return s;
}

std::string RatioZqi() {
    std::string s;
    for (const auto& prop : gamedata::kProps)
        s += "[" + std::string(prop.file) + "]\nx=" + Number(gamedata::BillboardWidth(prop)) +
             "\ny=" + Number(gamedata::BillboardHeight(prop)) + "\n";
    return s;
}

} // namespace

void AddDataFiles(Catalogue& cat) {
    cat.files.push_back({"config.ini", ConfigIni()});
    cat.files.push_back({"lvl/global.zqi", GlobalZqi()});
    cat.files.push_back({"gfx/ratio.zqi", RatioZqi()});
}

} // namespace content
