/*
 * Turns the config's line for each action into its controls, and changed controls back into lines.
 * The index into KeyBindings is the action's place in kActions, and reading, comparing and writing
 * all rely on that order. Comparison goes through the written line, so KeyValues gives a line
 * exactly when its text would differ.
 */
#include "launcher/KeyBindings.h"

#include "platform/IniFile.h"

#include <string>

namespace launcher {

namespace controls = gamedata::controls;

KeyBindings DefaultBindings() {
    KeyBindings bindings;
    for (int action = 0; action < controls::kActionCount; ++action)
        bindings[static_cast<size_t>(action)] = controls::DefaultControls(action);
    return bindings;
}

controls::ActionControls ControlsOfLine(int action, std::string_view line) {
    controls::ActionControls read;
    std::string bad;
    controls::ControlsOfLine(action, line, read, bad);
    return read;
}

KeyBindings ReadKeyBindings(const platform::IniFile& config) {
    KeyBindings bindings;
    for (int action = 0; action < controls::kActionCount; ++action) {
        const controls::ActionKey& key = controls::kActions[action];
        // A missing line is replaced by the action's default line, which then takes the same path
        // through the parser.
        bindings[static_cast<size_t>(action)] =
            ControlsOfLine(action, config.ReadString(controls::kSection, key.key, key.defaults));
    }
    return bindings;
}

bool SameControls(const controls::ActionControls& a, const controls::ActionControls& b) {
    // The line holds everything that counts, in order.
    return controls::LineOf(a) == controls::LineOf(b);
}

std::vector<platform::IniAssignment> KeyValues(const KeyBindings& shown, const KeyBindings& now) {
    std::vector<platform::IniAssignment> values;
    for (size_t action = 0; action < now.size(); ++action)
        if (!SameControls(shown[action], now[action]))
            values.push_back({controls::kActions[action].key, controls::LineOf(now[action])});
    return values;
}

} // namespace launcher
