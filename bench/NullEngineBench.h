#pragma once
// The run-long engine objects over the null back end, for benchmarks of the game's CPU side.
#include "engine/Engine.h"
#include "game/GameState.h"
#include "game/shell/EngineObjects.h"
#include "platform/MessageBox.h"

struct NullEngine {
    NullEngine() {
        platform::SetMessagesHeadless(true);
        ResetGameState();
        CreateEngineObjects(engine::VideoBackend::Null, 0);
        game.engine->InitWindowed("bench", 1280, 1024);
        game.engine->GetVideoMode(game.display.screenWidth, game.display.screenHeight,
                                  game.display.screenDepth);
        game.display.layoutScale = 1;
        game.display.objectDetail = 4;
    }
    ~NullEngine() { FreeEngineObjects(); }
    NullEngine(const NullEngine&) = delete;
    NullEngine& operator=(const NullEngine&) = delete;
};
