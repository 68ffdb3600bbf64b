/*
 * Sizes the surface the 3-D world is drawn into, from either a fixed scale or one a rule picks
 * from frame times. UpdateSceneScale feeds the rule and rebuilds the surfaces when its answer
 * changes, so it has to run before the frame starts drawing into them.
 */
#include "game/shell/SceneScale.h"

#include "engine/Engine.h"
#include "engine/RenderSurface.h"
#include "engine/Scene.h"
#include "game/GameState.h"
#include "game/ui/GlowBand.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace {

// A setting above zero wins; otherwise the rule's current scale applies.
float ScaleInForce() {
    const float asked = game.settings.renderScale;
    return asked > 0 ? asked : game.display.sceneScaleRule.Scale();
}

// Rounds to the nearest pixel, so 1366 at 0.75 (1024.5) gives 1025, and never goes below 1.
int Scaled(int size, float scale) {
    return std::max(1, static_cast<int>(std::lround(static_cast<float>(size) * scale)));
}

} // namespace

bool MakeSceneSurface() {
    DisplayMetrics& d = game.display;
    const float scale = ScaleInForce();
    const int w = Scaled(d.screenWidth, scale), h = Scaled(d.screenHeight, scale);
    if (game.renderSurface) game.scene->DestroyRenderSurface(game.renderSurface);
    game.renderSurface = game.scene->CreateRenderSurface(w, h);
    if (game.glowSurface) game.scene->DestroyRenderSurface(game.glowSurface);
    game.glowSurface = game.scene->CreateRenderSurface(w, std::max(1, GlowBandRows(h)));
    d.sceneScale = scale;
    // Leaves before the division below can meet a zero height.
    if (d.screenWidth <= 0 || d.screenHeight <= 0) return false;
    // Scaled by whole pixels the shape may differ a little from the screen's; the world keeps the screen's.
    game.renderSurface->SetShownAspect(static_cast<float>(d.screenWidth) /
                                       static_cast<float>(d.screenHeight));
    return game.renderSurface->GetWidth() == w && game.renderSurface->GetHeight() == h;
}

bool SceneSurfaceInUse() {
    return game.renderSurface && game.renderSurface->Ready();
}

void SceneScaleLevelStarted() {
    game.display.sceneScaleRule.LevelStarted();
    // No frame can follow -1, so the level's first frame is not fed to the rule.
    game.display.lastLevelFrame = -1;
}

void UpdateSceneScale() {
    DisplayMetrics& d = game.display;
    // After level frame 40 only frame 41 is judged; at frame 45 the gap means the work time is not
    // a level frame's.
    const bool followsLevelFrame = d.lastLevelFrame >= 0 && d.lastLevelFrame + 1 == game.frame;
    d.lastLevelFrame = game.frame;
    if (!d.autoSceneScale || game.settings.renderScale > 0 || !followsLevelFrame) return;
    const float scale = d.sceneScaleRule.Feed(game.engine->GetFrameWorkMs());
    if (scale == d.sceneScale) return;
    game.engine->AddToLog("render_scale auto: " + std::to_string(d.sceneScale) + " -> " +
                          std::to_string(scale));
    MakeSceneSurface();
}
