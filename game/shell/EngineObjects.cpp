/*
 * Builds the engine objects into the shared game state and takes them down again, with the engine
 * itself first in and last out. Creation overwrites the globals without looking at them, so a
 * second round needs FreeEngineObjects in between.
 */
#include "game/shell/EngineObjects.h"

#include "engine/InputDevice.h"
#include "engine/MaterialFactory.h"
#include "engine/RenderSurface.h"
#include "engine/Scene.h"
#include "engine/Screen2D.h"
#include "engine/Text2D.h"
#include "engine/TextureFactory.h"
#include "game/GameState.h"

namespace {
// Takes the pointer by reference so the global itself is cleared; a repeated free then deletes
// nullptr, which does nothing.
template <typename T> void FreeAndNil(T*& object) {
    delete object;
    object = nullptr;
}
} // namespace

void CreateEngineObjects(engine::VideoBackend backend, float fixedFrameMs) {
    game.engine = new engine::Engine();
    game.engine->SetVideoBackend(backend);
    if (fixedFrameMs > 0) game.engine->SetFixedFrameTime(fixedFrameMs);
    game.input = new engine::InputDevice();
    game.scene = new engine::Scene();
    game.textures = new engine::TextureFactory();
    game.levelTextures = new engine::TextureFactory();
    game.screen2D = new engine::Screen2D();
    game.text2D = new engine::Text2D();
    game.materials = new engine::MaterialFactory();
}

void FreeEngineObjects() {
    // Surfaces are destroyed through the scene, so they must go before it does. Start-up may have
    // stopped early, hence the tests for both pointers.
    if (game.scene && game.renderSurface) game.scene->DestroyRenderSurface(game.renderSurface);
    game.renderSurface = nullptr;
    if (game.scene && game.glowSurface) game.scene->DestroyRenderSurface(game.glowSurface);
    game.glowSurface = nullptr;
    if (game.scene && game.menuBackdrop) game.scene->DestroyRenderSurface(game.menuBackdrop);
    game.menuBackdrop = nullptr;
    FreeAndNil(game.materials);
    FreeAndNil(game.screen2D);
    FreeAndNil(game.text2D);
    FreeAndNil(game.levelTextures);
    if (game.textures) game.textures->DeleteAll();
    FreeAndNil(game.textures);
    FreeAndNil(game.scene);
    FreeAndNil(game.input);
    FreeAndNil(game.engine);
}
