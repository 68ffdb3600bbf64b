/*
 * Shows where the next campaign mission lies and turns one menu choice into a state change. Each
 * frame reads the current profile's campaign level and uses that single number for the map marker,
 * the description and the picture, so the three agree. The action is taken after the drawing and
 * leads to the mission or back to the main menu.
 */
#include "game/ui/screens/BriefingScreen.h"

#include "engine/Color.h"
#include "game/GameState.h"
#include "game/profiles/ProfileLimits.h"
#include "game/ui/Fonts.h"
#include "game/ui/menu/LevelPanel.h"
#include "game/ui/menu/MenuBackdrop.h"
#include "game/ui/menu/MenuFocus.h"
#include "game/ui/menu/MenuKit.h"

#include <cmath>

void BriefingScreen::Enter() {
    worldMap_ = ImageId("WorldTexFlagi");
    marker_ = ImageId("CursorPointerTex");
    ResetMenuFocus(kLevelScreenStart);
}

void BriefingScreen::Frame() {
    BeginLevelScreen();
    const MenuLayout l = CurrentLayout();
    const float mapX = l.left + l.w / 2.4f, mapY = l.top + static_cast<float>(l.ih / 2);
    DrawImage(worldMap_, engine::RGBA(1, 1, 1, 1), mapX, mapY, 1024 / l.s, 512 / l.s);
    const int32_t level = CampaignLevel(game.profiles[game.currentProfile]);
    const LevelCatalogueEntry& entry = game.levelCatalogue[level];
    // The marker spins at 200 degrees a second and pulses between 34 and 84 reference pixels.
    const float pulse = static_cast<float>(std::fabs(std::sin(l.tick * 0.001))) * 50 / l.s + 34 / l.s;
    // The catalogue's x and y are offsets from the map's centre in reference pixels. Dividing them
    // by the same l.s as the map's size keeps the marker on its spot at any resolution.
    DrawImageRotated(marker_, engine::RGBA(1, 0, 0, 0.8f), entry.x / l.s + mapX, entry.y / l.s + mapY,
                     static_cast<float>(l.tick * 0.2), pulse, pulse);
    DrawBackdropLines();
    DrawLevelDescription(level, TextSet::Info0, l.left + static_cast<float>(l.iw / 2), l.top + l.h / 6,
                         1 / l.s);
    DrawLevelPicture(level, l.left + l.w / 1.28f, mapY, 512 / l.s);
    DrawLevelScreenFooter();
    const int item = TakeMenuAction(ClickRule::ActOnReach);
    if (item == kLevelScreenStart || item == kLevelScreenBack || item == kMenuBack)
        LeaveLevelScreen(item == kLevelScreenStart ? StateStartMission : StateMainMenu);
    FinishMenuFrame();
}
