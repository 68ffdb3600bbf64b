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
    // The strip runs the screen's height at its own proportions, repeated above and below on a screen
    // taller than the layout.
    const float stripX = l.left + l.w / 10, stripH = 1024 / l.s;
    for (float y = l.top - stripH * std::ceil(l.top / stripH); y < l.screenH; y += stripH)
        DrawImage(band_, white, stripX, y + stripH / 2, 256 / l.s, stripH);
    game.screen2D->DrawFilledBoxGradient(l.left + l.w / 5, 0, l.left + l.w / 5 + 4 / l.s, l.screenH, red, red,
                                         red, red);
    const float bob = static_cast<float>(10 * std::sin(l.tick * 0.003));
    // The credits picture keeps to the layout and the right of the red line: it moves left until it ends
    // at the layout's edge, and shrinks only if it would then cover the line.
    const float line = l.w / 5 + 4 / l.s;
    float width = 1024 / l.s, cx = std::min(l.w / 1.6f, l.w - width / 2);
    if (cx - width / 2 < line) {
        width = l.w - line;
        cx = (line + l.w) / 2;
    }
    cx += l.left;
    DrawImage(credits_, white, cx, l.top + l.h / 2 - bob, width, width / 2);
    // The logo's drips and motto reach below it: drawn over the picture's dark top, a little higher, so
    // they neither hide under the picture nor meet its bobbing title.
    // Both logos stand over the picture's middle, wherever it had to move.
    DrawImage(gameLogo_, white, cx, l.top + l.h / 6 - 30 / l.s, 512 / l.s, 512 / l.s);
    DrawImage(studioLogo_, white, cx, l.top + l.h - l.h / 7, 256 / l.s, 256 / l.s);
    PresentFrame();
    if (TakeClickAnywhere()) {
        game.sound->StopAll();
        ChangeState(StateMainMenu);
    }
}
