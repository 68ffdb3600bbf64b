#pragma once
// The "Controls" dialog: each action's two key or mouse-button slots, taken from the next press, and
// its two pad slots, chosen from a list.
#include "gamedata/SettingsTable.h"
#include "launcher/KeyBindings.h"

#include <gtk/gtk.h>
#include <optional>

namespace launcher {

// What the dialog edits: the bindings and how fast a pad's right stick moves the aim (1 to 5).
struct ControlsChoice {
    KeyBindings keys;
    int padSensitivity = gamedata::settings::kPadSens.fallback;

    bool operator==(const ControlsChoice&) const = default;
};

// Shows the dialog over `parent` until the player closes it: the controls confirmed with "OK", or
// nothing when the player cancelled.
std::optional<ControlsChoice> RunControlsDialog(GtkWindow* parent, const ControlsChoice& shown);

} // namespace launcher
