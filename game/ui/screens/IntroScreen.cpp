/*
 * Plays three logos in turn over one sound, then moves on to the profiles. The progress is kept in
 * the shared menu state: a clock in seconds restarts for each logo, and started tells whether the
 * current one has been set up. Confirm or back skips the rest.
 */
#include "game/ui/screens/IntroScreen.h"

#include "engine/Color.h"
#include "engine/Engine.h"
#include "game/GameState.h"
#include "game/sound/SoundSystem.h"
#include "game/ui/menu/MenuFocus.h"
#include "game/ui/menu/MenuKit.h"

#include <algorithm>

namespace {
constexpr int kLastLogo = 3;
} // namespace

void IntroScreen::Enter() {
    logos_[0] = ImageId("ZQLogo");
    logos_[1] = ImageId("playLogo");
    logos_[2] = ImageId("gameLogo");
}

// Black, and the logo once one has begun. Every frame is presented, the first one too: the engine's
// clock moves on with the frames it shows.
void IntroScreen::DrawFrame() const {
    const IntroState& intro = game.menu->intro;
    const float w = static_cast<float>(game.display.screenWidth),
                h = static_cast<float>(game.display.screenHeight);
    BeginBlackFrame(true);
    if (intro.logo > 0) {
        // Logos count from 1, with 0 for none yet, so logo 1 reads entry 0; the limit keeps the
        // index inside the array.
        const int index = std::min(intro.logo, kLastLogo) - 1;
        const float size = ((intro.logo == kLastLogo ? 1024 : 512) + intro.zoom) / game.display.layoutScale;
        DrawImage(logos_[index], engine::RGBA(1, 1, 1, intro.alpha), w / 2, h / 2, size, size);
    }
    PresentFrame();
}

void IntroScreen::Frame() {
    SoundSystem& sound = *game.sound;
    IntroState& intro = game.menu->intro;
    if (!sound.IsPlaying("intro")) sound.Play("intro");
    if (TakeConfirmOrBack()) {
        sound.StopAll();
        ChangeState(StateProfiles);
    }
    const double now = game.engine->GetTick();
    // A lastTick of 0 stands for not yet begun; without this the first step would be the engine's
    // whole running time.
    if (intro.lastTick == 0) intro.lastTick = now; // the first frame advances nothing
    const float d = static_cast<float>(now - intro.lastTick);
    intro.clockS += d * 0.001f;
    if (intro.clockS > 0) {
        if (!intro.started) {
            intro.zoom = 0;
            intro.alpha = 0;
            intro.started = true;
            // Zoom and alpha are zeroed before the drawing, so a new logo starts invisible.
            ++intro.logo;
        }
        DrawFrame();
        intro.zoom += d * 0.01f;
        if (intro.clockS < 3) intro.alpha = std::min(intro.alpha + d * 0.002f, 1.0f);
        // The first two logos fade in over half a second, fade out from 5 to about 7 seconds and
        // give way at 7.5. The last holds until 13 and fades in one second.
        if (intro.clockS > 5 && intro.logo <= 2) intro.alpha = std::max(intro.alpha - d * 0.0005f, 0.0f);
        if (intro.clockS > 13 && intro.logo == kLastLogo)
            intro.alpha = std::max(intro.alpha - d * 0.001f, 0.0f);
        if (intro.clockS > 7.5f && intro.logo < kLastLogo) {
            intro.clockS = 0;
            intro.started = false;
        }
        if (intro.clockS > 14.5f) sound.FadeOut("intro", true);
        if (intro.clockS > 16) {
            ChangeState(StateProfiles);
            sound.StopAll();
        }
    } else {
        DrawFrame();
    }
    intro.lastTick = now;
}
