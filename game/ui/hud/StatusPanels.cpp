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

// The panels are laid out on the reference screen (1280 x 1024) and kept to the real screen's edges: a
// place is a distance from the left edge, the middle or the right edge, at the layout's one scale, so
// on any shape they keep their size and proportions and stay in their corners.
enum class Edge { Left, Middle, Right };
struct HudPlace {
    float unit; // screen pixels per reference pixel
    float w, h; // the screen
    float X(Edge edge, float reference) const {
        const float from = edge == Edge::Left ? 0 : edge == Edge::Middle ? w / 2 : w;
        return from + reference * unit;
    }
    float Top(float reference) const { return reference * unit; }
    float Bottom(float reference) const { return h - reference * unit; }
    float Size(float reference) const { return reference * unit; }
};

HudPlace CurrentPlace() {
    const DisplayMetrics& d = game.display;
    return {1 / d.layoutScale, static_cast<float>(d.screenWidth), static_cast<float>(d.screenHeight)};
}

struct CubeRow {
    const char* cube;
    float x0, y;
    int length, count;
};

void DrawCubes(const CubeRow& row, const HudPlace& at) {
    const int cube = ImageId(row.cube);
    const float size = at.Size(1280.0f / 34), step = at.Size(1280.0f / 48);
    const uint32_t filled = engine::RGBA(1, 1, 1, 1), dim = engine::RGBA(0, 0, 0, 0.2f);
    // A count past the row's length fills the row and no more.
    for (int i = 1; i <= row.length; ++i)
        DrawImage(cube, i <= row.count ? filled : dim, row.x0 + static_cast<float>(i) * step, row.y, size,
                  size);
}

void DrawNumber(long value, float x, float y) {
    char text[24];
    std::snprintf(text, sizeof text, "%ld", value);
    DrawFontText(text, TextSet::ScoreFont, x, y, 1 / game.display.layoutScale);
}

void DrawPowerUps(const HudPlace& at, float pulse) {
    const Player& p = game.player;
    const bool running[] = {p.rapidFire, p.shield, p.tripleShot, p.botsFrozen};
    static constexpr const char* kIcons[] = {"goodie4", "goodie5", "goodie6", "goodie7"};
    static constexpr const char* kCounters[] = {"powerup4counter", "powerup5counter", "powerup6counter",
                                                "powerup7counter"};
    // On the left, under the hit points: on the right the hints would cover them.
    const float x = at.X(Edge::Left, 1280.0f / 9);
    const float size = std::fabs(20 * pulse) + at.Size(1280.0f / 15);
    for (int i = 0; i < 4; ++i) {
        if (!running[i]) continue;
        DrawImage(ImageId(kIcons[i]), engine::RGBA(1, 1, 1, 0.9f), x, at.Top(1024.0f / 6), size, size);
        DrawNumber(static_cast<long>(GetTimer(0, kCounters[i]).time), x, at.Top(1024.0f / 5));
    }
}

} // namespace

void DrawStatusPanels() {
    const HudPlace at = CurrentPlace();
    const Player& p = game.player;
    const bool campaign = !game.freeMode;
    game.screen2D->Begin();
    game.screen2D->SetBlendMode(engine::Blend2D::Glow);
    game.screen2D->SetAlphaMode(engine::AlphaMode::Blend);
    if (campaign)
        DrawNumber(game.profiles[game.currentProfile].score, at.X(Edge::Middle, 1280 / 1.7f - 640),
                   at.Top(1024 / 26.7f));
    const uint32_t panel = engine::RGBA(1, 1, 1, 0.9f);
    const float top = at.Top(1024.0f / 20), bottom = at.Bottom(1024.0f / 20);
    const float wide = at.Size(1280.0f / 4), high = at.Size(1280.0f / 16);
    DrawImage(ImageId("HUDShield"), panel, at.X(Edge::Left, 1280.0f / 7), top, wide, high);
    DrawCubes({"HUDCubeGREEN", at.X(Edge::Left, 1280.0f / 13), top, 8, p.life}, at);
    if (campaign) {
        DrawImage(ImageId("HUDLife"), panel, at.X(Edge::Middle, 1280 / 2.6f - 640), top, wide, high);
        DrawCubes({"HUDCubeRED", at.X(Edge::Middle, 1280 / 2.85f - 640), top, 5, p.lives}, at);
    }
    // The magazines mirror the hit points: as far in from the right edge as those are from the left.
    const float ammoShift = 1280.0f / 7 - 1280.0f / 9;
    DrawImage(ImageId("HUDAmmo"), panel, at.X(Edge::Right, -1280.0f / 9 - ammoShift), top, wide, high);
    DrawCubes({"HUDCubeALIEN", at.X(Edge::Right, -1280.0f / 5 - ammoShift), top, 5, p.clips}, at);
    DrawImage(ImageId("HUDbt"), panel, at.X(Edge::Middle, 0), bottom, at.Size(1280.0f / 3),
              at.Size(1280.0f / 24));
    // Halves round to even: 4.5 shows four cubes, 5.5 six.
    DrawCubes({"HUDCubeBLUE", at.X(Edge::Middle, 1280 / 2.58f - 640), bottom, 10,
               static_cast<int>(std::nearbyint(p.bulletTimeEnergy))},
              at);
    DrawPowerUps(at, static_cast<float>(std::sin(game.engine->GetTick() * 0.001)));
    game.screen2D->End();
}
