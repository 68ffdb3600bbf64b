#include "game/ui/LoadingScreen.h"

#include "engine/Color.h"
#include "engine/Engine.h"
#include "engine/Screen2D.h"
#include "game/GameState.h"
#include "game/ui/UiKit.h"

namespace {
// Loading steps come faster than the eye needs them; presenting each one at full screen size cost more
// than the loading itself, so a step within this many milliseconds of the last picture draws nothing.
constexpr double kLoadingFrameMs = 40;
} // namespace

void ResolveLoadingImages() {
    game.loading.background = ImageId("testtest");
    game.loading.discs[0] = ImageId("cd1");
    game.loading.discs[1] = ImageId("cd2");
}

void DrawLoadingFrame() {
    LoadingPicture& loading = game.loading;
    const double now = game.engine->GetTick();
    if (now >= loading.lastTick && now - loading.lastTick < kLoadingFrameMs) return;
    loading.lastTick = now;
    const uint32_t white = engine::RGBA(1, 1, 1, 1);
    const DisplayMetrics& d = game.display;
    game.engine->Clear();
    game.screen2D->Begin();
    game.screen2D->SetAlphaMode(engine::AlphaMode::Blend);
    const ScreenRect r =
        CoverRect(loading.background, static_cast<float>(d.screenWidth), static_cast<float>(d.screenHeight));
    game.screen2D->DrawTexture(loading.background, r.x1, r.y1, r.x2, r.y2, white, white, white, white);
    DrawImage(loading.discs[loading.secondDisc ? 1 : 0], white, d.screenWidth / 2.0f, d.screenHeight / 2.0f,
              256 / d.layoutScale, 256 / d.layoutScale);
    loading.secondDisc = !loading.secondDisc;
    game.screen2D->End();
    game.engine->RenderToScreen();
}
