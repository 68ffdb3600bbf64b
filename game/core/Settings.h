#pragma once
// The settings the game runs with (config.ini) and reading them, with the level catalogue
// (lvl\global.zqi), once at start-up. Defaults come from the one settings table.
#include "gamedata/BaseTextures.h"
#include "gamedata/SettingsTable.h"

#include <cstdint>
#include <string>

namespace platform {
class IniFile;
}

// How the game shows itself (config.ini's display key).
enum class DisplayKind { Window, Desktop, Exclusive }; // in the order of gamedata kDisplayChoices

struct Settings {
    int32_t gfxDetail = gamedata::settings::kGfxDetail.fallback;
    DisplayKind display = DisplayKind::Desktop;
    int32_t resX = gamedata::settings::kResX.fallback;
    int32_t resY = gamedata::settings::kResY.fallback;
    int32_t debug = gamedata::settings::kDebug.fallback;
    int32_t postProcessing = gamedata::settings::kPostProcessing.fallback; // the detail preset may change it
    float gamma = gamedata::settings::kGamma.fallback;
    int32_t playerTexSize = gamedata::settings::kPlayerTexSize.fallback;
    float playerSize = gamedata::settings::kPlayerSize.fallback;
    int32_t mouseSens = gamedata::settings::kMouseSens.fallback;
    int32_t padSens = gamedata::settings::kPadSens.fallback;
    int32_t showIntro = gamedata::settings::kIntro.fallback;
    int32_t showFps = gamedata::settings::kShowFps.fallback;
    float sfxVolume = gamedata::settings::kVolSfx.fallback;
    float musicVolume = gamedata::settings::kVolMusic.fallback;
    std::string lang{gamedata::kDefaultLanguage}; // until config.ini is read
    int32_t logEnabled = gamedata::settings::kLog.fallback;
    float renderScale = 0; // the 3-D world's share of the screen, 0.5 .. 1; 0: chosen as the game runs
    int32_t maxFps = gamedata::settings::kMaxFps.fallback; // 0: no cap
    int32_t vsync = gamedata::settings::kVsync.fallback;
    int32_t ghost = gamedata::settings::kGhost.fallback;
};

// render_scale as written: "auto" (or anything that is no number) gives 0, a number is held in 0.5 .. 1.
// held tells whether it had to be.
float ParseRenderScale(const std::string& text, bool& held);

// Reads both files below the game folder into game.settings and game.levelCatalogue; missing or
// unparsable values keep their defaults, silently. The resolution and the soldier's sizes are held in
// their keys' ranges, with a log line.
void ReadSettings();

// The display the file asks for: its display key, else what an older file's full_screen meant (a
// non-zero low byte the screen switched to res_x x res_y, 0 a window), else the desktop. An unknown
// display value gives the desktop with a log line.
DisplayKind ReadDisplayKind(const platform::IniFile& config);
