#include "game/shell/Settings.h"

#include "game/GameState.h"
#include "platform/IniFile.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace {
bool IsPlainWord(const std::string& s) {
    return !s.empty() && s.size() <= 16 && std::all_of(s.begin(), s.end(), [](unsigned char ch) {
        return std::isalnum(ch) || ch == '_' || ch == '-';
    });
}
} // namespace

void WczytajUstawienia() {
    platform::IniFile config(GamePath("config.ini"));
    // Numbers are parsed with '.' whatever the locale: the INI reader never consults it.
    gfxDetail = config.ReadInteger("setup", "gfx_detail", 3);
    // Only the low byte counts; a value other than 0 or 1 there is taken as full screen (any
    // non-zero byte asks for it), the launcher only ever writes 0 or 1.
    fullScreen = (config.ReadInteger("setup", "full_screen", 0) & 0xFF) != 0;
    resX = config.ReadInteger("setup", "res_x", 800);
    resY = config.ReadInteger("setup", "res_y", 600);
    debugInfo = config.ReadInteger("setup", "debug", 0);
    postProcessing = config.ReadInteger("setup", "post_processing", 1);
    screenGamma = static_cast<float>(config.ReadInteger("setup", "gamma", 1));
    playerTexSize = config.ReadInteger("player", "texsize", 512);
    playerSize = config.ReadFloat("player", "size", 3.0f);
    mouseSens = config.ReadInteger("setup", "mouse_sens", 1);
    showIntro = config.ReadInteger("setup", "intro", 1);
    showFps = config.ReadInteger("setup", "showfps", 0);
    volSfx = config.ReadFloat("setup", "vol_sfx", 1.0f);
    volMusic = config.ReadFloat("setup", "vol_music", 1.0f);
    lang = config.ReadString("setup", "lang", "pl");
    // The language becomes part of file names: only a plain word may select one.
    if (!IsPlainWord(lang)) lang = "pl";
    logEnabled = config.ReadInteger("setup", "log", 0);

    platform::IniFile catalogue(GamePath("lvl\\global.zqi"));
    for (int n = 0; n < kMaxLevels; ++n) {
        const std::string prefix = "l" + std::to_string(n);
        levelInfo[n].x = catalogue.ReadFloat("levelinfo", (prefix + "_x").c_str(), 0);
        levelInfo[n].y = catalogue.ReadFloat("levelinfo", (prefix + "_y").c_str(), 0);
        levelInfo[n].pic = catalogue.ReadString("levelinfo", (prefix + "_pic").c_str(), "");
    }
}
