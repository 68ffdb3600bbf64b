#include "game/ui/screens/BriefingScreen.h"

#include "engine/Color.h"
#include "game/GameState.h"
#include "game/profiles/ProfileLimits.h"
#include "game/sound/SoundSystem.h"
#include "game/ui/Fonts.h"
#include "game/ui/menu/LevelPanel.h"
#include "game/ui/menu/MenuBackdrop.h"
#include "game/ui/menu/MenuKit.h"

#include <cmath>

namespace {
constexpr int kStart = 10, kBack = 12;
}

void BriefingScreen::Enter() {
    worldMap_ = ImageId("WorldTexFlagi");
    marker_ = ImageId("CursorPointerTex");
}

void BriefingScreen::Frame() {
    if (!game.sound->IsPlaying("music_levelinfo")) game.sound->FadeIn("music_levelinfo", 1.0f);
    BeginMenuFrame();
    const MenuLayout l = CurrentLayout();
    const DotPattern dots[] = {{0, static_cast<float>(l.ih / 2), 1280 / l.sx, 0.001f}};
    DrawBackdrop(dots);
    const float mapX = l.w / 2.4f, mapY = static_cast<float>(l.ih / 2);
    DrawImage(worldMap_, engine::RGBA(1, 1, 1, 1), mapX, mapY, 1024 / l.sy, 512 / l.sy);
    const int32_t level = CampaignLevel(game.profiles[game.currentProfile]);
    const LevelCatalogueEntry& entry = game.levelCatalogue[level];
    // The marker spins at 200 degrees a second and pulses between 34 and 84 reference pixels.
    const float pulse = static_cast<float>(std::fabs(std::sin(l.tick * 0.001))) * 50 / l.sx + 34 / l.sx;
    DrawImageRotated(marker_, engine::RGBA(1, 0, 0, 0.8f), entry.x / l.sy + mapX, entry.y / l.sy + mapY,
                     static_cast<float>(l.tick * 0.2), pulse, pulse);
    DrawBackdropLines();
    DrawLevelDescription(level, TextSet::Info0, static_cast<float>(l.iw / 2), l.h / 6, 1 / l.sy);
    DrawLevelPicture(level, l.w / 1.28f, mapY, 512 / l.sy);
    DrawTextPart("ml_info", engine::RGBA(1, 1, 1, 1), TextSet::MenuText1, static_cast<float>(l.iw / 6),
                 l.h - l.h / 6, 0.7f / l.sx);
    DrawButtonPair({kStart, "m_wybierz"}, {kBack, "m_anuluj"});
    const int item = TakeMenuClick(ClickRule::ActOnReach);
    if (item == kStart || item == kBack) {
        // The press stays unlatched: still held when the mission begins, it fires.
        game.state = item == kStart ? StateStartMission : StateMainMenu;
        game.sound->Play("menu_enter");
        game.sound->FadeOut("music_levelinfo", true);
    }
    FinishMenuFrame();
}
