/*
 * Advances one clock, game.hud.endMissionTime, and takes from it the opacities, the title's size
 * and the moment the level is left. Drawing and updating are one step, so a second call in the
 * same frame would make the ending run faster.
 */
#include "game/ui/EndMission.h"

#include "engine/Color.h"
#include "engine/Screen2D.h"
#include "game/GameState.h"
#include "game/replay/ReplayPlayback.h"
#include "game/sound/SoundSystem.h"
#include "game/ui/RunSummary.h"
#include "game/ui/UiKit.h"

namespace {

// Full from 100 to 350, then fading: at t = 400 it is 1 - 50 / 100 = 0.5.
float TitleOpacity(float t) {
    if (t < 100) return t / 100;
    if (t < 350) return 1;
    if (t < 450) return 1 - (t - 350) / 100;
    return 0;
}

// The run's medals come up once the screen has darkened.
float SummaryOpacity(float t) {
    return t < 150 ? 0 : t < 200 ? (t - 150) / 50 : 1;
}

float Darkening(float t) {
    if (t <= 100) return 0;
    if (t < 200) return (t - 100) / 100;
    return 1;
}

} // namespace

void DrawEndMission() {
    float& t = game.hud.endMissionTime;
    t += 0.03f * game.frameTime;
    game.screen2D->Begin();
    game.screen2D->SetAlphaMode(engine::AlphaMode::Blend);
    // The time test stays true on later frames; the IsFadingOut test keeps a fade in progress from
    // being started again.
    if (t > 400 && !game.sound->IsFadingOut("end_mission")) game.sound->FadeOut("end_mission", true);
    const float W = static_cast<float>(game.display.screenWidth);
    const float H = static_cast<float>(game.display.screenHeight);
    const uint32_t dark = engine::RGBA(0, 0, 0, Darkening(t));
    game.screen2D->DrawFilledBoxGradient(0, 0, W, H, dark, dark, dark, dark);
    // Grows steadily with the clock: 1.45 times the starting size at t = 450.
    const float size = 512 / game.display.layoutScale * (t / 1000 + 1);
    DrawImage(ImageId("End_Mission"), engine::RGBA(1, 1, 1, TitleOpacity(t)),
              static_cast<float>(game.display.screenWidth / 2),
              static_cast<float>(game.display.screenHeight / 2), size, size);
    DrawRunSummary(SummaryOpacity(t));
    // A watched run's end stays on the screen until the player leaves the watch.
    if (t > 450 && !WatchingReplay()) {
        game.sound->StopAll();
        ChangeState(game.freeMode ? StateLeaveLevel : StateMissionComplete);
    }
    game.screen2D->End();
}
