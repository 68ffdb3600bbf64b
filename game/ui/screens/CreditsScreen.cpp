#include "game/ui/screens/CreditsScreen.h"

#include "engine/Color.h"
#include "engine/Screen2D.h"
#include "game/GameState.h"
#include "game/sound/SoundSystem.h"
#include "game/ui/menu/MenuKit.h"

#include <algorithm>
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
    const float bob = static_cast<float>(10 * std::sin(l.tick * 0.003));
    // The credits picture keeps to the screen and the right of the red line: on a wide screen it moves
    // left until it ends at the edge, and shrinks only if it would then cover the line.
    const float line = l.w / 5 + 4 / l.sy;
    float width = 1024 / l.sy, cx = std::min(l.w / 1.6f, l.w - width / 2);
    if (cx - width / 2 < line) {
        width = l.w - line;
        cx = (line + l.w) / 2;
    }
    DrawImage(credits_, white, cx, l.h / 2 - bob, width, width / 2);
    // The logo's drips and motto reach below it: drawn over the picture's dark top, a little higher, so
    // they neither hide under the picture nor meet its bobbing title.
    // Both logos stand over the picture's middle, wherever it had to move.
    DrawImage(gameLogo_, white, cx, l.h / 6 - 30 / l.sy, 512 / l.sy, 512 / l.sy);
    DrawImage(studioLogo_, white, cx, l.h - l.h / 7, 256 / l.sy, 256 / l.sy);
    PresentFrame();
    if (TakeClickAnywhere()) {
        game.sound->StopAll();
        ChangeState(StateMainMenu);
    }
}
