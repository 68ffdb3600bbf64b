/*
 * Fills the paint colour palette, draws textures centred on a point through Screen2D, and paints
 * the loading picture. DrawLoadingFrame is meant to be called freely from loading steps: it
 * decides by the engine tick whether to draw, and keeps the last drawn tick and the alternating
 * picture in variables that outlive the call.
 */
#include "game/Menu.h"

#include "engine/TTVEngine.h"
#include "engine/TTVGlobals.h"
#include "engine/TTVScreen2DImmediate.h"
#include "game/TypeDeclar.h"

uint32_t PaintColors[kPaintColorCount];
bool loadingFlip = false;

namespace {
// Loading steps come faster than the eye needs them; presenting each one at full screen size cost more
// than the loading itself, so a step within this many milliseconds of the last picture draws nothing.
constexpr double kLoadingFrameMs = 40;
// Starting one interval in the past lets the first call draw even at tick 0, as 0 - (-40) is not
// below 40.
double lastLoadingFrameTick = -kLoadingFrameMs;
} // namespace

void InitPaintColors() {
    PaintColors[0] = TTVGlobals::RGBA255(255, 0, 0, 255);
    PaintColors[1] = TTVGlobals::RGBA255(0, 255, 0, 255);
    PaintColors[2] = TTVGlobals::RGBA255(0, 0, 255, 255);
    PaintColors[3] = TTVGlobals::RGBA255(255, 250, 0, 255);
    PaintColors[4] = TTVGlobals::RGBA255(0, 255, 255, 255);
    PaintColors[5] = TTVGlobals::RGBA255(255, 0, 255, 255);
}

// Turns a centre and size into the two corners DrawTexture takes: cx 100 with w 50 spans 75 to
// 125.
void DrawImage(const std::string& key, uint32_t color, float cx, float cy, float w, float h) {
    Screen2D->DrawTexture(Globals->GetTex(key), cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2, color, color,
                          color, color, 0, 0, 1, 1);
}

void DrawImageRotated(const std::string& key, uint32_t color, float x, float y, float angle, float w,
                      float h) {
    Screen2D->DrawTextureRotated(Globals->GetTex(key), x, y, w, h, angle, color);
}

void DrawLoadingFrame() {
    const double now = Engine->GetTick();
    // After a picture at tick 1000, a call at 1039 returns and one at 1040 draws. The first
    // comparison lets a tick that has gone backwards draw at once instead of blocking until it
    // catches up.
    if (now >= lastLoadingFrameTick && now - lastLoadingFrameTick < kLoadingFrameMs) return;
    lastLoadingFrameTick = now;
    const uint32_t white = TTVGlobals::RGBA(1, 1, 1, 1);
    Engine->Clear();
    Screen2D->Begin();
    Screen2D->SetAlphaMode(5);
    DrawImage("testtest", white, static_cast<float>(screenWidth / 2), static_cast<float>(screenHeight / 2),
              static_cast<float>(screenWidth), static_cast<float>(screenHeight));
    DrawImage(loadingFlip ? "cd2" : "cd1", white, screenWidth / 2.0f, screenHeight / 2.0f, 256 / hudScaleX,
              256 / hudScaleX);
    // Flipped only when a picture was drawn, so skipped steps do not disturb the alternation.
    loadingFlip = !loadingFlip;
    Screen2D->End();
    Engine->RenderToScreen();
}
