#pragma once
// The game's run-long engine objects over the null back end, for tests of game units that draw.
#include "TestGameDir.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "game/GameState.h"
#include "game/shell/Display.h"
#include "game/shell/EngineObjects.h"

class NullGame {
  public:
    NullGame() {
        CreateEngineObjects(engine::VideoBackend::Null, 16);
        game.engine->InitWindowed("test", 800, 600);
        game.engine->GetVideoMode(game.display.screenWidth, game.display.screenHeight,
                                  game.display.screenDepth);
        game.display.layoutScale = LayoutScaleFor(game.display.screenWidth, game.display.screenHeight);
    }
    ~NullGame() { FreeEngineObjects(); }
    NullGame(const NullGame&) = delete;
    NullGame& operator=(const NullGame&) = delete;

    TestGameDir dir; // also resets the shared game state
};
