/*
 * Each call of OfferWatchAtMissionEnd works out the button's rectangle and lets OfferAsked test
 * key, pad and mouse against it, then either takes the offer or draws the button. Taking it only
 * sets a flag, silences the sound and changes state, and nothing is drawn in that call. The arming
 * flag in game.replay carries over from call to call.
 */
#include "game/ui/WatchOffer.h"

#include "engine/InputDevice.h"
#include "engine/PadControls.h"
#include "engine/Screen2D.h"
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
    // The call that arms still returns false, so a press counts from the next call at the
    // earliest. The bare mouse button is tested too, because a button held outside the rectangle
    // would otherwise arm the offer and take it once dragged on.
    if (!replay.offerArmed) {
        replay.offerArmed = !pressed && !game.mouse.button1;
        return false;
    }
    return pressed;
}

} // namespace

ScreenRect WatchOfferRect(float screenW, float screenH, float layoutScale) {
    // At a layoutScale of 2 the button is 180 by 30, centred 55 above the bottom edge.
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
    const WatchTexts& t = game.replay.texts;
    engine::Screen2D& s = *game.screen2D;
    s.Begin();
    s.SetAlphaMode(engine::AlphaMode::Blend);
    DrawTextBox(r, t.offer, t.font, t.fontPx, hover);
    DrawMenuPointer();
    s.End();
}
