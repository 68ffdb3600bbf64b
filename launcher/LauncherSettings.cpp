/*
 * Converts between the values in config.ini and the list indices and slider positions the window
 * works with, and words them for display. ReadChoices brings what the file holds into range, and
 * ConfigValues compares two such sets and returns assignments for the differences alone. Because
 * the comparison is between converted choices, a file value that was rounded or clamped on reading
 * is not rewritten unless the player changes that setting.
 */
#include "launcher/LauncherSettings.h"

#include "gamedata/DisplayChoice.h"
#include "gamedata/LocaleLanguage.h"
#include "platform/IniFile.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <iterator>
#include <optional>
#include <string>

namespace launcher {

// Rounded rather than cast, since a product that lands just below a whole number would otherwise
// lose a step.
int SliderScale::First() const {
    return static_cast<int>(std::lround(min * perUnit));
}

int SliderScale::Last() const {
    return static_cast<int>(std::lround(max * perUnit));
}

int SliderScale::PositionOf(float value) const {
    // Clamped before converting, so a wild value in the file cannot overflow the conversion.
    const float scaled = std::clamp(value * static_cast<float>(perUnit), static_cast<float>(First()),
                                    static_cast<float>(Last()));
    // With 10 steps per unit, 0.25 scales to 2.5 and gives position 2, while 0.75 scales to 7.5
    // and gives 8.
    return static_cast<int>(std::nearbyint(scaled)); // the default rounding mode: halves to even
}

float SliderScale::ValueAt(int position) const {
    // Both operands become float first, so that position 7 at 10 steps per unit gives 0.7 and not
    // 0.
    return static_cast<float>(position) / static_cast<float>(perUnit);
}

std::string SensitivityText(int position) {
    return std::to_string(position);
}

std::string GammaText(int position) {
    return platform::FormatIniFloat(kGammaScale.ValueAt(position));
}

std::string VolumeText(int position) {
    // The percentage of one unit: at 20 steps per unit, position 7 gives 700 / 20 = 35.
    return std::to_string(position * 100 / kVolumeScale.perUnit);
}

const char* DisplayText(Display display) {
    switch (display) {
    case Display::Window:
        return "Window";
    case Display::Exclusive:
        return "Full screen, own mode";
    case Display::Desktop:
        // Shares the return below the switch, which also catches a value outside the enumerators.
        break;
    }
    return "Full screen";
}

std::string RenderScaleText(int index) {
    if (index <= 0 || index >= static_cast<int>(std::size(kRenderScales))) return "Auto";
    // Rounding matters here: 0.29 * 100 comes out just under 29 as a double, and a cast would show
    // 28. An entry after the first must be a number, as std::stod throws on other text.
    return std::to_string(static_cast<int>(std::lround(std::stod(kRenderScales[index]) * 100))) + " %";
}

std::vector<int> FrameCapChoices(int saved) {
    std::vector<int> caps{0, 30, 60, 75, 120, 144, 240};
    // A saved cap that is not in the list gets its own entry, so it can be shown as it stands.
    // upper_bound needs the list ascending and keeps it so: 100 goes between 75 and 120.
    if (std::find(caps.begin(), caps.end(), saved) == caps.end())
        caps.insert(std::upper_bound(caps.begin(), caps.end(), saved), saved);
    return caps;
}

std::string FrameCapText(int fps) {
    return fps == 0 ? "Off" : std::to_string(fps) + " fps";
}

namespace {

Display ReadDisplay(const platform::IniFile& config) {
    const int choice = keys::DisplayChoiceOf(
        config.ReadString(keys::kDisplay.section, keys::kDisplay.name, ""),
        platform::ParseIniInteger(config.ReadString(keys::kFullScreen.section, keys::kFullScreen.name, "")));
    // The cast needs Display's enumerators to be numbered like DisplayChoiceOf's results;
    // ConfigValues uses the same numbers to index kDisplayChoices.
    return choice == keys::kUnknownDisplay ? Display::Desktop : static_cast<Display>(choice);
}

int ReadRenderScale(const platform::IniFile& config) {
    const std::string text =
        config.ReadString(keys::kRenderScale.section, keys::kRenderScale.name, keys::kRenderScale.fallback);
    const std::optional<float> value = platform::ParseIniFloat(text);
    // Compared as numbers, so "0.750" finds an entry written "0.75". Index 0 is skipped because it
    // stands for "Auto", which is also the result for text that is no number or matches no entry.
    for (size_t i = 1; i < std::size(kRenderScales) && value; ++i)
        if (std::fabs(*value - std::stof(kRenderScales[i])) < 0.001f) return static_cast<int>(i);
    return 0;
}

} // namespace

LauncherChoices ReadChoices(const platform::IniFile& config, std::string_view desktopLanguage) {
    const auto readInt = [&](const keys::IntKey& key, int fallback) {
        return config.ReadInteger(key.section, key.name, fallback);
    };
    const auto readFloat = [&](const keys::FloatKey& key) {
        return config.ReadFloat(key.section, key.name, key.fallback);
    };
    LauncherChoices c;
    // No saved size reads as 0 x 0, which shows the desktop's size first.
    c.resX = readInt(keys::kResX, 0);
    c.resY = readInt(keys::kResY, 0);
    const int detail = readInt(keys::kGfxDetail, keys::kGfxDetail.fallback);
    // A level out of range becomes None instead of the nearest level. ConfigValues does not write
    // None, so the file's line stays until the player picks a level.
    c.detail = detail >= keys::kGfxDetail.min && detail <= keys::kGfxDetail.max ? static_cast<Detail>(detail)
                                                                                : Detail::None;
    c.sensitivity = kSensitivityScale.PositionOf(
        static_cast<float>(readInt(keys::kMouseSens, keys::kMouseSens.fallback)));
    c.padSensitivity =
        kPadSensitivityScale.PositionOf(static_cast<float>(readInt(keys::kPadSens, keys::kPadSens.fallback)));
    c.gamma = kGammaScale.PositionOf(readFloat(keys::kGamma));
    c.sfxVolume = kVolumeScale.PositionOf(readFloat(keys::kVolSfx));
    c.musicVolume = kVolumeScale.PositionOf(readFloat(keys::kVolMusic));
    c.display = ReadDisplay(config);
    c.renderScale = ReadRenderScale(config);
    c.maxFps =
        std::clamp(readInt(keys::kMaxFps, keys::kMaxFps.fallback), keys::kMaxFps.min, keys::kMaxFps.max);
    c.vsync = readInt(keys::kVsync, keys::kVsync.fallback) != 0;
    const std::string lang = config.ReadString(keys::kLang.section, keys::kLang.name, keys::kLang.fallback);
    const std::string_view spoken = gamedata::ChosenLanguage(lang, desktopLanguage);
    // The distance from the start is the index. ChosenLanguage has to return an entry of
    // kLanguages, since a failed search would give an index one past the end.
    c.language =
        static_cast<int>(std::find(std::begin(gamedata::kLanguages), std::end(gamedata::kLanguages), spoken) -
                         std::begin(gamedata::kLanguages));
    return c;
}

std::vector<platform::IniAssignment> ConfigValues(const LauncherChoices& shown, const LauncherChoices& now) {
    const auto number = [](float value) { return platform::FormatIniFloat(value); };
    std::vector<platform::IniAssignment> values;
    if (now.display != shown.display)
        values.push_back({keys::kDisplay.name, keys::kDisplayChoices[static_cast<int>(now.display)]});
    // Width and height go out as a pair even if one of them changed: going from 1920 x 1080 to
    // 1920 x 1200 writes both.
    if (now.resX != shown.resX || now.resY != shown.resY) {
        values.push_back({keys::kResX.name, std::to_string(now.resX)});
        values.push_back({keys::kResY.name, std::to_string(now.resY)});
    }
    // The position is written as the value itself, here and for the pad, which holds only while
    // these scales have one step per unit. Volumes and gamma go back through ValueAt.
    if (now.sensitivity != shown.sensitivity)
        values.push_back({keys::kMouseSens.name, std::to_string(now.sensitivity)});
    if (now.padSensitivity != shown.padSensitivity)
        values.push_back({keys::kPadSens.name, std::to_string(now.padSensitivity)});
    if (now.detail != shown.detail && now.detail != Detail::None)
        values.push_back({keys::kGfxDetail.name, std::to_string(static_cast<int>(now.detail))});
    if (now.sfxVolume != shown.sfxVolume)
        values.push_back({keys::kVolSfx.name, number(kVolumeScale.ValueAt(now.sfxVolume))});
    if (now.musicVolume != shown.musicVolume)
        values.push_back({keys::kVolMusic.name, number(kVolumeScale.ValueAt(now.musicVolume))});
    if (now.gamma != shown.gamma)
        values.push_back({keys::kGamma.name, number(kGammaScale.ValueAt(now.gamma))});
    if (now.renderScale != shown.renderScale)
        values.push_back({keys::kRenderScale.name, kRenderScales[static_cast<size_t>(now.renderScale)]});
    if (now.maxFps != shown.maxFps) values.push_back({keys::kMaxFps.name, std::to_string(now.maxFps)});
    if (now.vsync != shown.vsync) values.push_back({keys::kVsync.name, now.vsync ? "1" : "0"});
    // Written only when changed: a file without it lets the game follow the desktop's language.
    if (now.language != shown.language)
        values.push_back(
            {keys::kLang.name, std::string(gamedata::kLanguages[static_cast<size_t>(now.language)])});
    return values;
}

} // namespace launcher
