#include "game/ui/Overlay.h"
#include "game/replay/ReplayPlayback.h"
#include "game/ui/WatchOffer.h"

#include <algorithm>
#include <cmath>

#include "engine/Color.h"
#include "engine/Engine.h"
#include "engine/Mesh.h"
#include "engine/RenderSurface.h"
#include "engine/Screen2D.h"
#include "game/GameState.h"
#include "game/player/Timers.h"
#include "game/ui/EndMission.h"
#include "game/ui/GlowBand.h"
#include "game/ui/Popups.h"
#include "game/ui/UiKit.h"
#include "game/ui/hud/DebugOverlay.h"
#include "game/ui/hud/LevelIntro.h"
#include "game/ui/hud/StatusPanels.h"
#include "game/world/LevelSession.h"

namespace {

uint32_t Rgba(float r, float g, float b, float a) {
    return engine::RGBA(r, g, b, a);
}

// The lower band of the picture gets four copies added, shifted sideways with the camera's lag (by whole
// texels, whatever the world's scale: each copy then reads one texel instead of filtering two). Added
// plainly, the copies burnt snow, water and any bright ground to flat white; under a knee they fill at
// most 60 % of what each pixel has left below white, so bright ground keeps its colour and texture.
constexpr float kGlowKnee = 0.6f;

// The glowing band is made at the world's own size, into a surface of its own: at a share of the screen's
// size that is a fraction of the pixels, and the screen then gets plain copies only.
bool MakeGlowingBand(float screenWidth) {
    engine::RenderSurface& world = *game.renderSurface;
    engine::RenderSurface& band = *game.glowSurface;
    if (!band.Ready() || band.GetWidth() != world.GetWidth()) return false;
    const float w = static_cast<float>(world.GetWidth()), rows = static_cast<float>(band.GetHeight());
    const float top = 1 - rows / static_cast<float>(world.GetHeight());
    const float d = std::round(1.3f * game.camera.lagX);
    const float texelsPerPixel = w / screenWidth;
    float shifts[] = {-(2 * d + 2), 2 * d + 2, -(4 * d + 4), 4 * d + 4};
    for (float& shift : shifts)
        shift = std::round(shift * texelsPerPixel);
    const float weights[] = {0.7f, 0.7f, 0.5f, 0.5f};
    const uint32_t clear = Rgba(1, 1, 1, 0), bottom = Rgba(1, 1, 1, 1);
    band.StartRender(false);
    game.screen2D->Begin();
    game.screen2D->DrawTextureGlowing(world.GetTexture(), 0, 0, w, rows, clear, clear, bottom, bottom, 0, top,
                                      1, 1, shifts, weights, 4, kGlowKnee);
    game.screen2D->End();
    band.EndRender();
    return true;
}

// The world's picture, drawn at a share of the screen's size, is scaled up here once, the glowing band
// from its own surface.
void ComposeSurface(float W, float H, bool glow) {
    const uint32_t white = Rgba(1, 1, 1, 1);
    const bool band = glow && game.glowSurface && MakeGlowingBand(W);
    const float rows = band ? static_cast<float>(game.glowSurface->GetHeight()) : 0;
    const float copied = 1 - rows / static_cast<float>(game.renderSurface->GetHeight());
    game.screen2D->Begin();
    game.screen2D->SetAlphaMode(engine::AlphaMode::OpaqueTextures);
    game.screen2D->DrawTexture(game.renderSurface->GetTexture(), 0, 0, W, H * copied, white, white, white,
                               white, 0, 0, 1, copied);
    if (band)
        game.screen2D->DrawTexture(game.glowSurface->GetTexture(), 0, H * copied, W, H, white, white, white,
                                   white, 0, 0, 1, 1);
    game.screen2D->End();
}

void DarkenEdges(int W, int H) {
    const uint32_t dark = Rgba(0, 0, 0, 0.4f), clear = Rgba(0, 0, 0, 0);
    const float w = static_cast<float>(W), h = static_cast<float>(H);
    const float sx = static_cast<float>(W / 33), sy = static_cast<float>(H / 26);
    game.screen2D->Begin();
    game.screen2D->SetAlphaMode(engine::AlphaMode::OpaqueTextures);
    // Corners run top-left, top-right, bottom-left, bottom-right.
    game.screen2D->DrawFilledBoxGradient(0, 0, sx, h, dark, clear, dark, clear);
    game.screen2D->DrawFilledBoxGradient(w - sx, 0, w, h, clear, dark, clear, dark);
    game.screen2D->DrawFilledBoxGradient(0, 0, w, sy, dark, dark, clear, clear);
    game.screen2D->DrawFilledBoxGradient(0, h - sy, w, h, clear, clear, dark, dark);
    game.screen2D->End();
}

void FillScreen(uint32_t colour) {
    const float W = static_cast<float>(game.display.screenWidth),
                H = static_cast<float>(game.display.screenHeight);
    game.screen2D->DrawFilledBoxGradient(0, 0, W, H, colour, colour, colour, colour);
}

// Bullet time tints the picture blue, deeper as the time slows; not while the soldier is dying.
void BulletTimeTint() {
    const Player& p = game.player;
    if (p.slowMotion <= 1 || p.dead) return;
    game.screen2D->Begin();
    game.screen2D->SetBlendMode(engine::Blend2D::Tint);
    FillScreen(CurrentLevelInfo().nightMode == 1 ? Rgba(0, 0, 0.3f, p.slowMotion / 8)
                                                 : Rgba(0, 0, 1, p.slowMotion / 8));
    game.screen2D->End();
}

// Where the aim cursor's billboard (never drawn in 3-D) lands on the screen.
bool CursorOnScreen(float& x, float& y) {
    float cx = 0, cy = 0, cz = 0;
    if (!game.session || !game.session->cursor) return false;
    game.session->cursor->GetPosition(cx, cy, cz);
    return game.screen2D->Project3DPointTo2D(cx, cy, cz, x, y);
}

// The cursor is a twentieth of the layout's width when the gun is ready and larger for a moment after
// each shot.
void DrawAimCursor(float cursorX, float cursorY) {
    if (game.player.dead || game.missionOver) return;
    const float W = 1280 / game.display.layoutScale;
    const float size = W / (20 - 20 * GetTimer(0, "shoot").time);
    game.screen2D->Begin();
    game.screen2D->SetAlphaMode(engine::AlphaMode::Blend);
    game.screen2D->SetBlendMode(engine::Blend2D::Glow);
    DrawImage(ImageId("CursorTex"), Rgba(1, 0, 0, 0.6f), cursorX, cursorY, size, size);
    game.screen2D->End();
}

// At night the screen goes dark but for a flickering spot at the cursor and a ray from the gun.
void DrawFlashlight(float cursorX, float cursorY, float flicker) {
    if (CurrentLevelInfo().nightMode != 1) return;
    const Player& p = game.player;
    const int W = game.display.screenWidth;
    const uint32_t light = Rgba(1, 1, 1, 0.6f - std::fabs(flicker / 4));
    game.screen2D->Begin();
    game.screen2D->SetAlphaMode(engine::AlphaMode::Blend);
    game.screen2D->SetBlendMode(engine::Blend2D::Tint);
    FillScreen(Rgba(0, 0, 0.075f, 1));
    const float spot = 320 / game.display.layoutScale;
    DrawImage(ImageId("light"), light, cursorX, cursorY, spot, spot);
    float x = 0, y = 0;
    if (game.screen2D->Project3DPointTo2D(p.x, p.y + p.top / 2, p.z, x, y))
        DrawImageRotated(ImageId("lightray"), light, x, y, p.dir == 0 ? -p.angle : p.angle - 180,
                         static_cast<float>(W), static_cast<float>(W));
    game.screen2D->End();
}

// A white veil after a hit, fading out over the flash's length of game time.
void DrawHitFlash() {
    HitFlash& f = game.flash;
    if (f.time <= 0) return;
    f.time = std::max(f.time - game.stepMs * 0.001f, 0.0f);
    game.screen2D->Begin();
    FillScreen(Rgba(1, 1, 1, f.length > 0 ? f.intensity * f.time / f.length : 0));
    game.screen2D->End();
}

} // namespace

void DrawOverlay() {
    const float W = static_cast<float>(game.display.screenWidth),
                H = static_cast<float>(game.display.screenHeight);
    if (game.renderSurface && game.renderSurface->Ready())
        ComposeSurface(W, H, game.settings.postProcessing == 1 && game.display.glowOn);
    DarkenEdges(game.display.screenWidth, game.display.screenHeight);
    BulletTimeTint();
    const bool debug = game.settings.debug == 1;
    if (debug) DrawDebugMarkers();
    game.screen2D->SetAlphaMode(engine::AlphaMode::Blend);
    // The frame kept behind the pause menu leaves the hints out: their large text would mix with the menu's.
    const bool keptForPause = game.state == StatePauseMenu;
    if (game.session && game.session->popups && !keptForPause) game.session->popups->Update(game.player.x);
    // The night light follows the cursor even while the cursor itself is hidden.
    float cursorX = W / 2, cursorY = H / 2;
    CursorOnScreen(cursorX, cursorY);
    DrawAimCursor(cursorX, cursorY);
    DrawFlashlight(cursorX, cursorY, static_cast<float>(std::sin(game.engine->GetTick() * 0.001)));
    DrawStatusPanels();
    if (debug) DrawDebugConsole();
    if (game.missionOver) {
        DrawEndMission();
        if (game.state == StatePlaying && !WatchingReplay()) OfferWatchAtMissionEnd();
    }
    DrawHitFlash();
    DrawLevelIntro();
}
