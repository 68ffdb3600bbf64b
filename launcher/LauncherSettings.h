#pragma once
// The settings the launcher shows and writes, between config.ini and the window's controls. Defaults
// and ranges come from the settings table the game reads with.
#include "gamedata/SettingsTable.h"
#include "platform/IniTextEdit.h"

#include <string>
#include <string_view>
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
inline constexpr SliderScale kPadSensitivityScale{keys::kPadSens.min, keys::kPadSens.max, 1};
inline constexpr SliderScale kGammaScale{keys::kGamma.min, keys::kGamma.max, 10};
inline constexpr SliderScale kVolumeScale{keys::kVolSfx.min, keys::kVolSfx.max, 10};

// What each slider's label shows for a position: sensitivity "3", gamma "1.2", volume "70" (percent).
std::string SensitivityText(int position);
std::string GammaText(int position);
std::string VolumeText(int position);

enum class Detail { None, Low = 1, Medium = 2, High = 3 };

// The display key's choices in the order the window lists them (keys::kDisplayChoices).
enum class Display { Window, Desktop, Exclusive }; // in the order of gamedata kDisplayChoices
// What the window calls each display choice.
const char* DisplayText(Display display);

// The render scales offered: "auto" first, then the shares of the screen's size.
inline constexpr const char* kRenderScales[] = {"auto", "0.5", "0.6", "0.7", "0.8", "0.9", "1.0"};
// The text the window shows for a render scale: "auto" or a percentage.
std::string RenderScaleText(int index);

// The frame caps offered (0: none), with the saved one among them when it is another, in order.
std::vector<int> FrameCapChoices(int saved);
// "Off" or "60 fps".
std::string FrameCapText(int fps);

// The languages in the order of gamedata::kLanguages, each in its own words.
inline constexpr const char* kLanguageNames[] = {"Polski", "English"};

// The state of the window's controls.
struct LauncherChoices {
    int resX = 0; // 0 x 0: nothing saved yet, the desktop's size is shown first
    int resY = 0;
    // As the game reads it: the display key, else an older file's full_screen, else the desktop.
    Display display = Display::Desktop;
    Detail detail = Detail::High;
    int sensitivity = 0;    // slider positions
    int padSensitivity = 0; // the right stick's aim speed, as the controls dialog shows it
    int gamma = 0;
    int sfxVolume = 0;
    int musicVolume = 0;
    int renderScale = 0; // index into kRenderScales
    int maxFps = 0;      // 0: no cap
    bool vsync = true;
    int language = 0; // index into gamedata::kLanguages: the one the game would speak

    bool operator==(const LauncherChoices&) const = default;
};

// `desktopLanguage` is what the game speaks when the file names no language of its own.
LauncherChoices ReadChoices(const platform::IniFile& config, std::string_view desktopLanguage);

// The section all of the launcher's keys live in.
inline constexpr const char* kSetupSection = keys::kResX.section;

// The keys "Start game" writes, in order, as text: only those whose control the player set to something
// other than what the window first showed (a size as both of its keys). A key the player left alone keeps
// what the file has, or stays out of it and so follows the game's default. A detail level none of the buttons
// shows is never written.
std::vector<platform::IniAssignment> ConfigValues(const LauncherChoices& shown, const LauncherChoices& now);

} // namespace launcher
