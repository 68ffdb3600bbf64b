/*
 * Draws the five-entry main menu and turns the chosen entry into a change of state. Enter looks up
 * the images and resets the focus; Frame then keeps the music going, paints the background, places
 * buttons and captions, and passes what TakeMenuAction returns to Act. An entry's index is at once
 * its row, its place in kCaptions, its button id and its case in Act, so these four have to stay
 * in step. Sizes are written in reference pixels and divided by the layout's s.
 */
#include "game/ui/screens/MainMenuScreen.h"

#include "engine/Color.h"
#include "engine/Screen2D.h"
#include "game/GameState.h"
#include "game/profiles/ProfileLimits.h"
#include "game/sound/SoundSystem.h"
#include "game/ui/Fonts.h"
#include "game/ui/menu/MenuBackdrop.h"
#include "game/ui/menu/MenuFocus.h"
#include "game/ui/menu/MenuKit.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr int kEntries = 5;
// Act handles the other entries as plain 0, 2 and 3, so reordering the captions means changing its
// cases too.
constexpr int kLevelSelectEntry = 1, kQuitEntry = 4;
constexpr const char* kCaptions[kEntries] = {"m1", "m2", "m3", "m4", "m5"};
} // namespace

void MainMenuScreen::Enter() {
    background_ = ImageId("MainMenuTex");
    gameLogo_ = ImageId("gameLogo");
    studioLogo_ = ImageId("loga");
    button_ = FindButtonImages("MenuBtnBLK");
    ResetMenuFocus(0);
}

void MainMenuScreen::DrawBackground() const {
    const MenuLayout l = CurrentLayout();
    engine::Screen2D& s = *game.screen2D;
    // The picture covers the screen at its own proportions and breathes, a little larger, once in about
    // 31 seconds; outside the red lines near the layout's sides it is at half brightness, as a
    // half-opaque black box over it would leave it.
    const float breath = static_cast<float>(std::fabs(150 * std::sin(l.tick * 0.0001)));
    // The sine is folded by fabs, so breath is never negative: it goes from 0 to 150 and back
    // every pi / 0.0001, about 31,416 ticks.
    const ScreenRect picture = CoverRect(background_, l.screenW, l.screenH, breath);
    const float band = static_cast<float>(l.iw / 7), stripe = 4 / l.s;
    const float leftLine = l.left + band, rightLine = l.left + l.w - band;
    // Two stops at the same x make a hard edge: the brightness jumps from 0.5 to 1 at leftLine and
    // back at rightLine.
    const ShadeStop sides[] = {{picture.x1, 0.5f}, {leftLine, 0.5f},  {leftLine, 1},
                               {rightLine, 1},     {rightLine, 0.5f}, {picture.x2, 0.5f}};
    DrawShadedImage(background_, picture.x1, picture.y1, picture.x2, picture.y2, true, sides);
    const uint32_t redClear = engine::RGBA(1, 0, 0, 0), red = engine::RGBA(1, 0, 0, 1);
    s.DrawFilledBoxGradient(leftLine, 0, leftLine + stripe, l.screenH, redClear, redClear, red, red);
    s.DrawFilledBoxGradient(rightLine, 0, rightLine + stripe, l.screenH, redClear, redClear, red, red);
    const uint32_t dots = engine::RGBA(0, 0, 0, 0.3f);
    const float big = 1080 / l.s, bigger = 1280 / l.s;
    s.DrawTextureRotated(game.menu->images.radialDots, l.left + static_cast<float>(l.iw / 8),
                         l.top + static_cast<float>((-l.ih) / 8), big, big,
                         static_cast<float>(l.tick * 0.003), dots);
    s.DrawTextureRotated(game.menu->images.radialDots, l.left + l.w, l.top + l.h, bigger, bigger,
                         static_cast<float>(l.tick * 0.001), dots);
    const uint32_t white = engine::RGBA(1, 1, 1, 1);
    DrawImage(gameLogo_, white, l.left + l.w / 2, l.top + l.h / 5.5f, 724 / l.s, 724 / l.s);
    // The studio's logo stays whole in the layout.
    const float studio = 256 / l.s;
    DrawImage(studioLogo_, white, l.left + std::min(l.w / 1.08f, l.w - studio / 2), l.top + l.h / 1.17f,
              studio, studio);
}

void MainMenuScreen::Frame() {
    // Tested every frame and not once in Enter, so the music starts again if it has ended, and is
    // not restarted while it plays.
    if (!game.sound->IsPlaying("music_menu")) game.sound->Play("music_menu");
    BeginMenuFrame();
    DrawBackground();
    const MenuLayout l = CurrentLayout();
    const float w = 512 / l.s, h = 56 / l.s, x = l.left + l.w / 2, y0 = l.top + l.h / 1.5f;
    // The rows do not overlap, so every button goes before every red shine: two batches, not ten.
    const auto row = [&](int i) { return y0 + static_cast<float>(i) * 60 / l.s; };
    // Level selection is offered once a soldier has been set up.
    const bool levelSelectOpen = ShownProfile(game.profiles[game.currentProfile]).bestLevel != 0;
    // The closed entry is still submitted as a button, so the pointer can hover over it; that
    // hover is cleared further down.
    for (int i = 0; i < kEntries; ++i)
        MenuButton(button_, i, x, row(i), w, h,
                   i == kLevelSelectEntry && !levelSelectOpen ? FocusRole::None : FocusRole::Button);
    for (int i = 0; i < kEntries; ++i)
        DrawImage(game.menu->images.select, engine::RGBA(1, 0, 0, 0.5f), x, row(i), w, h);
    // This has to come after the buttons and before TakeMenuAction. Act does not test the unlock
    // itself, so clearing the hover is what keeps a click on the greyed-out entry from choosing
    // it.
    if (!levelSelectOpen && game.menu->hovered == kLevelSelectEntry) game.menu->hovered = kNoItem;
    for (int i = 0; i < kEntries; ++i) {
        // Captions step by whole pixels while the buttons do not. With s at 1.75, row 1 is 34.29
        // below the first and its caption 34; row 2 is 68.57 and its caption 69.
        const float y = y0 + std::nearbyint(static_cast<float>(i) * 60 / l.s);
        if (i == kLevelSelectEntry && !levelSelectOpen)
            DrawTextPart(kCaptions[i], engine::RGBA(0.5f, 0.5f, 0.5f, 1), TextSet::MenuText1, x, y, 1 / l.s);
        else if (MenuItemLit(i))
            DrawTextPart(kCaptions[i], engine::RGBA(1, 1, 0, 1), TextSet::MenuText1, x, y, 1.05f / l.s);
        else
            DrawTextPart(kCaptions[i], engine::RGBA(1, 1, 1, 0.9f), TextSet::MenuText1, x, y, 1 / l.s);
    }
    Act(TakeMenuAction(ClickRule::LatchEveryPress));
    FinishMenuFrame();
}

void MainMenuScreen::Act(int item) const {
    if (item == kNoItem) return;
    // The game never ends on a stray Escape: it only shows the way out.
    if (item == kMenuBack) {
        // Returns before the sound and the switch, so the state stays as it is and quitting takes
        // one more press.
        FocusMenuItem(kQuitEntry);
        return;
    }
    SoundSystem& sound = *game.sound;
    const Profile& profile = game.profiles[game.currentProfile];
    sound.Play("menu_enter");
    switch (item) {
    case 0:
        sound.FadeOut("music_menu", true);
        // The finished campaign is tested first, so such a profile goes to the ending although its
        // soldier exists.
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
        // Has to come before FadeIn, or it would silence the credits music as well.
        sound.StopAll();
        ChangeState(StateCredits);
        sound.FadeIn("music_credits", 1.0f);
        break;
    case kQuitEntry:
        sound.Stop("music_menu");
        ChangeState(StateQuit);
        break;
    }
}
