#include "launcher/GameStart.h"

#include <glib.h>

namespace launcher {

std::optional<std::string> StartGame(const std::string& gameDir) {
    std::string program = gameDir + kGameProgram;
    char* argv[] = {program.data(), nullptr};
    GError* error = nullptr;
    // Without G_SPAWN_SEARCH_PATH the path is used as it stands; GLib detaches the game through an
    // intermediate process, so a game that ends never lingers as the launcher's zombie.
    if (g_spawn_async(nullptr, argv, nullptr, G_SPAWN_DEFAULT, nullptr, nullptr, nullptr, &error))
        return std::nullopt;
    std::string message = "The game could not be started: " + std::string(error->message) + ".";
    g_error_free(error);
    return message;
}

} // namespace launcher
