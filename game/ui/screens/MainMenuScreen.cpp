#include "game/ui/screens/MainMenuScreen.h"

#include "engine/Color.h"
#include "engine/Screen2D.h"
#include "game/GameState.h"
#include "game/profiles/ProfileLimits.h"
#include "game/sound/SoundSystem.h"
#include "game/ui/Fonts.h"
#include "game/ui/menu/MenuBackdrop.h"
#include "game/ui/menu/MenuKit.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr int kEntries = 5;
constexpr int kLevelSelectEntry = 1;
constexpr const char* kCaptions[kEntries] = {"m1", "m2", "m3", "m4", "m5"};
} // namespace

void MainMenuScreen::Enter() {
    background_ = ImageId("MainMenuTex");
    gameLogo_ = ImageId("gameLogo");
    studioLogo_ = ImageId("loga");
    button_ = FindButtonImages("MenuBtnBLK");
}

void MainMenuScreen::DrawBackground() const {
    const MenuLayout l = CurrentLayout();
    engine::Screen2D& s = *game.screen2D;
    // The picture breathes, a little larger than the screen, once in about 31 seconds; a band down each
    // side at half brightness, as a half-opaque black box over it would leave it.
    const float breath = static_cast<float>(std::fabs(150 * std::sin(l.tick * 0.0001)));
    const float band = static_cast<float>(l.iw / 7), stripe = 4 / l.sy;
    const float left = l.w / 2 - (l.w + breath) / 2, right = l.w / 2 + (l.w + breath) / 2;
    const ShadeStop sides[] = {{left, 0.5f},    {band, 0.5f},       {band, 1},
                               {l.w - band, 1}, {l.w - band, 0.5f}, {right, 0.5f}};
    DrawShadedImage(background_, left, l.h / 2 - (l.h + breath) / 2, right, l.h / 2 + (l.h + breath) / 2,
                    true, sides);
    const uint32_t redClear = engine::RGBA(1, 0, 0, 0), red = engine::RGBA(1, 0, 0, 1);
    s.DrawFilledBoxGradient(band, 0, band + stripe, l.h, redClear, redClear, red, red);
    s.DrawFilledBoxGradient(l.w - band, 0, l.w - band + stripe, l.h, redClear, redClear, red, red);
    const uint32_t dots = engine::RGBA(0, 0, 0, 0.3f);
    const float big = 1080 / l.sx, bigger = 1280 / l.sx;
    s.DrawTextureRotated(game.menu->images.radialDots, static_cast<float>(l.iw / 8),
                         static_cast<float>((-l.ih) / 8), big, big, static_cast<float>(l.tick * 0.003), dots);
    s.DrawTextureRotated(game.menu->images.radialDots, l.w, l.h, bigger, bigger,
                         static_cast<float>(l.tick * 0.001), dots);
    const uint32_t white = engine::RGBA(1, 1, 1, 1);
    DrawImage(gameLogo_, white, l.w / 2, l.h / 5.5f, 724 / l.sy, 724 / l.sy);
    // The studio's logo stays whole on the screen.
    const float studio = 256 / l.sy;
    DrawImage(studioLogo_, white, std::min(l.w / 1.08f, l.w - studio / 2), l.h / 1.17f, studio, studio);
}

void MainMenuScreen::Frame() {
    if (!game.sound->IsPlaying("music_menu")) game.sound->Play("music_menu");
    BeginMenuFrame();
    DrawBackground();
    const MenuLayout l = CurrentLayout();
    const float w = 512 / l.sx, h = 56 / l.sy, y0 = l.h / 1.5f;
    // The rows do not overlap, so every button goes before every red shine: two batches, not ten.
    const auto row = [&](int i) { return y0 + static_cast<float>(i) * 60 / l.sy; };
    for (int i = 0; i < kEntries; ++i)
        MenuButton(button_, i, l.w / 2, row(i), w, h);
    for (int i = 0; i < kEntries; ++i)
        DrawImage(game.menu->images.select, engine::RGBA(1, 0, 0, 0.5f), l.w / 2, row(i), w, h);
    // Level selection is offered once a soldier has been set up.
    const bool levelSelectOpen = ShownProfile(game.profiles[game.currentProfile]).bestLevel != 0;
    if (!levelSelectOpen && game.menu->hovered == kLevelSelectEntry) game.menu->hovered = kNoItem;
    for (int i = 0; i < kEntries; ++i) {
        const float y = y0 + std::nearbyint(static_cast<float>(i) * 60 / l.sy);
        if (i == kLevelSelectEntry && !levelSelectOpen)
            DrawTextPart(kCaptions[i], engine::RGBA(0.5f, 0.5f, 0.5f, 1), TextSet::MenuText1, l.w / 2, y,
                         1 / l.sx);
        else if (game.menu->hovered == i)
            DrawTextPart(kCaptions[i], engine::RGBA(1, 1, 0, 1), TextSet::MenuText1, l.w / 2, y,
                         1.05f / l.sx);
        else
            DrawTextPart(kCaptions[i], engine::RGBA(1, 1, 1, 0.9f), TextSet::MenuText1, l.w / 2, y, 1 / l.sx);
    }
    Act(TakeMenuClick(ClickRule::LatchEveryPress));
    FinishMenuFrame();
}

void MainMenuScreen::Act(int item) const {
    if (item == kNoItem) return;
    SoundSystem& sound = *game.sound;
    const Profile& profile = game.profiles[game.currentProfile];
    sound.Play("menu_enter");
    switch (item) {
    case 0:
        sound.FadeOut("music_menu", true);
        if (profile.levelReached == kCampaignFinished)
            ChangeState(StateGameEnd);
        else
            ChangeState(profile.created ? StateMissionBriefing : StateCharacter);
        break;
    case kLevelSelectEntry:
        sound.FadeOut("music_menu", true);
        ChangeState(StateLevelSelect);
        break;
    case 2:
        ChangeState(StateProfiles);
        break;
    case 3:
        sound.StopAll();
        ChangeState(StateCredits);
        sound.FadeIn("music_credits", 1.0f);
        break;
    case 4:
        sound.Stop("music_menu");
        ChangeState(StateQuit);
        break;
    }
}
