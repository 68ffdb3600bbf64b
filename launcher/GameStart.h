#pragma once
// Starting the game from the launcher.
#include <optional>
#include <string>

namespace launcher {

inline constexpr const char* kGameProgram = "blotvale";

// Starts the game program that lies in `gameDir` (never one found elsewhere) as a process of its own,
// without waiting for it. Returns why it could not start, in words for the user, or nothing.
std::optional<std::string> StartGame(const std::string& gameDir);

} // namespace launcher
