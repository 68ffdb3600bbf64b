#include "launcher/GameProcess.h"

#include <glib.h>

namespace launcher {

GameProcess::GameProcess(std::function<void()> ended) : ended_(std::move(ended)) {}

GameProcess::~GameProcess() {
    // A game still running outlives the launcher; the system reaps it then.
    if (watch_ != 0) g_source_remove(watch_);
}

std::optional<std::string> GameProcess::Start(const std::string& programDir) {
    if (Running()) return std::nullopt;
    std::string program = programDir + kGameProgram;
    char* argv[] = {program.data(), nullptr};
    GError* error = nullptr;
    GPid pid = 0;
    // Without G_SPAWN_SEARCH_PATH the path is used as it stands. The game stays our child so that we
    // know when it ends; the watch reaps it then.
    if (!g_spawn_async(nullptr, argv, nullptr, G_SPAWN_DO_NOT_REAP_CHILD, nullptr, nullptr, &pid, &error)) {
        std::string message = "The game could not be started: " + std::string(error->message) + ".";
        g_error_free(error);
        return message;
    }
    pid_ = pid;
    watch_ = g_child_watch_add(pid, &GameProcess::Ended, this);
    return std::nullopt;
}

void GameProcess::Ended(int pid, int, void* self) {
    g_spawn_close_pid(pid);
    auto* game = static_cast<GameProcess*>(self);
    game->pid_ = 0;
    game->watch_ = 0; // the watch removes itself after this call
    if (game->ended_) game->ended_();
}

} // namespace launcher
