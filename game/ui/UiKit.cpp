#include "game/ui/UiKit.h"

#include "engine/Engine.h"
#include "engine/Color.h"
#include "engine/Math.h"
#include "engine/MaterialFactory.h"
#include "engine/TextureFactory.h"
#include "engine/Screen2D.h"
#include "game/GameState.h"

uint32_t PaintColors[kPaintColorCount];
bool loadingFlip = false;

namespace {
// Loading steps come faster than the eye needs them; presenting each one at full screen size cost more
// than the loading itself, so a step within this many milliseconds of the last picture draws nothing.
constexpr double kLoadingFrameMs = 40;
double lastLoadingFrameTick = -kLoadingFrameMs;
} // namespace

void InitPaintColors() {
    PaintColors[0] = engine::RGBA255(255, 0, 0, 255);
    PaintColors[1] = engine::RGBA255(0, 255, 0, 255);
    PaintColors[2] = engine::RGBA255(0, 0, 255, 255);
    PaintColors[3] = engine::RGBA255(255, 250, 0, 255);
    PaintColors[4] = engine::RGBA255(0, 255, 255, 255);
    PaintColors[5] = engine::RGBA255(255, 0, 255, 255);
}

void DrawImage(const std::string& key, uint32_t color, float cx, float cy, float w, float h) {
    Screen2D->DrawTexture(engine::FindTexture(key), cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2, color, color,
                          color, color, 0, 0, 1, 1);
}

void DrawImageRotated(const std::string& key, uint32_t color, float x, float y, float angle, float w,
                      float h) {
    Screen2D->DrawTextureRotated(engine::FindTexture(key), x, y, w, h, angle, color);
}

void DrawLoadingFrame() {
    const double now = Engine->GetTick();
    if (now >= lastLoadingFrameTick && now - lastLoadingFrameTick < kLoadingFrameMs) return;
    lastLoadingFrameTick = now;
    const uint32_t white = engine::RGBA(1, 1, 1, 1);
    Engine->Clear();
    Screen2D->Begin();
    Screen2D->SetAlphaMode(5);
    DrawImage("testtest", white, static_cast<float>(screenWidth / 2), static_cast<float>(screenHeight / 2),
              static_cast<float>(screenWidth), static_cast<float>(screenHeight));
    DrawImage(loadingFlip ? "cd2" : "cd1", white, screenWidth / 2.0f, screenHeight / 2.0f, 256 / hudScaleX,
              256 / hudScaleX);
    loadingFlip = !loadingFlip;
    Screen2D->End();
    Engine->RenderToScreen();
}
