/*
 * Reads the video mode and rebuilds what depends on it: field of view, layout scale, menu backdrop
 * and the world's surfaces. The mode must be read first, because every later step,
 * MakeSceneSurface included, takes the size from game.display.
 */
#include "game/shell/ScreenSize.h"

#include "engine/Engine.h"
#include "engine/RenderSurface.h"
#include "engine/Scene.h"
#include "game/GameState.h"
#include "game/shell/Display.h"
#include "game/shell/SceneScale.h"
#include "game/ui/menu/FrontEndState.h"

#include <string>

bool ApplyScreenSize() {
    DisplayMetrics& d = game.display;
    game.engine->GetVideoMode(d.screenWidth, d.screenHeight, d.screenDepth);
    const ScreenRatio ratio = ChooseScreenRatio(d.screenWidth, d.screenHeight);
    game.camera.fov = ratio.fov;
    if (ratio.logLine) game.engine->AddToLog(ratio.logLine);
    game.engine->AddToLog("_xs :" + std::to_string(d.screenWidth));
    game.engine->AddToLog("_ys :" + std::to_string(d.screenHeight));
    d.layoutScale = LayoutScaleFor(d.screenWidth, d.screenHeight);
    if (game.menuBackdrop) game.scene->DestroyRenderSurface(game.menuBackdrop);
    // The menus' still backdrop is drawn again at the new size.
    if (game.menu) game.menu->backdropDrawn = false;
    game.menuBackdrop = game.scene->CreateRenderSurface(d.screenWidth, d.screenHeight);
    // The result speaks for the world's surface alone; the backdrop's size is not checked. The
    // sizes logged next are that surface's, so they differ from the screen's when the scale is not
    // 1.
    const bool fits = MakeSceneSurface();
    game.engine->AddToLog("_RSx :" + std::to_string(game.renderSurface->GetWidth()));
    game.engine->AddToLog("_RSy :" + std::to_string(game.renderSurface->GetHeight()));
    return fits;
}
