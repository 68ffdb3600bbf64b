#include "game/ui/screens/GameEndScreen.h"

#include "engine/Color.h"
#include "engine/Engine.h"
#include "engine/Screen2D.h"
#include "game/GameState.h"
#include "game/sound/SoundSystem.h"
#include "game/ui/menu/MenuKit.h"

void GameEndScreen::Enter() {
    picture_ = ImageId("Game_End");
}

void GameEndScreen::Frame() {
    if (!game.menu.endSoundPlayed) {
        game.sound->Play("end");
        game.menu.endSoundPlayed = true;
    }
    game.player.slowMotion = 1;
    const MenuLayout l = CurrentLayout();
    game.engine->Clear();
    engine::Screen2D& s = *game.screen2D;
    s.Begin();
    s.SetAlphaMode(5);
    s.SetBlendMode(6, 5, 1);
    const uint32_t black = engine::RGBA(0, 0, 0, 1);
    s.DrawFilledBoxGradient(0, 0, l.w, l.h, black, black, black, black);
    DrawImage(picture_, engine::RGBA(1, 1, 1, 1), static_cast<float>(l.iw / 2), static_cast<float>(l.ih / 2),
              l.w, l.h);
    if (TakeClickAnywhere()) {
        game.sound->StopAll();
        game.menu.endSoundPlayed = false;
        game.state = StateMainMenu;
    }
    s.End();
    game.engine->RenderToScreen();
}
