#include "launcher/LauncherSettings.h"

#include "platform/IniFile.h"

#include <algorithm>
#include <cmath>

namespace launcher {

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
    return static_cast<int>(std::nearbyint(scaled)); // the default rounding mode: halves to even
}

float SliderScale::ValueAt(int position) const {
    return static_cast<float>(position) / static_cast<float>(perUnit);
}

std::string SensitivityText(int position) {
    return std::to_string(position);
}

std::string GammaText(int position) {
    return platform::FormatIniFloat(kGammaScale.ValueAt(position));
}

std::string VolumeText(int position) {
    return std::to_string(position * 100 / kVolumeScale.perUnit);
}

LauncherChoices ReadChoices(const platform::IniFile& config) {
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
    c.detail = detail >= keys::kGfxDetail.min && detail <= keys::kGfxDetail.max ? static_cast<Detail>(detail)
                                                                                : Detail::None;
    c.sensitivity = kSensitivityScale.PositionOf(
        static_cast<float>(readInt(keys::kMouseSens, keys::kMouseSens.fallback)));
    c.gamma = kGammaScale.PositionOf(readFloat(keys::kGamma));
    c.sfxVolume = kVolumeScale.PositionOf(readFloat(keys::kVolSfx));
    c.musicVolume = kVolumeScale.PositionOf(readFloat(keys::kVolMusic));
    return c;
}

std::vector<platform::IniAssignment> ConfigValues(const LauncherChoices& c) {
    const auto number = [](float value) { return platform::FormatIniFloat(value); };
    std::vector<platform::IniAssignment> values{
        {keys::kResX.name, std::to_string(c.resX)},
        {keys::kResY.name, std::to_string(c.resY)},
        {keys::kMouseSens.name, std::to_string(c.sensitivity)},
        {keys::kFullScreen.name, "1"},
    };
    if (c.detail != Detail::None)
        values.push_back({keys::kGfxDetail.name, std::to_string(static_cast<int>(c.detail))});
    values.push_back({keys::kVolSfx.name, number(kVolumeScale.ValueAt(c.sfxVolume))});
    values.push_back({keys::kVolMusic.name, number(kVolumeScale.ValueAt(c.musicVolume))});
    values.push_back({keys::kGamma.name, number(kGammaScale.ValueAt(c.gamma))});
    values.push_back({keys::kLang.name, "eng"});
    return values;
}

} // namespace launcher
