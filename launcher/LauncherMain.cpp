// launcher: the settings window that writes the game's config.ini and starts the game.
#include "gamedata/DesktopIds.h"
#include "gamedata/SettingsTable.h"
#include "launcher/DisplayModes.h"
#include "launcher/KeyBindings.h"
#include "launcher/LauncherSettings.h"
#include "launcher/LauncherWindow.h"
#include "launcher/ModeChoices.h"
#include "platform/DesktopLocale.h"
#include "platform/GameFolders.h"
#include "platform/GamePaths.h"
#include "platform/IniFile.h"

#include <cstdio>
#include <gtk/gtk.h>
#include <string_view>

int main(int argc, char** argv) {
    // Asked before GTK starts: printing the version needs no display.
    if (argc == 2 && std::string_view(argv[1]) == "--version") {
        std::printf("blotvale launcher %s\n", BLOTVALE_VERSION);
        return 0;
    }
    // GTK names the window's class (X11) and app id (Wayland) after the program, whatever the file is
    // called, so the desktop matches the window to our entry.
    g_set_prgname(gamedata::kLauncherDesktopId);
    // The window draws nothing with OpenGL; without this GDK loads the whole GL driver at start-up to
    // choose visuals, which alone can take longer than the window should take to appear. The game is
    // started with the environment the launcher was given.
    const bool glChosenByUser = g_getenv("GDK_GL") != nullptr;
    if (!glChosenByUser) g_setenv("GDK_GL", "disable", TRUE);
    gtk_init(&argc, &argv);
    if (!glChosenByUser) g_unsetenv("GDK_GL");
    g_set_application_name("Blotvale Launcher");
    gtk_window_set_default_icon_name(gamedata::kIconName);
    // The launcher lies beside the game program, portable or installed, and finds the game's folders
    // by the game's own rule; config.ini is one of the player's files of that game.
    const platform::GameFolders folders = platform::FindGameFolders("");
    const std::string configFile = platform::PlayerFile(folders.player, platform::PlayerFileKind::Settings,
                                                        gamedata::settings::kConfigFile);
    const platform::IniFile config(configFile);
    const launcher::LauncherChoices saved = launcher::ReadChoices(config, platform::DesktopLanguage());
    const launcher::DisplayModeList display = launcher::ReadDisplayModes();
    std::vector<launcher::ModeChoice> modes = launcher::OfferedModes(display.modes, display.desktop);
    launcher::AddSavedSize(modes, saved.resX, saved.resY);
    const int selected = launcher::PreselectedMode(modes, saved.resX, saved.resY, display.desktop);
    launcher::LauncherWindow window({folders.data, configFile, platform::ExecutableDir()}, saved,
                                    launcher::ReadKeyBindings(config), std::move(modes), selected);
    window.Show();
    gtk_main();
    return 0;
}
