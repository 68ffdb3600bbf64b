#include "game/ui/screens/PauseMenuScreen.h"

#include "engine/Color.h"
#include "game/GameState.h"
#include "game/sound/SoundSystem.h"
#include "game/ui/Fonts.h"
#include "game/ui/menu/MenuFocus.h"
#include "game/ui/menu/MenuKit.h"

#include <cmath>

namespace {
constexpr int kResume = 0, kRestart = 1, kLeave = 2, kControls = 3;
}

// Fire held since play must not press the button that happens to be under the pointer.
void PauseMenuScreen::Enter() {
    game.mouse.clickLatch = true;
    ResetMenuFocus(game.stateChange.from == StateControls ? kControls : kResume);
}

void PauseMenuScreen::Frame() {
    BeginMenuFrame();
    const MenuLayout l = CurrentLayout();
    const uint32_t white = engine::RGBA(1, 1, 1, 1);
    DrawStoppedLevel();
    const float row = 60 / l.s, x = l.left + l.w / 2, y = l.top + l.h / 2;
    // Top to bottom: resume, restart, controls, leave.
    constexpr int kRows[] = {kResume, kRestart, kControls, kLeave};
    for (int i = 0; i < 4; ++i)
        MenuButton(game.menu->images.slot, kRows[i], x, y + static_cast<float>(i) * row, 512 / l.s, 56 / l.s);
    const float scale = 1 / l.s;
    DrawTextPart("pm0", engine::RGBA(1, 1, 0, 1), TextSet::MenuText2, x, y - std::nearbyint(row), scale);
    DrawTextPart("pm1", white, TextSet::MenuText2, x, y, scale);
    DrawTextPart("pm3", white, TextSet::MenuText2, x, y + std::nearbyint(row), scale);
    DrawTextPart("pm4", white, TextSet::MenuText2, x, y + std::nearbyint(2 * row), scale);
    DrawTextPart("pm2", white, TextSet::MenuText2, x, y + std::nearbyint(3 * row), scale);
    switch (TakeMenuAction(ClickRule::LatchEveryPress)) {
    case kMenuBack: // Escape closes the menu
    case kResume:
        game.sound->Play("menu_enter");
        ChangeState(StatePlaying);
        break;
    case kRestart:
        ChangeState(game.freeMode ? StateRestartFreeLevel : StateMissionFailed);
        break;
    case kControls:
        game.sound->Play("menu_enter");
        ChangeState(StateControls);
        break;
    case kLeave:
        ChangeState(StateLeaveLevel);
        break;
    }
    FinishMenuFrame();
}
