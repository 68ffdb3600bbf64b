#include "game/ui/Overlay.h"

#include <cmath>

#include "engine/Color.h"
#include "engine/RenderSurface.h"
#include "engine/Screen2D.h"
#include "game/GameState.h"

namespace {

uint32_t Rgba(float r, float g, float b, float a) {
    return engine::RGBA(r, g, b, a);
}

void ComposeSurface(float W, float H) {
    const uint32_t white = Rgba(1, 1, 1, 1);
    game.screen2D->Begin();
    game.screen2D->SetAlphaMode(0);
    game.screen2D->DrawTexture(game.renderSurface->GetTexture(), 0, 0, W, H, white, white, white, white, 0, 0,
                               1, 1);
    game.screen2D->End();
}

// The lower band of the picture added again four times, shifted sideways with the camera's lag (by whole
// pixels: each copy then reads one texel per pixel instead of filtering two).
void GlowPass(float W, float H) {
    const float d = std::round(1.3f * game.camera.lagX);
    const float top = H * 0.65f;
    game.screen2D->Begin();
    game.screen2D->SetBlendMode(6, 5, -1);
    const float shifts[] = {-(2 * d + 2), 2 * d + 2, -(4 * d + 4), 4 * d + 4};
    const float weights[] = {0.7f, 0.7f, 0.5f, 0.5f};
    const uint32_t clear = Rgba(1, 1, 1, 0), bottom = Rgba(1, 1, 1, 1);
    game.screen2D->DrawTextureShifted(game.renderSurface->GetTexture(), 0, top, W, H, clear, clear, bottom,
                                      bottom, 0, 0.65f, 1, 1, shifts, weights, 4);
    game.screen2D->End();
}

void DarkenEdges(int W, int H) {
    const uint32_t dark = Rgba(0, 0, 0, 0.4f), clear = Rgba(0, 0, 0, 0);
    const float w = static_cast<float>(W), h = static_cast<float>(H);
    const float sx = static_cast<float>(W / 33), sy = static_cast<float>(H / 26);
    game.screen2D->Begin();
    game.screen2D->SetAlphaMode(0);
    // Corners run top-left, top-right, bottom-left, bottom-right.
    game.screen2D->DrawFilledBoxGradient(0, 0, sx, h, dark, clear, dark, clear);
    game.screen2D->DrawFilledBoxGradient(w - sx, 0, w, h, clear, dark, clear, dark);
    game.screen2D->DrawFilledBoxGradient(0, 0, w, sy, dark, dark, clear, clear);
    game.screen2D->DrawFilledBoxGradient(0, h - sy, w, h, clear, clear, dark, dark);
    game.screen2D->End();
}

} // namespace

void DrawOverlay() {
    const float W = static_cast<float>(game.display.screenWidth),
                H = static_cast<float>(game.display.screenHeight);
    if (game.settings.postProcessing == 1) {
        ComposeSurface(W, H);
        if (game.display.glowPass == 1) GlowPass(W, H);
    }
    DarkenEdges(game.display.screenWidth, game.display.screenHeight);
}
