#include "game/ui/screens/GameEndScreen.h"

#include "engine/Color.h"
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
    game.player.slowMotion = 1;
    const MenuLayout l = CurrentLayout();
    BeginBlackFrame(true);
    DrawImage(picture_, engine::RGBA(1, 1, 1, 1), static_cast<float>(l.iw / 2), static_cast<float>(l.ih / 2),
              l.w, l.h);
    if (TakeClickAnywhere()) {
        game.sound->StopAll();
        game.menu->endSoundPlayed = false;
        ChangeState(StateMainMenu);
    }
    PresentFrame();
}
