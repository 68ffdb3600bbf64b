/*
 * Runs the whole screen from one clock in the shared menu state, which sets the title's colour and
 * size, the sound's fade and the exit.
 */
#include "game/ui/screens/GameOverScreen.h"

#include "engine/Color.h"
#include "game/GameState.h"
#include "game/sound/SoundSystem.h"
#include "game/ui/menu/MenuKit.h"

// Alpha is 0.5 at 50 and again at 300; past 350 the title is black on the black frame.
uint32_t GameOverTitleColour(float t) {
    if (t < 100) return engine::RGBA(1, 1, 1, t / 100);
    if (t < 250) return engine::RGBA(1, 1, 1, 1);
    if (t < 350) return engine::RGBA(1, 1, 1, 1 - (t - 250) / 100);
    return engine::RGBA(0, 0, 0, 1);
}

void GameOverScreen::Enter() {
    title_ = ImageId("Game_Over");
}

void GameOverScreen::Frame() {
    game.player.slowMotion = 1;
    float& t = game.menu->gameOverTime;
    t += 0.03f * game.frameTime;
    const int w = game.display.screenWidth, h = game.display.screenHeight;
    BeginBlackFrame(true);
    if (t > 350 && !game.sound->IsFadingOut("game_over")) game.sound->FadeOut("game_over", true);
    // The title grows steadily, to 1.4 times its size at 400.
    const float size = 512 / game.display.layoutScale * (t / 1000 + 1);
    DrawImage(title_, GameOverTitleColour(t), static_cast<float>(w / 2), static_cast<float>(h / 2), size,
              size);
    if (t > 400) {
        game.sound->StopAll();
        ChangeState(StateMainMenu);
        // The clock outlives this visit, so the next one needs it back at zero.
        t = 0;
    }
    PresentFrame();
}
