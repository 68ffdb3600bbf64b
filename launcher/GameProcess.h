#pragma once
// The game started from the launcher, followed until it ends.
#include <functional>
#include <optional>
#include <string>

namespace launcher {

inline constexpr const char* kGameProgram = "blotvale";

class GameProcess {
  public:
    // `ended` runs in the GLib main loop when the game started here has ended.
    explicit GameProcess(std::function<void()> ended = {});
    ~GameProcess();
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    // Starts the game program that lies in `programDir` (never one found elsewhere) as a process of its
    // own, without waiting for it; while the game started before still runs, nothing is started.
    // Returns why it could not start, in words for the user, or nothing.
    std::optional<std::string> Start(const std::string& programDir);
    // From a start until the main loop has seen that game end.
    bool Running() const { return pid_ != 0; }

  private:
    static void Ended(int pid, int status, void* self);

    int pid_ = 0;
    unsigned watch_ = 0;
    std::function<void()> ended_;
};

} // namespace launcher
