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
        lines[i] = controls::DefaultControls(i);
        // A line that cannot be in a file tells a missing key from an empty one.
        const std::string absent = "\n";
        const std::string text = config.ReadString(controls::kSection, action.key, absent);
        if (text == absent) continue;
        controls::ActionControls read;
        std::string bad;
        if (!controls::ParseLine(text, read, bad)) {
            LogLine(Say(MessageId::BadBinding, {action.key, bad, action.defaults}));
            continue;
        }
        if (read.keyCount > 0) {
            lines[i].keys = read.keys;
            lines[i].keyCount = read.keyCount;
        }
        if (read.padCount > 0) {
            lines[i].pad = read.pad;
            lines[i].padCount = read.padCount;
        }
    }
    return BindingsFrom(lines);
}
