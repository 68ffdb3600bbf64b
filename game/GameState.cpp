#include "game/GameState.h"

#include "engine/Engine.h"
#include "game/world/LevelSession.h"
#include "platform/GamePaths.h"

#include <memory>

GameState game;

GameState::GameState() = default;
GameState::~GameState() = default;

void ResetGameState() {
    // Built again in place (the state is too large for a temporary); the run-long objects stay.
    const RunObjects kept = game;
    std::destroy_at(&game);
    std::construct_at(&game);
    static_cast<RunObjects&>(game) = kept;
}

std::string GamePath(std::string_view relative) {
    return platform::NativePath(game.gameDir) + platform::NativePath(relative);
}

std::string ConfinedGamePath(std::string_view relative) {
    return platform::ConfinedPath(game.gameDir, relative).value_or(std::string());
}

void LogLine(const std::string& line) {
    if (game.engine) game.engine->AddToLog(line);
}
