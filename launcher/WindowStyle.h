#pragma once
// The look of the launcher's controls over the skin.

#include <gtk/gtk.h>

namespace launcher {

// The name the style gives the launcher's window, and the one it gives the "Start game" button (and the
// controls dialog's "OK").
inline constexpr const char* kWindowStyleName = "launcher";
inline constexpr const char* kStartButtonStyleName = "start-game";
// The style class of the controls dialog's window, and of a control two actions share there.
inline constexpr const char* kDialogStyleClass = "controls";
inline constexpr const char* kSharedStyleClass = "shared";
inline constexpr const char* kSeeThroughStyleClass =
    "see-through"; // a skinned window the desktop shows through

// Styles every window of the program whose widget name is kWindowStyleName.
void ApplyWindowStyle();

// A window of the program's style, of a fixed size, with its title.
GtkWidget* NewStyledWindow(const char* title);

} // namespace launcher
