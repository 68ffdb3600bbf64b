#include "game/ui/WatchOffer.h"

#include "engine/Color.h"
#include "engine/InputDevice.h"
#include "engine/PadControls.h"
#include "engine/Screen2D.h"
#include "engine/Text2D.h"
#include "game/GameState.h"
#include "game/sound/SoundSystem.h"
#include "game/ui/UiKit.h"
#include "game/ui/menu/MenuKit.h"

namespace {

constexpr int kEnter = 28;

bool OfferAsked(const ScreenRect& r) {
    const engine::InputDevice& input = *game.input;
    const bool pad = input.IsPadConnected() && input.IsPadButtonPressed(engine::kPadY);
    ReadMenuPointer();
    const float x = static_cast<float>(game.mouse.x), y = static_cast<float>(game.mouse.y);
    const bool click = game.mouse.button1 && x >= r.x1 && x < r.x2 && y >= r.y1 && y < r.y2;
    const bool pressed = input.IsKeyPressed(kEnter) || pad || click;
    // A control still held from the play (the fire button above all) must be let go first.
    ReplayState& replay = game.replay;
    if (!replay.offerArmed) {
        replay.offerArmed = !pressed && !game.mouse.button1;
        return false;
    }
    return pressed;
}

} // namespace

ScreenRect WatchOfferRect(float screenW, float screenH, float layoutScale) {
    const float w = 360 / layoutScale, h = 60 / layoutScale;
    const float cy = screenH - 110 / layoutScale;
    return {screenW / 2 - w / 2, cy - h / 2, screenW / 2 + w / 2, cy + h / 2};
}

void OfferWatchAtMissionEnd() {
    const float W = static_cast<float>(game.display.screenWidth),
                H = static_cast<float>(game.display.screenHeight);
    const ScreenRect r = WatchOfferRect(W, H, game.display.layoutScale);
    if (OfferAsked(r)) {
        game.replay.watchAfterMission = true;
        game.sound->StopAll();
        ChangeState(game.freeMode ? StateLeaveLevel : StateMissionComplete);
        return;
    }
    const float x = static_cast<float>(game.mouse.x), y = static_cast<float>(game.mouse.y);
    const bool hover = x >= r.x1 && x < r.x2 && y >= r.y1 && y < r.y2;
    engine::Screen2D& s = *game.screen2D;
    s.Begin();
    s.SetAlphaMode(engine::AlphaMode::Blend);
    const uint32_t face =
        hover ? engine::RGBA(0.95f, 0.75f, 0.15f, 0.95f) : engine::RGBA(0.12f, 0.14f, 0.2f, 0.9f);
    const uint32_t edge = engine::RGBA(0.95f, 0.75f, 0.15f, 1);
    const float e = 2;
    s.DrawFilledBoxGradient(r.x1 - e, r.y1 - e, r.x2 + e, r.y2 + e, edge, edge, edge, edge);
    s.DrawFilledBoxGradient(r.x1, r.y1, r.x2, r.y2, face, face, face, face);
    DrawMenuPointer();
    s.End();
    const WatchTexts& t = game.replay.texts;
    const float fontPx = static_cast<float>(t.fontPoints) * 96 / 72;
    const float width = game.text2D->MeasureText(t.offer, t.font).width;
    game.text2D->BeginText();
    game.text2D->DrawText(t.offer, (r.x1 + r.x2) / 2 - width / 2, (r.y1 + r.y2) / 2 - fontPx * 0.62f,
                          hover ? engine::RGBA(0.08f, 0.08f, 0.1f, 1) : engine::RGBA(1, 1, 1, 1), t.font);
    game.text2D->EndText();
}
