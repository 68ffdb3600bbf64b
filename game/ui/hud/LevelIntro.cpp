/*
 * Moves one timer, game.hud.introTimer, forward and draws what its value calls for. It runs to 5
 * by itself, then rests there until the flag is taken and runs on to 9. DrawMessage takes both the
 * opacity and the jingle's start and stop from that timer.
 */
#include "game/ui/hud/LevelIntro.h"

#include "engine/Color.h"
#include "engine/Screen2D.h"
#include "game/GameState.h"
#include "game/sound/SoundSystem.h"
#include "game/ui/UiKit.h"

#include <algorithm>

namespace {

// A message over [from, from + 4): fading in over the first unit (with the jingle), held for two, fading
// out over the last (the jingle stopped).
void DrawMessage(const char* key, float t, float from) {
    // With t at 4.25 and from at 1, u is 3.25 and the opacity 0.75.
    const float u = t - from;
    if (u <= 0 || u >= 4) return;
    float opacity = 1;
    if (u < 1) {
        opacity = u;
        if (!game.sound->IsPlaying("ctf_mode")) game.sound->Play("ctf_mode");
    } else if (u >= 3) {
        opacity = 1 - (u - 3);
        if (game.sound->IsPlaying("ctf_mode")) game.sound->Stop("ctf_mode");
    }
    const int W = game.display.screenWidth;
    const float w = 1280 / 2.5f / game.display.layoutScale;
    DrawImage(ImageId(key), engine::RGBA(1, 1, 1, opacity), static_cast<float>(W / 2),
              static_cast<float>(game.display.screenHeight / 4), w, w / 4);
}

} // namespace

void DrawLevelIntro() {
    float& t = game.hud.introTimer;
    const float step = game.stepMs * 0.0005f;
    const float W = static_cast<float>(game.display.screenWidth);
    const float H = static_cast<float>(game.display.screenHeight);
    game.screen2D->Begin();
    if (t < 5) {
        // Stopping at exactly 5 ends the first stage and lets the second message start its fade
        // from zero.
        t = std::min(t + step, 5.0f);
        if (t <= 1) {
            const uint32_t black = engine::RGBA(0, 0, 0, 1 - t);
            game.screen2D->DrawFilledBoxGradient(0, 0, W, H, black, black, black, black);
        }
        if (CurrentLevelInfo().ctfMode == 1) DrawMessage("ctf_start", t, 1);
    } else if (game.ctfFlagTaken && t < 9) {
        t = std::min(t + step, 9.0f);
        DrawMessage("ctf_back", t, 5);
    }
    game.screen2D->End();
}
