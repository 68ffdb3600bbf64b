/*
 * Shows the end picture and plays its sound once, using a flag in the shared menu state that is
 * set on the first frame and cleared on leaving, so the next ending is heard again.
 */
#include "game/ui/screens/GameEndScreen.h"

#include "engine/Color.h"
#include "engine/Screen2D.h"
#include "game/GameState.h"
#include "game/sound/SoundSystem.h"
#include "game/ui/menu/MenuKit.h"

void GameEndScreen::Enter() {
    picture_ = ImageId("Game_End");
}

void GameEndScreen::Frame() {
    if (!game.menu->endSoundPlayed) {
        game.sound->Play("end");
        game.menu->endSoundPlayed = true;
    }
    // Set on each frame, so slow motion left from play does not last here.
    game.player.slowMotion = 1;
    const MenuLayout l = CurrentLayout();
    BeginBlackFrame(true);
    // The picture fills the layout at its own proportions; black beside it.
    const ScreenRect r = FitRect(picture_, {l.left, l.top, l.left + l.w, l.top + l.h});
    const uint32_t white = engine::RGBA(1, 1, 1, 1);
    game.screen2D->DrawTexture(picture_, r.x1, r.y1, r.x2, r.y2, white, white, white, white);
    if (TakeClickAnywhere()) {
        game.sound->StopAll();
        game.menu->endSoundPlayed = false;
        ChangeState(StateMainMenu);
    }
    PresentFrame();
}
