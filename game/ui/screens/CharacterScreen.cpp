/*
 * Edits the current profile in place while its soldier is on view. Each frame takes a copy from
 * ShownProfile, draws soldier, gauge and captions from it, and hands the same copy to Act, which
 * writes the stepped value into the real profile; a change is therefore seen one frame later. The
 * paint colour is different: its index lives in the shared menu state and is copied into the
 * profile by Frame. Confirming saves the slot, going back resets it.
 */
#include "game/ui/screens/CharacterScreen.h"

#include "engine/Color.h"
#include "engine/Screen2D.h"
#include "game/GameState.h"
#include "game/profiles/PaintColors.h"
#include "game/profiles/ProfileLimits.h"
#include "game/replay/ProfileRecords.h"
#include "game/sound/SoundSystem.h"
#include "game/ui/Fonts.h"
#include "game/ui/menu/MenuBackdrop.h"
#include "game/ui/menu/MenuFocus.h"
#include "game/ui/menu/MenuKit.h"

#include <algorithm>
#include <cmath>

namespace {
// Items: the arrows raise (0..2) or lower (3..5) head, torso and legs; colour down 6, up 7;
// difficulty down 8, up 9.
constexpr int kHeadUp = 0, kTorsoUp = 1, kLegsUp = 2, kHeadDown = 3, kTorsoDown = 4, kLegsDown = 5;
constexpr int kColourDown = 6, kColourUp = 7, kDifficultyDown = 8, kDifficultyUp = 9;
constexpr int kConfirm = 10, kBack = 12;
constexpr int kMaxHitPoints = 8;

// Hit points a level gives at each difficulty: the gauge shows them.
int HitPoints(int difficulty) {
    // Values other than 1 and 2 fall through to 3, so the result stays within the gauge's
    // kMaxHitPoints.
    return difficulty == 1 ? 8 : difficulty == 2 ? 5 : 3;
}

struct Columns {
    float left, right, middle, captions;
};
// Places the arrow columns and captions; middle is a height on the screen, the other three are x
// positions. With left 0 and a width of 1280 the arrows stand at 768 and 1152 and the captions at
// 960, halfway between them.
Columns ColumnsOf(const MenuLayout& l) {
    return {l.left + std::nearbyint(l.w - l.w / 2.5f),
            l.left + std::nearbyint(static_cast<float>(l.iw - l.iw / 10)), l.top + std::nearbyint(l.h / 2),
            l.left + l.w - l.w / 4};
}
} // namespace

void CharacterScreen::Enter() {
    shield_ = ImageId("HUDShield");
    cube_ = ImageId("HUDCubeGREEN");
    ResetMenuFocus(kDifficultyDown);
}

void CharacterScreen::Frame() {
    BeginMenuFrame();
    const MenuLayout l = CurrentLayout();
    const DotPattern dots[] = {{l.left + l.w, l.top + static_cast<float>(l.ih / 2), 1280 / l.s, 0.001f}};
    DrawBackdrop(dots);
    DrawBackdropLines();
    const uint32_t white = engine::RGBA(1, 1, 1, 1);
    DrawHelpLine("mc_info");
    Profile& profile = game.profiles[game.currentProfile];
    const Profile shown = ShownProfile(profile);
    const float size = 480 / l.s;
    DrawSoldier(shown, white, l.left + static_cast<float>(l.iw / 10) + size / 2,
                l.top + l.h / 2.15f - 240 / l.s + size / 2, size);
    DrawGauge(shown);
    DrawArrowsAndSwatch();
    DrawButtonPair({kConfirm, "m_wybierz"}, {kBack, "m_anuluj"});
    DrawCaptions(shown);
    // This comes before Act so that confirming saves the colour on screen, and so that going back
    // does not have the reset slot's colour overwritten. A press on a colour arrow moves the index
    // afterwards and reaches the profile on the next frame.
    profile.paintColor = kPaintColors[game.menu->colourChoice];
    Act(TakeMenuAction(ClickRule::ActOnReach), shown);
    FinishMenuFrame();
}

void CharacterScreen::DrawGauge(const Profile& shown) const {
    const MenuLayout l = CurrentLayout();
    const float y = l.top + l.h / 1.35f;
    DrawImage(shield_, engine::RGBA(1, 1, 1, 0.9f), l.left + l.w / 4.5f, y, static_cast<float>(l.iw / 4),
              static_cast<float>(l.iw / 16));
    const int lit = HitPoints(shown.difficulty);
    const float cube = static_cast<float>(l.iw / 34), step = static_cast<float>(l.iw / 48);
    // The step is smaller than a cube, so neighbours overlap: at a width of 1280 the cubes are 37
    // wide and 26 apart. Those past the lit count are drawn as faint black shapes.
    for (int k = 1; k <= kMaxHitPoints; ++k)
        DrawImage(cube_, k <= lit ? engine::RGBA(1, 1, 1, 1) : engine::RGBA(0, 0, 0, 0.2f),
                  l.left + l.w / 6.5f + step * static_cast<float>(k), y, cube, cube);
}

void CharacterScreen::DrawArrowsAndSwatch() const {
    const MenuLayout l = CurrentLayout();
    const Columns c = ColumnsOf(l);
    const float size = 64 / l.s;
    const auto down = [&](float reference) { return c.middle + std::nearbyint(reference / l.s); };
    const MenuImages& images = game.menu->images;
    const auto arrows = [&](int lower, int raise, float reference) {
        MenuButtonSquare(images.left, lower, c.left, down(reference), size, FocusRole::Decrease);
        MenuButtonSquare(images.right, raise, c.right, down(reference), size, FocusRole::Increase);
    };
    arrows(kDifficultyDown, kDifficultyUp, -180);
    // Adding k to the first item works only while head, torso and legs keep consecutive numbers in
    // this order. The rows fall at -60, 0 and 60 from the middle, level with the captions mc1 to
    // mc3.
    for (int k = 0; k < 3; ++k)
        arrows(kHeadDown + k, kHeadUp + k, static_cast<float>(k - 1) * 60);
    arrows(kColourDown, kColourUp, 240);
    const uint32_t colour = kPaintColors[game.menu->colourChoice];
    // The subtracted colour holds nothing but alpha, so red, green and blue stay as they are. This
    // needs a paint colour whose own alpha is at least as large, or the subtraction would wrap.
    const uint32_t faded = colour - engine::RGBA(0, 0, 0, 0.5f);
    game.screen2D->DrawFilledBoxGradient(l.left + l.w - l.w / 3, down(210), l.left + l.w - l.w / 6, down(270),
                                         colour, colour, faded, faded);
}

void CharacterScreen::DrawCaptions(const Profile& shown) const {
    const MenuLayout l = CurrentLayout();
    const Columns c = ColumnsOf(l);
    const uint32_t white = engine::RGBA(1, 1, 1, 1);
    const float scale = 1 / l.s;
    const auto at = [&](float reference) { return c.middle + std::nearbyint(reference / l.s); };
    // The text key is built from one digit, for example pt_2 for difficulty 2, so the shown
    // difficulty must lie between 0 and 9.
    const char difficulty[] = {'p', 't', '_', static_cast<char>('0' + shown.difficulty), '\0'};
    DrawTextPart("pt_info", white, TextSet::MenuText2, c.captions, at(-240), scale);
    DrawTextPart(difficulty, white, TextSet::MenuText2, c.captions, at(-180), scale);
    DrawTextPart("mc1", white, TextSet::MenuText1, c.captions, at(-60), scale);
    DrawTextPart("mc2", white, TextSet::MenuText1, c.captions, at(0), scale);
    DrawTextPart("mc3", white, TextSet::MenuText1, c.captions, at(60), scale);
    DrawTextPart("mc4", white, TextSet::MenuText1, c.captions, at(180), scale);
}

void CharacterScreen::Act(int item, const Profile& shown) const {
    if (item == kNoItem) return;
    if (item == kMenuBack) item = kBack;
    Profile& p = game.profiles[game.currentProfile];
    // A reference into the menu state: the colour cases move this index and leave the profile's
    // paintColor to Frame.
    int& colour = game.menu->colourChoice;
    // Changes start from what is shown, so a damaged value comes back into range at the first press.
    switch (item) {
    case kHeadUp:
        p.head = std::min(shown.head + 1, kMaxHeadStyle);
        break;
    case kHeadDown:
        p.head = std::max(shown.head - 1, 0);
        break;
    case kTorsoUp:
        // Arms have no item of their own and follow the torso, so both are written together.
        p.torso = p.arms = std::min(shown.torso + 1, kMaxBodyStyle);
        break;
    case kTorsoDown:
        p.torso = p.arms = std::max(shown.torso - 1, 0);
        break;
    case kLegsUp:
        p.legs = std::min(shown.legs + 1, kMaxBodyStyle);
        break;
    case kLegsDown:
        p.legs = std::max(shown.legs - 1, 0);
        break;
    case kColourUp:
        // The index is used to read kPaintColors without a further check, so it must stop at the
        // last entry.
        colour = std::min(colour + 1, kPaintColorCount - 1);
        break;
    case kColourDown:
        colour = std::max(colour - 1, 0);
        break;
    case kDifficultyUp:
        p.difficulty = std::min(shown.difficulty + 1, kMaxDifficulty);
        break;
    case kDifficultyDown:
        p.difficulty = std::max(shown.difficulty - 1, kMinDifficulty);
        break;
    case kConfirm:
        game.sound->Play("menu_enter");
        // These fields are set before SaveProfiles so that the saved profile includes them.
        p.created = 1;
        p.bestLevel = kLastLevel;
        SaveProfiles();
        ForgetProfileRecords(game.currentProfile); // a new soldier in the slot earns his own
        ChangeState(StateMainMenu);
        // This case returns early, so it marks the press as used itself; otherwise the same press
        // could act on the main menu.
        game.mouse.clickLatch = true;
        return;
    case kBack:
        // The slot is abandoned; the press stays free for the profiles screen.
        ResetProfile(game.currentProfile);
        ChangeState(StateProfiles);
        game.sound->Play("menu_enter");
        return;
    default:
        return;
    }
    // Reached by the stepping cases only. A step that is already at its limit still uses up the
    // press and clicks.
    game.mouse.clickLatch = true;
    game.sound->Play("menu_click");
}
