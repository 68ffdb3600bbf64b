/*
 * Shows the pause menu and changes the state by the item pressed. Enter has to run before the
 * first Frame, since it sets the click latch and the starting focus. Frame draws the background,
 * then the three buttons and their captions, and only then asks for the action; the level's own
 * data is left alone, so resuming is just a return to StatePlaying.
 */
#include "game/ui/screens/PauseMenuScreen.h"

#include "engine/Color.h"
#include "engine/Engine.h"
#include "engine/Screen2D.h"
#include "game/GameState.h"
#include "game/sound/SoundSystem.h"
#include "game/ui/Fonts.h"
#include "game/ui/menu/MenuFocus.h"
#include "game/ui/menu/MenuKit.h"

#include <cmath>

namespace {
// These ids are also row numbers in the button loop, so they have to stay consecutive.
constexpr int kResume = 0, kRestart = 1, kLeave = 2;
}

// Fire held since play must not press the button that happens to be under the pointer.
void PauseMenuScreen::Enter() {
    game.mouse.clickLatch = true;
    ResetMenuFocus(kResume);
}

void PauseMenuScreen::Frame() {
    BeginMenuFrame();
    const MenuLayout l = CurrentLayout();
    const uint32_t white = engine::RGBA(1, 1, 1, 1);
    // The level as it stopped, darkened so the menu stands out; the menus' backdrop when it was not kept.
    const int frozen = game.engine->KeptFrame();
    if (frozen != 0) {
        DrawImage(frozen, engine::RGBA(0.4f, 0.4f, 0.4f, 1), l.screenW / 2, l.screenH / 2, l.screenW,
                  l.screenH);
    } else {
        const ScreenRect r = CoverRect(game.menu->images.backdrop, l.screenW, l.screenH);
        game.screen2D->DrawTexture(game.menu->images.backdrop, r.x1, r.y1, r.x2, r.y2, white, white, white,
                                   white);
    }
    const float row = 60 / l.s, x = l.left + l.w / 2, y = l.top + l.h / 2;
    for (int i = kResume; i <= kLeave; ++i)
        MenuButton(game.menu->images.slot, i, x, y + static_cast<float>(i) * row, 512 / l.s, 56 / l.s);
    const float scale = 1 / l.s;
    // The title takes the row above the first button. The caption numbers do not follow the ids:
    // pm3 belongs to kRestart and pm2 to kLeave.
    DrawTextPart("pm0", engine::RGBA(1, 1, 0, 1), TextSet::MenuText2, x, y - std::nearbyint(row), scale);
    DrawTextPart("pm1", white, TextSet::MenuText2, x, y, scale);
    DrawTextPart("pm3", white, TextSet::MenuText2, x, y + std::nearbyint(row), scale);
    DrawTextPart("pm2", white, TextSet::MenuText2, x, y + std::nearbyint(2 * row), scale);
    switch (TakeMenuAction(ClickRule::LatchEveryPress)) {
    case kMenuBack: // Escape closes the menu
    case kResume:
        game.sound->Play("menu_enter");
        ChangeState(StatePlaying);
        break;
    case kRestart:
        // In the campaign a restart takes the same way as a failed mission; free play has a
        // restart state of its own.
        ChangeState(game.freeMode ? StateRestartFreeLevel : StateMissionFailed);
        break;
    case kLeave:
        ChangeState(StateLeaveLevel);
        break;
    }
    FinishMenuFrame();
}
