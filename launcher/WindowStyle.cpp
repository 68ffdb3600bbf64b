/*
 * Holds the launcher's GTK style sheet, installs it and creates the windows it applies to. The
 * sheet is installed for the whole screen, but its rules select by widget name, so they take
 * effect only on widgets that carry such a name or sit inside one that does. NewStyledWindow()
 * gives each window its name, and further style classes switch on special looks such as the
 * transparent background.
 */
#include "launcher/WindowStyle.h"

#include <gtk/gtk.h>

namespace launcher {

namespace {

// Small controls in the window's 11-pixel type; the theme's defaults would not fit the skin's layout.
// The skin fixes the window's colours, so every control sets its text and its background together:
// dark text left on a dark desktop theme's backgrounds could not be read.
constexpr const char* kStyle = R"css(
#launcher, #launcher * { font-family: Tahoma, "DejaVu Sans", sans-serif; font-size: 11px; }
#launcher label { color: #000000; }
#launcher.see-through { background-color: transparent; }
#launcher frame > border { background-color: #efefef; border-color: #b6b0aa; border-radius: 3px; }
#launcher frame > label { background-color: #efefef; padding: 0 3px; border-radius: 3px; }
#launcher button {
  min-height: 0; padding: 0 6px; color: #000000; background-color: #f6f5f4; background-image: none;
  border-color: #b6b0aa; box-shadow: none; text-shadow: none; -gtk-icon-shadow: none;
}
#launcher button:hover { background-color: #ffffff; }
#launcher button:active, #launcher button:checked { background-color: #deddda; }
#launcher button:disabled, #launcher button:disabled label { color: #8b8e8f; background-color: #faf9f8; }
#launcher combobox button { padding: 0 4px; }
#launcher radiobutton radio {
  margin: 0 3px 0 0; color: #000000; background-color: #ffffff; background-image: none;
  border-color: #b6b0aa; box-shadow: none; -gtk-icon-shadow: none;
}
#launcher checkbutton check {
  margin: 0 3px 0 0; color: #000000; background-color: #ffffff; background-image: none;
  border-color: #b6b0aa; box-shadow: none; -gtk-icon-shadow: none;
}
#launcher checkbutton check:checked { color: #ffffff; background-color: #3584e4; border-color: #1b6acb; }
#launcher scale { padding: 0 6px; color: #000000; }
#launcher scale trough { background-color: #d7d3cf; background-image: none; border-color: #b6b0aa; }
#launcher scale highlight { background-color: #3584e4; background-image: none; border-color: #1b6acb; }
#launcher scale slider {
  min-width: 10px; min-height: 10px; margin: -5px; background-color: #ffffff; background-image: none;
  border: 1px solid #8b8e8f; border-radius: 3px; box-shadow: none;
}
#start-game label { font-weight: bold; }
#launcher.controls { background-color: #efefef; }
#launcher label.shared, #launcher button.shared label { color: #c01c28; font-weight: bold; }
#launcher combobox.shared cellview { color: #c01c28; }
)css";

} // namespace

// GTK must be initialized first, since the default screen is needed. Each call adds another
// provider to that screen, so one call is enough for all windows.
void ApplyWindowStyle() {
    GtkCssProvider* css = gtk_css_provider_new();
    gtk_css_provider_load_from_data(css, kStyle, -1, nullptr);
    // Application priority ranks above the desktop theme, so these rules win over it, but below
    // the user's own GTK style sheet.
    gtk_style_context_add_provider_for_screen(gdk_screen_get_default(), GTK_STYLE_PROVIDER(css),
                                              GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
    // The screen holds its own reference, so the provider lives on after this one is dropped.
    g_object_unref(css);
}

GtkWidget* NewStyledWindow(const char* title) {
    GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    // Without the name the sheet's #launcher rules would not match and the theme's look would
    // remain.
    gtk_widget_set_name(window, kWindowStyleName);
    gtk_window_set_title(GTK_WINDOW(window), title);
    // LauncherWindow places its controls at fixed pixels, so a larger window would only add empty
    // space.
    gtk_window_set_resizable(GTK_WINDOW(window), FALSE);
    return window;
}

} // namespace launcher
