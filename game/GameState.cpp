/*
 * Owns the single game state and the helpers that change, reset and read it. State changes go
 * through ChangeState, which keeps a record of the last one. Log lines wait in the state until an
 * engine exists and are written out by FlushEarlyLog.
 */
#include "game/GameState.h"

#include "engine/Engine.h"
#include "game/ui/menu/FrontEndState.h"
#include "game/world/LevelSession.h"
#include "platform/GamePaths.h"

#include <memory>

GameState game;

GameState::GameState() : menu(std::make_unique<FrontEndState>()) {}
GameState::~GameState() = default;

void ChangeState(int32_t next) {
    if (next == game.state) return;
    // The record is made before game.state is overwritten; the log line below reads the old state
    // from it.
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

Player CarriedIntoNextLevel(const Player& leaving) {
    // Whatever is not copied below starts at its default, so lives, clips and ammo are 0 until
    // something sets them.
    Player next{};
    next.life = leaving.life;
    next.godMode = leaving.godMode;
    next.blinkDimmed = leaving.blinkDimmed;
    next.dead = leaving.dead;
    next.inBuilding = leaving.inBuilding;
    return next;
}

const LevelInfo& CurrentLevelInfo() {
    static const LevelInfo kNoLevel;
    // The reference points into the session, so it must not be kept once the level ends. The
    // static fallback lasts for the whole run.
    return game.session ? game.session->info : kNoLevel;
}

const std::string& CurrentLevelMusic() {
    static const std::string kNoMusic;
    return game.session ? game.session->music : kNoMusic;
}

std::string DataPath(std::string_view relative) {
    return platform::GameFile(game.gameDir, relative);
}

std::string ConfinedDataPath(std::string_view relative) {
    return platform::ConfinedPath(game.gameDir, relative).value_or(std::string());
}

std::string PlayerFilePath(platform::PlayerFileKind kind, std::string_view relative) {
    return platform::PlayerFile(game.playerFolders, kind, relative);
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
    // Emptying the queue keeps a second flush from writing the same lines again. Without an engine
    // the function returns earlier and the lines go on waiting.
    game.earlyLog.clear();
}
