#include "game/GameState.h"

#include "engine/Engine.h"
#include "game/world/LevelSession.h"
#include "platform/GamePaths.h"

#include <memory>

GameState game;

GameState::GameState() = default;
GameState::~GameState() = default;

void ChangeState(int32_t next) {
    if (next == game.state) return;
    game.stateChange = {.from = game.state, .to = next, .frame = game.frame};
    game.state = next;
    if (game.settings.logEnabled == 1)
        LogLine(std::string("state ") + GameStateName(game.stateChange.from) + " -> " + GameStateName(next) +
                " in frame " + std::to_string(game.frame));
}

void ResetGameState() {
    // Built again in place (the state is too large for a temporary); the run-long objects stay.
    const RunObjects kept = game;
    std::destroy_at(&game);
    std::construct_at(&game);
    static_cast<RunObjects&>(game) = kept;
}

std::string GamePath(std::string_view relative) {
    return platform::GameFile(game.gameDir, relative);
}

std::string ConfinedGamePath(std::string_view relative) {
    return platform::ConfinedPath(game.gameDir, relative).value_or(std::string());
}

void LogLine(const std::string& line) {
    if (game.engine)
        game.engine->AddToLog(line);
    else
        game.earlyLog.push_back(line);
}

void FlushEarlyLog() {
    if (!game.engine) return;
    for (const std::string& line : game.earlyLog)
        game.engine->AddToLog(line);
    game.earlyLog.clear();
}
