#include "game/ui/screens/LevelSelectScreen.h"

#include "engine/Color.h"
#include "engine/Engine.h"
#include "engine/Text2D.h"
#include "game/GameState.h"
#include "game/medals/Medals.h"
#include "game/profiles/ProfileLimits.h"
#include "game/replay/Ghost.h"
#include "game/replay/ReplayFiles.h"
#include "game/sound/SoundSystem.h"
#include "game/ui/Fonts.h"
#include "game/ui/MedalRow.h"
#include "game/ui/WatchBar.h"
#include "game/ui/menu/LevelPanel.h"
#include "game/ui/menu/MenuBackdrop.h"
#include "game/ui/menu/MenuFocus.h"
#include "game/ui/menu/MenuKit.h"
#include "gamedata/TextParts.h"

#include <algorithm>

namespace {
constexpr int kPrevious = 1, kNext = 2, kWatch = 3, kGhost = 4;
// Reference pixels: below the lower line and the watch button (down to 840), above the help line.
constexpr float kMedalRowX = 370, kMedalRowY = 864;
// Reference pixels: the watch row fits between the picture's frame (down to 768) and the lower line (819).
constexpr float kWatchRowY = 791, kWatchRowHeight = 46;
} // namespace

void LevelSelectScreen::Enter() {
    worldMap_ = ImageId("WorldTex");
    ResetMenuFocus(kLevelScreenStart);
    PrepareWatchTexts();
    replayLevel_ = -1;
}

void LevelSelectScreen::FindReplay() {
    if (replayLevel_ == game.freeLevel) return;
    replayLevel_ = game.freeLevel;
    replayPath_ = WatchableReplay(game.currentProfile, game.freeLevel);
}

// Under the level's picture: the button to watch its replay, or why the last try was refused.
void LevelSelectScreen::DrawWatchChoice(const MenuLayout& l, float cx) {
    const WatchTexts& t = game.replay.texts;
    const float y = l.top + kWatchRowY / l.s;
    if (!game.replay.notice.empty() && game.engine->GetTick() < game.replay.noticeUntil) {
        game.text2D->BeginText();
        DrawCentredText(game.replay.notice, t.font, t.fontPx, cx, y, engine::RGBA(1, 0.45f, 0.35f, 1));
        game.text2D->EndText();
        return;
    }
    game.replay.notice.clear();
    // The watch on the left, the ghost's switch on the right.
    if (!replayPath_.empty())
        MenuTextButton(t.offer, t.font, t.fontPx, kWatch, cx - 190 / l.s, y, 340 / l.s,
                       kWatchRowHeight / l.s);
    MenuTextButton(game.settings.ghost ? t.ghostOn : t.ghostOff, t.font, t.fontPx, kGhost, cx + 190 / l.s, y,
                   300 / l.s, kWatchRowHeight / l.s);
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
    FindReplay();
    DrawWatchChoice(l, cx);
    DrawLevelScreenFooter();
    Act(TakeMenuAction(ClickRule::ActOnReach));
    FinishMenuFrame();
}

void LevelSelectScreen::Act(int item) {
    SoundSystem& sound = *game.sound;
    int32_t& level = game.freeLevel;
    if (item == kPrevious || item == kNext) {
        const int32_t best = ShownProfile(game.profiles[game.currentProfile]).bestLevel;
        level = item == kPrevious ? std::max(level - 1, 0) : std::min(level + 1, best);
        game.mouse.clickLatch = true;
        sound.Play("menu_click");
    } else if (item == kGhost) {
        SwitchGhost(game.settings.ghost == 0);
        game.mouse.clickLatch = true;
        sound.Play("menu_click");
    } else if (item == kWatch && !replayPath_.empty()) {
        game.replay.watch.path = replayPath_;
        game.replay.watch.returnTo = StateLevelSelect;
        replayLevel_ = -1; // looked for again on return: the watch may have refused it
        LeaveLevelScreen(StateWatchReplay);
    } else if (item == kLevelScreenStart || item == kLevelScreenBack || item == kMenuBack) {
        LeaveLevelScreen(item == kLevelScreenStart ? StateStartFreeLevel : StateMainMenu);
    }
}
