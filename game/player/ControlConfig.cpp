#include "game/player/ControlConfig.h"

#include "game/GameState.h"
#include "game/messages/Say.h"
#include "gamedata/ControlNames.h"
#include "platform/IniFile.h"
#include "platform/IniSave.h"

namespace controls = gamedata::controls;

void ControlLinesFromConfig(const platform::IniFile& config, ControlLines& lines) {
    for (int i = 0; i < controls::kActionCount; ++i) {
        const controls::ActionKey& action = controls::kActions[i];
        lines[i] = controls::DefaultControls(i);
        // A line that cannot be in a file tells a missing key from an empty one.
        const std::string absent = "\n";
        const std::string text = config.ReadString(controls::kSection, action.key, absent);
        if (text == absent) continue;
        std::string bad;
        if (!controls::ControlsOfLine(i, text, lines[i], bad))
            LogLine(Say(MessageId::BadBinding, {action.key, bad, action.defaults}));
    }
}

BindingTable BindingsFromConfig(const platform::IniFile& config) {
    ControlLines lines;
    ControlLinesFromConfig(config, lines);
    return BindingsFrom(lines);
}

bool SaveControlLines(const std::string& path, const ControlLines& lines) {
    ControlLines inFile;
    ControlLinesFromConfig(platform::IniFile(path), inFile);
    const std::vector<platform::IniAssignment> changed = ChangedControlLines(inFile, lines);
    if (changed.empty()) return true;
    const auto failure = platform::SaveIniValues(path, {{controls::kSection, changed}});
    if (!failure) return true;
    LogLine(Say(MessageId::ControlsNotSaved, {*failure}));
    return false;
}
