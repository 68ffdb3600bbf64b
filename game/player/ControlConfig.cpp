/*
 * Lays the config's lines over the defaults, action by action, and turns the result into a table
 * with BindingsFrom.
 */
#include "game/player/ControlConfig.h"

#include "game/GameState.h"
#include "game/messages/Say.h"
#include "gamedata/ControlNames.h"
#include "platform/IniFile.h"

namespace controls = gamedata::controls;

BindingTable BindingsFromConfig(const platform::IniFile& config) {
    controls::ActionControls lines[controls::kActionCount];
    for (int i = 0; i < controls::kActionCount; ++i) {
        const controls::ActionKey& action = controls::kActions[i];
        // The defaults go in first, so an action without a key in the file needs no further work.
        lines[i] = controls::DefaultControls(i);
        // A line that cannot be in a file tells a missing key from an empty one.
        const std::string absent = "\n";
        const std::string text = config.ReadString(controls::kSection, action.key, absent);
        if (text == absent) continue;
        std::string bad;
        // ControlsOfLine fills bad for the log line, which also names the key and its defaults.
        if (!controls::ControlsOfLine(i, text, lines[i], bad))
            LogLine(Say(MessageId::BadBinding, {action.key, bad, action.defaults}));
    }
    return BindingsFrom(lines);
}
