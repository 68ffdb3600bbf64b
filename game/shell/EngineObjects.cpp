#include "game/shell/EngineObjects.h"

#include "engine/Color.h"
#include "engine/Math.h"
#include "engine/MaterialFactory.h"
#include "engine/TextureFactory.h"
#include "engine/InputDevice.h"
#include "engine/MaterialFactory.h"
#include "engine/RenderSurface.h"
#include "engine/Scene.h"
#include "engine/Screen2D.h"
#include "engine/Text2D.h"
#include "engine/TextureFactory.h"
#include "game/GameState.h"

namespace {
template <typename T> void FreeAndNil(T*& object) {
    delete object;
    object = nullptr;
}
} // namespace

void CreateEngineObjects(engine::VideoBackend backend, float fixedFrameMs) {
    Engine = new engine::Engine();
    Engine->SetVideoBackend(backend);
    if (fixedFrameMs > 0) Engine->SetFixedFrameTime(fixedFrameMs);
    InputEngine = new engine::InputDevice();
    Scene = new engine::Scene();
    TexFactory = new engine::TextureFactory();
    LevelTexFactory = new engine::TextureFactory();
    Screen2D = new engine::Screen2D();
    Text2D = new engine::Text2D();
    MatFactory = new engine::MaterialFactory();
}

void FreeEngineObjects() {
    if (Scene && RenderSurface) Scene->DestroyRenderSurface(RenderSurface);
    RenderSurface = nullptr;
    FreeAndNil(MatFactory);
    FreeAndNil(Screen2D);
    FreeAndNil(Text2D);
    FreeAndNil(LevelTexFactory);
    if (TexFactory) TexFactory->DeleteAll();
    FreeAndNil(TexFactory);
    FreeAndNil(Scene);
    FreeAndNil(InputEngine);
    FreeAndNil(Engine);
}
