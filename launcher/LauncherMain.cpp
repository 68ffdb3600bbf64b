// launcher: the settings window that writes config.ini beside it and starts the game.
#include "gamedata/SettingsTable.h"
#include "launcher/DisplayModes.h"
#include "launcher/KeyBindings.h"
#include "launcher/LauncherSettings.h"
#include "launcher/LauncherWindow.h"
#include "launcher/ModeChoices.h"
#include "platform/GamePaths.h"
#include "platform/IniFile.h"

#include <gtk/gtk.h>

int main(int argc, char** argv) {
    // The window draws nothing with OpenGL; without this GDK loads the whole GL driver at start-up to
    // choose visuals, which alone can take longer than the window should take to appear. The game is
    // started with the environment the launcher was given.
    const bool glChosenByUser = g_getenv("GDK_GL") != nullptr;
    if (!glChosenByUser) g_setenv("GDK_GL", "disable", TRUE);
    gtk_init(&argc, &argv);
    if (!glChosenByUser) g_unsetenv("GDK_GL");
    g_set_application_name("blotvale launcher");
    // The launcher and the game share one folder, wherever it was started from; config.ini is one of the
    // player's files of that game.
    const std::string gameDir = platform::ExecutableDir();
    const platform::IniFile config(platform::PlayerFile(gameDir, gamedata::settings::kConfigFile));
    const launcher::LauncherChoices saved = launcher::ReadChoices(config);
    const launcher::DisplayModeList display = launcher::ReadDisplayModes();
    std::vector<launcher::ModeChoice> modes = launcher::OfferedModes(display.modes, display.desktop);
    launcher::AddSavedSize(modes, saved.resX, saved.resY);
    const int selected = launcher::PreselectedMode(modes, saved.resX, saved.resY, display.desktop);
    launcher::LauncherWindow window(gameDir, saved, launcher::ReadKeyBindings(config), std::move(modes),
                                    selected);
    window.Show();
    gtk_main();
    return 0;
}
