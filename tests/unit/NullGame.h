#pragma once
// The game's run-long engine objects over the null back end, for tests of game units that draw.
#include "TestGameDir.h"
#include "engine/TTVEngine.h"
#include "engine/TTVGlobals.h"
#include "engine/TTVInputEngine.h"
#include "engine/TTVMaterialFactory.h"
#include "engine/TTVScene.h"
#include "engine/TTVScreen2DImmediate.h"
#include "engine/TTVTextureFactory.h"
#include "game/TypeDeclar.h"

class NullGame {
  public:
    NullGame() {
        Engine = new TTVEngine();
        Engine->SetVideoBackend(TVVideoBackend::Null);
        Engine->SetFixedFrameTime(16);
        InputEngine = new TTVInputEngine();
        Globals = new TTVGlobals();
        Scene = new TTVScene();
        TexFactory = new TTVTextureFactory();
        LevelTexFactory = new TTVTextureFactory();
        Screen2D = new TTVScreen2DImmediate();
        MatFactory = new TTVMaterialFactory();
        Engine->InitWindowed("test", 800, 600);
        Engine->GetVideoMode(screenWidth, screenHeight, screenDepth);
        hudScaleX = 1280.0f / static_cast<float>(screenWidth);
        hudScaleY = 1024.0f / static_cast<float>(screenHeight);
    }
    ~NullGame() {
        delete MatFactory;
        delete Screen2D;
        delete LevelTexFactory;
        delete TexFactory;
        delete Scene;
        delete Globals;
        delete InputEngine;
        delete Engine;
        MatFactory = nullptr;
        Screen2D = nullptr;
        LevelTexFactory = TexFactory = nullptr;
        Scene = nullptr;
        Globals = nullptr;
        InputEngine = nullptr;
        Engine = nullptr;
    }
    NullGame(const NullGame&) = delete;
    NullGame& operator=(const NullGame&) = delete;

    TestGameDir dir; // also resets the shared game state
};
