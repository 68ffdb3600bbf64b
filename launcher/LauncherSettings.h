#pragma once
// The settings the launcher shows and writes, between config.ini and the window's controls. Defaults
// and ranges come from the settings table the game reads with.
#include "gamedata/SettingsTable.h"
#include "platform/IniTextEdit.h"

#include <string>
#include <vector>

namespace platform {
class IniFile;
}

namespace launcher {

// A slider over a setting's range, with `perUnit` positions for each unit of the setting.
struct SliderScale {
    float min;
    float max;
    int perUnit;
    int First() const;
    int Last() const;
    // Nearest position (halves go to the even neighbour), kept inside the slider.
    int PositionOf(float value) const;
    float ValueAt(int position) const;
};

namespace keys = gamedata::settings;
inline constexpr SliderScale kSensitivityScale{keys::kMouseSens.min, keys::kMouseSens.max, 1};
inline constexpr SliderScale kGammaScale{keys::kGamma.min, keys::kGamma.max, 10};
inline constexpr SliderScale kVolumeScale{keys::kVolSfx.min, keys::kVolSfx.max, 10};

// What each slider's label shows for a position: sensitivity "3", gamma "1.2", volume "70" (percent).
std::string SensitivityText(int position);
std::string GammaText(int position);
std::string VolumeText(int position);

enum class Detail { None, Low = 1, Medium = 2, High = 3 };

// The state of the window's controls.
struct LauncherChoices {
    int resX = 0; // 0 x 0: nothing saved yet, the desktop's size is shown first
    int resY = 0;
    Detail detail = Detail::High;
    int sensitivity = 0; // slider positions
    int gamma = 0;
    int sfxVolume = 0;
    int musicVolume = 0;
};

LauncherChoices ReadChoices(const platform::IniFile& config);

// The section all of the launcher's keys live in.
inline constexpr const char* kSetupSection = keys::kResX.section;

// The keys "Start game" writes, in order, as text. A detail level none of the buttons shows is not
// written, so the file keeps its own.
std::vector<platform::IniAssignment> ConfigValues(const LauncherChoices& choices);

} // namespace launcher
