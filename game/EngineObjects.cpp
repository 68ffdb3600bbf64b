/*
 * Creates the global engine objects and frees them again. The engine is made first, with its back
 * end and frame time set before the other objects exist, and it is freed last.
 */
#include "game/EngineObjects.h"

#include "engine/TTVGlobals.h"
#include "engine/TTVInputEngine.h"
#include "engine/TTVMaterialFactory.h"
#include "engine/TTVRenderSurface.h"
#include "engine/TTVScene.h"
#include "engine/TTVScreen2DImmediate.h"
#include "engine/TTVScreen2DText.h"
#include "engine/TTVTextureFactory.h"
#include "game/TypeDeclar.h"

namespace {
// Takes the pointer by reference so the global itself becomes null. Deleting null does nothing, so
// a repeated FreeEngineObjects is harmless.
template <typename T> void FreeAndNil(T*& object) {
    delete object;
    object = nullptr;
}
} // namespace

void CreateEngineObjects(TVVideoBackend backend, float fixedFrameMs) {
    Engine = new TTVEngine();
    Engine->SetVideoBackend(backend);
    // Zero or a negative time leaves the engine's own frame timing in place.
    if (fixedFrameMs > 0) Engine->SetFixedFrameTime(fixedFrameMs);
    InputEngine = new TTVInputEngine();
    Globals = new TTVGlobals();
    Scene = new TTVScene();
    TexFactory = new TTVTextureFactory();
    LevelTexFactory = new TTVTextureFactory();
    Screen2D = new TTVScreen2DImmediate();
    Text2D = new TTVScreen2DText();
    MatFactory = new TTVMaterialFactory();
}

void FreeEngineObjects() {
    // The scene destroys the surface, so this has to happen while Scene still exists.
    if (Scene && RenderSurface) Scene->DestroyRenderSurface(RenderSurface);
    RenderSurface = nullptr;
    FreeAndNil(MatFactory);
    FreeAndNil(Screen2D);
    FreeAndNil(Text2D);
    FreeAndNil(LevelTexFactory);
    if (TexFactory) TexFactory->DeleteAll();
    FreeAndNil(TexFactory);
    FreeAndNil(Scene);
    FreeAndNil(Globals);
    FreeAndNil(InputEngine);
    FreeAndNil(Engine);
}
