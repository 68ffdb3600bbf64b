#pragma once
// The "Controls" dialog: each action's two key or mouse-button slots, taken from the next press, and
// its two pad slots, chosen from a list.
#include "launcher/KeyBindings.h"

#include <gtk/gtk.h>
#include <optional>

namespace launcher {

// Shows the dialog over `parent` until the player closes it: the controls confirmed with "OK", or
// nothing when the player cancelled.
std::optional<KeyBindings> RunControlsDialog(GtkWindow* parent, const KeyBindings& bindings);

} // namespace launcher
