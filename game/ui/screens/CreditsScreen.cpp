#include "game/ui/screens/CreditsScreen.h"

#include "engine/Color.h"
#include "engine/Screen2D.h"
#include "game/GameState.h"
#include "game/sound/SoundSystem.h"
#include "game/ui/menu/MenuKit.h"

#include <cmath>

void CreditsScreen::Enter() {
    band_ = ImageId("author_pasek");
    gameLogo_ = ImageId("gameLogo");
    credits_ = ImageId("author");
    studioLogo_ = ImageId("ZQLogo");
}

void CreditsScreen::Frame() {
    const MenuLayout l = CurrentLayout();
    BeginBlackFrame(false);
    const uint32_t white = engine::RGBA(1, 1, 1, 1), red = engine::RGBA(1, 0, 0, 1);
    DrawImage(band_, white, l.w / 10, l.h / 2, 256 / l.sx, 1024 / l.sy);
    game.screen2D->DrawFilledBoxGradient(l.w / 5, 0, l.w / 5 + 4 / l.sy, l.h, red, red, red, red);
    DrawImage(gameLogo_, white, l.w / 1.6f, l.h / 6, 512 / l.sy, 512 / l.sy);
    const float bob = static_cast<float>(10 * std::sin(l.tick * 0.003));
    DrawImage(credits_, white, l.w / 1.6f, l.h / 2 - bob, 1024 / l.sy, 512 / l.sy);
    DrawImage(studioLogo_, white, l.w / 1.6f, l.h - l.h / 7, 256 / l.sy, 256 / l.sy);
    PresentFrame();
    if (TakeClickAnywhere()) {
        game.sound->StopAll();
        game.state = StateMainMenu;
    }
}
