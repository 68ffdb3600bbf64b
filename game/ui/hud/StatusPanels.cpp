#include "game/ui/hud/StatusPanels.h"

#include "engine/Color.h"
#include "engine/Engine.h"
#include "engine/Screen2D.h"
#include "game/GameState.h"
#include "game/player/Timers.h"
#include "game/ui/Fonts.h"
#include "game/ui/UiKit.h"

#include <cmath>
#include <cstdio>

namespace {

struct CubeRow {
    const char* cube;
    float x0, y;
    int length, count;
};

void DrawCubes(const CubeRow& row, int W) {
    const int cube = ImageId(row.cube);
    const float size = static_cast<float>(W / 34), step = static_cast<float>(W / 48);
    const uint32_t filled = engine::RGBA(1, 1, 1, 1), dim = engine::RGBA(0, 0, 0, 0.2f);
    // A count past the row's length fills the row and no more.
    for (int i = 1; i <= row.length; ++i)
        DrawImage(cube, i <= row.count ? filled : dim, row.x0 + static_cast<float>(i) * step, row.y, size,
                  size);
}

void DrawNumber(long value, float x, float y) {
    char text[24];
    std::snprintf(text, sizeof text, "%ld", value);
    DrawFontText(text, TextSet::ScoreFont, x, y, 1 / game.display.hudScaleX);
}

void DrawPowerUps(float H, float pulse) {
    const Player& p = game.player;
    const bool running[] = {p.rapidFire, p.shield, p.tripleShot, p.botsFrozen};
    static constexpr const char* kIcons[] = {"goodie4", "goodie5", "goodie6", "goodie7"};
    static constexpr const char* kCounters[] = {"powerup4counter", "powerup5counter", "powerup6counter",
                                                "powerup7counter"};
    // On the left, under the hit points: on the right the hints would cover them.
    const float x = static_cast<float>(game.display.screenWidth / 9);
    const float size = std::fabs(20 * pulse) + static_cast<float>(game.display.screenWidth / 15);
    for (int i = 0; i < 4; ++i) {
        if (!running[i]) continue;
        DrawImage(ImageId(kIcons[i]), engine::RGBA(1, 1, 1, 0.9f), x,
                  static_cast<float>(game.display.screenHeight / 6), size, size);
        DrawNumber(static_cast<long>(GetTimer(0, kCounters[i]).time), x, H / 5);
    }
}

} // namespace

void DrawStatusPanels() {
    const int Wi = game.display.screenWidth, Hi = game.display.screenHeight;
    const float W = static_cast<float>(Wi), H = static_cast<float>(Hi);
    const Player& p = game.player;
    const bool campaign = !game.freeMode;
    game.screen2D->Begin();
    game.screen2D->SetBlendMode(engine::Blend2D::Glow);
    game.screen2D->SetAlphaMode(engine::AlphaMode::Blend);
    if (campaign) DrawNumber(game.profiles[game.currentProfile].score, W / 1.7f, H / 26.7f);
    const uint32_t panel = engine::RGBA(1, 1, 1, 0.9f);
    const float top = static_cast<float>(Hi / 20), bottom = static_cast<float>(Hi - Hi / 20);
    const float wide = static_cast<float>(Wi / 4), high = static_cast<float>(Wi / 16);
    DrawImage(ImageId("HUDShield"), panel, static_cast<float>(Wi / 7), top, wide, high);
    DrawCubes({"HUDCubeGREEN", static_cast<float>(Wi / 13), top, 8, p.life}, Wi);
    if (campaign) {
        DrawImage(ImageId("HUDLife"), panel, W / 2.6f, top, wide, high);
        DrawCubes({"HUDCubeRED", W / 2.85f, top, 5, p.lives}, Wi);
    }
    // The magazines mirror the hit points: as far in from the right edge as those are from the left.
    const int ammoShift = Wi / 7 - Wi / 9;
    DrawImage(ImageId("HUDAmmo"), panel, static_cast<float>(Wi - Wi / 9 - ammoShift), top, wide, high);
    DrawCubes({"HUDCubeALIEN", static_cast<float>(Wi - Wi / 5 - ammoShift), top, 5, p.clips}, Wi);
    DrawImage(ImageId("HUDbt"), panel, static_cast<float>(Wi / 2), bottom, static_cast<float>(Wi / 3),
              static_cast<float>(Wi / 24));
    // Halves round to even: 4.5 shows four cubes, 5.5 six.
    DrawCubes({"HUDCubeBLUE", W / 2.58f, bottom, 10, static_cast<int>(std::nearbyint(p.bulletTimeEnergy))},
              Wi);
    DrawPowerUps(H, static_cast<float>(std::sin(game.engine->GetTick() * 0.001)));
    game.screen2D->End();
}
