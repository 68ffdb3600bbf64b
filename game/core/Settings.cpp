#include "game/core/Settings.h"

#include "engine/Math.h"
#include "game/GameState.h"
#include "game/messages/Say.h"
#include "game/player/ControlConfig.h"
#include "gamedata/DisplayChoice.h"
#include "gamedata/LocaleLanguage.h"
#include "platform/DesktopLocale.h"
#include "platform/IniFile.h"

#include <optional>
#include <string>

namespace {

namespace keys = gamedata::settings;

int32_t Read(const platform::IniFile& ini, const keys::IntKey& key) {
    return ini.ReadInteger(key.section, key.name, key.fallback);
}

float Read(const platform::IniFile& ini, const keys::FloatKey& key) {
    return ini.ReadFloat(key.section, key.name, key.fallback);
}

std::string Read(const platform::IniFile& ini, const keys::TextKey& key) {
    return ini.ReadString(key.section, key.name, key.fallback);
}

std::string Text(int32_t v) {
    return std::to_string(v);
}

std::string Text(float v) {
    return platform::FormatIniFloat(v);
}

enum class OutOfRange { HoldAtEnd, UseDefault };

// Sizes the window, the soldier and his pictures are made with: a value outside the key's range (0, a
// negative, a float near its limit) would make no window or a soldier of no or endless size, so it is
// held at the nearer end, or for the window replaced by the default (no display shows a window of the
// range's far end), and the log says so.
template <typename T>
T ReadWithin(const platform::IniFile& ini, const keys::Key<T>& key,
             OutOfRange outOfRange = OutOfRange::HoldAtEnd) {
    const T read = Read(ini, key);
    if (engine::FiniteWithin(static_cast<double>(read), static_cast<double>(key.min),
                             static_cast<double>(key.max)))
        return read;
    const T held = outOfRange == OutOfRange::UseDefault ? key.fallback : read > key.max ? key.max : key.min;
    LogLine(Say(MessageId::SettingClamped,
                {key.section, key.name, Text(read), Text(key.min), Text(key.max), Text(held)}));
    return held;
}

} // namespace

DisplayKind ReadDisplayKind(const platform::IniFile& config) {
    const std::string asked = config.ReadString(keys::kDisplay.section, keys::kDisplay.name, "");
    const int choice = keys::DisplayChoiceOf(
        asked,
        platform::ParseIniInteger(config.ReadString(keys::kFullScreen.section, keys::kFullScreen.name, "")));
    if (choice != keys::kUnknownDisplay) return static_cast<DisplayKind>(choice);
    LogLine(Say(MessageId::UnknownDisplay, {asked, keys::kDisplay.fallback}));
    return DisplayKind::Desktop;
}

float ParseRenderScale(const std::string& text, bool& held) {
    const keys::FloatKey& range = keys::kRenderScaleRange;
    held = false;
    const std::optional<float> value = platform::ParseIniFloat(text);
    if (!value) return 0;
    if (*value >= range.min && *value <= range.max) return *value;
    held = true;
    return *value < range.min ? range.min : range.max;
}

void ReadSettings() {
    Settings& s = game.settings;
    // A refusal of the file itself is said in the desktop's language: the file has not named one yet.
    s.lang = platform::DesktopLanguage();
    const platform::IniFile config(PlayerFilePath(platform::PlayerFileKind::Settings, keys::kConfigFile));
    // The language first, so the log lines about the other values are in it.
    // The language becomes part of file names: only one the game has pictures for may be chosen.
    const std::string asked = Read(config, keys::kLang);
    s.lang = gamedata::ChosenLanguage(asked, platform::DesktopLanguage());
    if (!asked.empty() && s.lang != asked) LogLine(Say(MessageId::UnknownLanguage, {asked, s.lang}));
    // Numbers are parsed with '.' whatever the locale: the INI reader never consults it.
    s.gfxDetail = Read(config, keys::kGfxDetail);
    s.display = ReadDisplayKind(config);
    s.resX = ReadWithin(config, keys::kResX, OutOfRange::UseDefault);
    s.resY = ReadWithin(config, keys::kResY, OutOfRange::UseDefault);
    s.debug = Read(config, keys::kDebug);
    s.postProcessing = Read(config, keys::kPostProcessing);
    // Read as the decimal the launcher writes (1.3 is 1.3, not the default).
    s.gamma = Read(config, keys::kGamma);
    s.playerTexSize = ReadWithin(config, keys::kPlayerTexSize);
    s.playerSize = ReadWithin(config, keys::kPlayerSize);
    s.mouseSens = Read(config, keys::kMouseSens);
    s.padSens = ReadWithin(config, keys::kPadSens);
    s.showIntro = Read(config, keys::kIntro);
    s.showFps = Read(config, keys::kShowFps);
    s.sfxVolume = Read(config, keys::kVolSfx);
    s.musicVolume = Read(config, keys::kVolMusic);
    s.logEnabled = Read(config, keys::kLog);
    const std::string scale = Read(config, keys::kRenderScale);
    bool held = false;
    s.renderScale = ParseRenderScale(scale, held);
    if (held)
        LogLine(Say(MessageId::SettingClamped, {keys::kRenderScale.section, keys::kRenderScale.name, scale,
                                                Text(keys::kRenderScaleRange.min),
                                                Text(keys::kRenderScaleRange.max), Text(s.renderScale)}));
    s.maxFps = ReadWithin(config, keys::kMaxFps);
    // Anything but 0 asks for the wait.
    s.vsync = Read(config, keys::kVsync) != 0 ? 1 : 0;
    s.ghost = Read(config, keys::kGhost) != 0 ? 1 : 0;

    game.bindings = BindingsFromConfig(config);
    const platform::IniFile catalogue(DataPath("lvl\\global.zqi"));
    for (int n = 0; n < kMaxLevels; ++n) {
        const std::string prefix = "l" + std::to_string(n);
        LevelCatalogueEntry& entry = game.levelCatalogue[n];
        entry.x = catalogue.ReadFloat("levelinfo", (prefix + "_x").c_str(), 0);
        entry.y = catalogue.ReadFloat("levelinfo", (prefix + "_y").c_str(), 0);
        entry.pic = catalogue.ReadString("levelinfo", (prefix + "_pic").c_str(), "");
    }
}
