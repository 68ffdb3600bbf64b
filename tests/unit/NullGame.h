#pragma once
// The game's run-long engine objects over the null back end, for tests of game units that draw.
#include "TestGameDir.h"
#include "engine/TTVEngine.h"
#include "engine/TTVGlobals.h"
#include "engine/TTVScene.h"
#include "engine/TTVTextureFactory.h"
#include "game/EngineObjects.h"
#include "game/TypeDeclar.h"

class NullGame {
  public:
    NullGame() {
        CreateEngineObjects(TVVideoBackend::Null, 16);
        Engine->InitWindowed("test", 800, 600);
        Engine->GetVideoMode(screenWidth, screenHeight, screenDepth);
        hudScaleX = 1280.0f / static_cast<float>(screenWidth);
        hudScaleY = 1024.0f / static_cast<float>(screenHeight);
    }
    ~NullGame() { FreeEngineObjects(); }
    NullGame(const NullGame&) = delete;
    NullGame& operator=(const NullGame&) = delete;

    TestGameDir dir; // also resets the shared game state
};
