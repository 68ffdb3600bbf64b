#include "game/ui/screens/LevelSelectScreen.h"

#include "engine/Color.h"
#include "game/GameState.h"
#include "game/medals/Medals.h"
#include "game/profiles/ProfileLimits.h"
#include "game/sound/SoundSystem.h"
#include "game/ui/Fonts.h"
#include "game/ui/MedalRow.h"
#include "game/ui/menu/LevelPanel.h"
#include "game/ui/menu/MenuBackdrop.h"
#include "game/ui/menu/MenuFocus.h"
#include "game/ui/menu/MenuKit.h"
#include "gamedata/TextParts.h"

#include <algorithm>

namespace {
constexpr int kPrevious = 1, kNext = 2;
constexpr float kMedalRowX = 370, kMedalRowY = 856; // reference pixels, just below the lower line
} // namespace

void LevelSelectScreen::Enter() {
    worldMap_ = ImageId("WorldTex");
    ResetMenuFocus(kLevelScreenStart);
}

void LevelSelectScreen::Frame() {
    BeginLevelScreen();
    const MenuLayout l = CurrentLayout();
    const float cx = l.left + static_cast<float>(l.iw / 2), cy = l.top + static_cast<float>(l.ih / 2);
    DrawImage(worldMap_, engine::RGBA(1, 1, 1, 0.2f), cx, cy, 1024 / l.s, 512 / l.s);
    DrawBackdropLines();
    const int32_t level = game.freeLevel;
    DrawLevelDescription(level, level < gamedata::kFirstLevelOfInfo1 ? TextSet::Info0 : TextSet::Info1, cx,
                         l.top + l.h / 6, 1 / l.s);
    DrawLevelPicture(level, cx, cy, 512 / l.s);
    // Below the picture's left half, clear of the start / back pair at the right.
    DrawMedalRow(MedalsOf(game.currentProfile, level),
                 {.cx = l.left + kMedalRowX / l.s, .cy = l.top + kMedalRowY / l.s, .s = l.s});
    MenuButtonSquare(game.menu->images.left, kPrevious, l.left + static_cast<float>(l.iw / 4), cy, 64 / l.s,
                     FocusRole::Decrease);
    MenuButtonSquare(game.menu->images.right, kNext, l.left + static_cast<float>(l.iw - l.iw / 4), cy,
                     64 / l.s, FocusRole::Increase);
    DrawLevelScreenFooter();
    Act(TakeMenuAction(ClickRule::ActOnReach));
    FinishMenuFrame();
}

void LevelSelectScreen::Act(int item) const {
    SoundSystem& sound = *game.sound;
    int32_t& level = game.freeLevel;
    if (item == kPrevious || item == kNext) {
        const int32_t best = ShownProfile(game.profiles[game.currentProfile]).bestLevel;
        level = item == kPrevious ? std::max(level - 1, 0) : std::min(level + 1, best);
        game.mouse.clickLatch = true;
        sound.Play("menu_click");
    } else if (item == kLevelScreenStart || item == kLevelScreenBack || item == kMenuBack) {
        LeaveLevelScreen(item == kLevelScreenStart ? StateStartFreeLevel : StateMainMenu);
    }
}
