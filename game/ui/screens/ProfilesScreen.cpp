#include "game/ui/screens/ProfilesScreen.h"

#include "engine/Color.h"
#include "game/GameState.h"
#include "game/profiles/ProfileLimits.h"
#include "game/replay/ProfileRecords.h"
#include "game/sound/SoundSystem.h"
#include "game/ui/Fonts.h"
#include "game/ui/menu/MenuBackdrop.h"
#include "game/ui/menu/MenuFocus.h"
#include "game/ui/menu/MenuKit.h"

#include <algorithm>
#include <cstdio>

namespace {
constexpr int kSelect = 10, kAdd = 11, kDelete = 12, kCancelDelete = 20, kConfirmDelete = 21;
}

void ProfilesScreen::Enter() {
    gameLogo_ = ImageId("gameLogo");
    lifeCube_ = ImageId("HUDCubeRED");
    trophy_ = ImageId("Puchar");
    ResetMenuFocus(game.currentProfile);
}

void ProfilesScreen::Frame() {
    BeginMenuFrame();
    const MenuLayout l = CurrentLayout();
    const DotPattern dots[] = {
        {l.left + static_cast<float>(l.iw / 8), l.top + static_cast<float>((-l.ih) / 8), 1080 / l.s, 0.003f},
        {l.left + l.w, l.top + l.h, 1280 / l.s, 0.001f}};
    DrawBackdrop(dots);
    DrawBackdropLines();
    const uint32_t white = engine::RGBA(1, 1, 1, 1);
    // Higher than a seventh of the height, so the logo's drips and motto end above the band's white line.
    DrawImage(gameLogo_, white, l.left + l.w / 2, l.top + l.h / 7 - 50 / l.s, 356 / l.s, 356 / l.s);
    DrawHelpLine("mp_info");
    const Profile shown = ShownProfile(game.profiles[game.currentProfile]);
    if (game.menu->deleteMode)
        DrawButtonPair({kConfirmDelete, "m_usun"}, {kCancelDelete, "m_anuluj"});
    else if (!shown.created)
        DrawButtonPair({kAdd, "m_dodaj"}, {kNoItem, ""}, 1 / l.s);
    else
        DrawButtonPair({kSelect, "m_wybierz"}, {kDelete, "m_usun"});
    const float w = 512 / l.s, h = 56 / l.s, x = l.left + l.w / 2, y0 = l.top + l.h / 1.8f, row = 60 / l.s;
    const FocusRole slotRole = game.menu->deleteMode ? FocusRole::None : FocusRole::Button;
    for (int i = 0; i < kProfileCount; ++i)
        MenuButton(game.menu->images.slot, i, x, y0 + static_cast<float>(i) * row, w, h, slotRole);
    DrawImage(game.menu->images.select, engine::RGBA(1, 1, 1, 0.8f), x,
              y0 + static_cast<float>(game.currentProfile) * row, w, h);
    DrawPreview(shown);
    // While a deletion is asked for, the slots light up but stay silent.
    const bool hoverSound = !game.menu->deleteMode;
    Act(TakeMenuAction(ClickRule::ActOnReach));
    FinishMenuFrame(hoverSound);
}

void ProfilesScreen::DrawPreview(const Profile& shown) const {
    const MenuLayout l = CurrentLayout();
    const float cx = l.left + l.w / 2, cy = l.top + l.h / 2.8f, size = 280 / l.s;
    if (!shown.created) {
        // A dimmed soldier: a black shape would vanish on the dark backdrop, a see-through one shows its
        // seams.
        DrawSoldier(shown, engine::RGBA(0.4f, 0.43f, 0.48f, 1), cx, cy, size);
        return;
    }
    const uint32_t white = engine::RGBA(1, 1, 1, 1);
    // The score stands beside the soldier's head; the trophy's handles reach that far, so beside the trophy.
    float scoreX = l.left + l.w / 1.87f;
    if (shown.levelReached == kCampaignFinished) {
        DrawImage(trophy_, white, cx, cy, size, size);
        scoreX = std::max(scoreX, cx + size / 2);
    } else {
        DrawSoldier(shown, white, cx, cy, size);
        const float cube = static_cast<float>(l.iw / 54), step = static_cast<float>(l.iw / 78);
        for (int k = 1; k <= shown.lives; ++k)
            DrawImage(lifeCube_, white, l.left + l.w / 1.68f - step * static_cast<float>(k - 1),
                      l.top + l.h / 2.1f, cube, cube);
    }
    char score[16];
    std::snprintf(score, sizeof score, "%d", static_cast<int>(shown.score));
    DrawFontText(score, TextSet::ScoreFont, scoreX, l.top + l.h / 4, 0.7f / l.s);
}

void ProfilesScreen::Act(int item) const {
    FrontEndState& menu = *game.menu;
    // Escape answers the deletion's question with no; there is nothing before this screen to go back to.
    if (item == kMenuBack) item = menu.deleteMode ? kCancelDelete : kNoItem;
    // Keys go on with the current slot by pressing it again, as its confirm button would.
    if (item == game.currentProfile && !menu.deleteMode && MenuKeysInUse())
        item = ShownProfile(game.profiles[item]).created ? kSelect : kAdd;
    if (item == kNoItem) return;
    const bool slot = item < kProfileCount;
    if (slot && (item == game.currentProfile || menu.deleteMode)) return;
    if (slot) {
        game.currentProfile = item;
    } else if (item == kSelect) {
        // Back to what the file holds: score gained since the last save does not count.
        LoadProfiles();
        ChangeState(StateMainMenu);
    } else if (item == kAdd) {
        ChangeState(StateCharacter);
    } else if (item == kDelete) {
        menu.deleteMode = true;
        FocusMenuItem(kCancelDelete); // the safe answer first
    } else if (item == kConfirmDelete) {
        game.profiles[game.currentProfile].created = 0;
        SaveProfiles();
        ResetProfile(game.currentProfile);
        ForgetProfileRecords(game.currentProfile);
        menu.deleteMode = false;
        FocusMenuItem(game.currentProfile);
    } else if (item == kCancelDelete) {
        menu.deleteMode = false;
        FocusMenuItem(kDelete);
    }
    game.mouse.clickLatch = true;
    game.sound->Play("menu_enter");
}
