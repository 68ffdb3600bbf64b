// The menu screens over the null engine, driven by the pointer at positions computed from their layout
// (800 x 600 here): what a press does on each screen, and a damaged profile shown without harm.
#include "NullGame.h"
#include "engine/InputDevice.h"
#include "game/profiles/ProfileLimits.h"
#include "game/sound/SoundSystem.h"
#include "game/ui/menu/MenuFocus.h"
#include "game/ui/menu/MenuKit.h"
#include "game/ui/screens/BriefingScreen.h"
#include "game/ui/screens/CharacterScreen.h"
#include "game/ui/screens/LevelSelectScreen.h"
#include "game/ui/screens/MainMenuScreen.h"
#include "game/ui/screens/ProfilesScreen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>

namespace {

class MenuScreensTest : public ::testing::Test {
  protected:
    void SetUp() override {
        SoundSettings silent;
        silent.libraryName = "libblotvale-no-openal.so";
        sound_ = std::make_unique<SoundSystem>(silent);
        game.sound = sound_.get();
        std::filesystem::create_directories(engine_.dir.File("profiles"));
        LoadProfiles();
        ResolveMenuImages();
    }
    void TearDown() override { game.sound = nullptr; }

    // One frame of the screen with the pointer at (x, y) and the left button as given.
    static void Frame(Screen& screen, float x, float y, bool down) {
        game.input->InjectMouseAt(static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)));
        game.input->InjectButton(1, down);
        screen.Frame();
        game.engine->DoEvents(); // the end of the frame, as in the game's loop
    }
    // One frame with a command pushed, as a key or a pad would, the pointer left where it is.
    static void Command(Screen& screen, MenuCommand command) {
        PushMenuCommand(command);
        screen.Frame();
        game.engine->DoEvents();
        ClearMenuCommands(); // as the frame loop does
    }
    // The profiles screen over a file whose second slot holds a soldier.
    static void EnterProfilesWithSecondSlotSetUp(ProfilesScreen& profiles) {
        game.profiles[1].created = 1;
        game.profiles[1].bestLevel = 18;
        SaveProfiles();
        profiles.Enter();
        game.state = StateProfiles;
    }
    // A press and its release over (x, y), the release one frame later.
    static void Click(Screen& screen, float x, float y) {
        Frame(screen, x, y, true);
        Frame(screen, x, y, false);
    }

    // The menus lay out a 5:4 area, 750 x 600 here, centred: 25 pixels in from each side.
    static constexpr float W = 800, H = 600, kS = 1024 / H, kAreaW = 750, kLeft = 25;
    static float MainMenuRow(int i) { return H / 1.5f + static_cast<float>(i) * 60 / kS; }
    // The bottom-right pair: confirm, and the second button left of it.
    static constexpr float kPairX = kLeft + kAreaW - 75, kPairY = H - H / 6, kSecondX = kPairX - 200 / kS;

    NullGame engine_;
    std::unique_ptr<SoundSystem> sound_;
};

TEST_F(MenuScreensTest, MainMenuActsOnTheRowAFreshPressStartsOver) {
    const struct {
        bool created;
        int32_t bestLevel, levelReached;
        int row;
        int32_t want;
    } cases[] = {
        {false, 0, 0, 0, StateCharacter}, {true, 18, 4, 0, StateMissionBriefing},
        {true, 18, 666, 0, StateGameEnd}, {true, 18, 4, 1, StateLevelSelect},
        {false, 0, 0, 1, StateMainMenu}, // "m2" is closed until a soldier is set up
        {true, 18, 4, 2, StateProfiles},  {true, 18, 4, 3, StateCredits},
        {true, 18, 4, 4, StateQuit},
    };
    MainMenuScreen menu;
    menu.Enter();
    for (const auto& c : cases) {
        Profile& p = game.profiles[game.currentProfile];
        p.created = c.created, p.bestLevel = c.bestLevel, p.levelReached = c.levelReached;
        game.state = StateMainMenu;
        game.mouse.clickLatch = false;
        Frame(menu, W / 2, MainMenuRow(c.row), true);
        EXPECT_EQ(game.state, c.want) << "row " << c.row << " levelReached " << c.levelReached;
        EXPECT_EQ(game.menu->hovered, c.want == StateMainMenu ? kNoItem : c.row);
        Frame(menu, W / 2, MainMenuRow(c.row), false);
    }
}

TEST_F(MenuScreensTest, APressDraggedOntoAnItemActsOnlyOffTheMainMenu) {
    MainMenuScreen menu;
    menu.Enter();
    game.state = StateMainMenu;
    Frame(menu, 5, 5, true);
    Frame(menu, W / 2, MainMenuRow(2), true);
    EXPECT_EQ(game.state, StateMainMenu);
    ProfilesScreen profiles;
    profiles.Enter();
    game.state = StateProfiles;
    game.mouse.clickLatch = false;
    Frame(profiles, 5, 5, true);
    Frame(profiles, kPairX, kPairY, true); // "add" on an empty slot
    EXPECT_EQ(game.state, StateCharacter);
}

TEST_F(MenuScreensTest, CharacterArrowsStayInRangeAndConfirmSaves) {
    CharacterScreen character;
    character.Enter();
    const float left = kLeft + std::nearbyint(kAreaW - kAreaW / 2.5f), right = kPairX, y0 = H / 2;
    const auto row = [&](float reference) { return y0 + std::nearbyint(reference / kS); };
    const struct {
        float x, y;
        int presses;
        int32_t Profile::*field;
        int32_t want;
    } cases[] = {
        {right, row(-60), 8, &Profile::head, 5},       {left, row(-60), 2, &Profile::head, 3},
        {right, row(0), 5, &Profile::torso, 3},        {left, row(0), 1, &Profile::arms, 2},
        {right, row(60), 1, &Profile::legs, 1},        {right, row(-180), 4, &Profile::difficulty, 3},
        {left, row(-180), 5, &Profile::difficulty, 1},
    };
    game.state = StateCharacter;
    for (const auto& c : cases) {
        for (int i = 0; i < c.presses; ++i)
            Click(character, c.x, c.y);
        EXPECT_EQ(game.profiles[0].*c.field, c.want) << c.x << "," << c.y;
    }
    for (int i = 0; i < 9; ++i)
        Click(character, right, row(240));
    EXPECT_EQ(game.menu->colourChoice, 5);
    Click(character, left, row(240));
    EXPECT_EQ(game.menu->colourChoice, 4);
    Click(character, kPairX, kPairY);
    EXPECT_EQ(game.state, StateMainMenu);
    // What reached the file is what was chosen.
    LoadProfiles();
    const Profile& saved = game.profiles[0];
    EXPECT_EQ(saved.created, 1);
    EXPECT_EQ(saved.bestLevel, 18);
    EXPECT_EQ(saved.head, 3);
    EXPECT_EQ(saved.torso, 2);
    EXPECT_EQ(saved.arms, 2);
    EXPECT_EQ(saved.legs, 1);
    EXPECT_EQ(saved.difficulty, 1);
    EXPECT_EQ(saved.paintColor, 0xFF00FFFFu); // cyan, one left of the last colour
}

TEST_F(MenuScreensTest, ProfilesScreenDeletesOnlyAfterConfirmation) {
    ProfilesScreen profiles;
    EnterProfilesWithSecondSlotSetUp(profiles);
    const float slot1 = H / 1.8f + 60 / kS;
    Click(profiles, W / 2, slot1);
    EXPECT_EQ(game.currentProfile, 1);
    Click(profiles, kSecondX, kPairY); // delete
    EXPECT_TRUE(game.menu->deleteMode);
    Click(profiles, W / 2, H / 1.8f); // slots do not change while a deletion is asked for
    EXPECT_EQ(game.currentProfile, 1);
    Click(profiles, kSecondX, kPairY); // cancel
    EXPECT_FALSE(game.menu->deleteMode);
    EXPECT_EQ(game.profiles[1].created, 1);
    Click(profiles, kSecondX, kPairY); // delete
    Click(profiles, kPairX, kPairY);   // confirm
    LoadProfiles();
    EXPECT_EQ(game.profiles[1].created, 0);
    EXPECT_EQ(game.profiles[1].bestLevel, 0);
}

TEST_F(MenuScreensTest, ADamagedProfileIsShownWithoutRewritingTheFile) {
    Profile& p = game.profiles[0];
    p.created = 1, p.head = 40, p.torso = -3, p.arms = 99, p.legs = 12, p.difficulty = 9;
    p.levelReached = 5000, p.bestLevel = 400, p.score = -70, p.lives = 3;
    SaveProfiles();
    const auto path = engine_.dir.File("profiles/data.zqf");
    const auto written = std::filesystem::last_write_time(path);
    LoadProfiles();
    game.freeLevel = 300;
    MainMenuScreen menu;
    ProfilesScreen profiles;
    CharacterScreen character;
    BriefingScreen briefing;
    LevelSelectScreen levels;
    for (Screen* s :
         {static_cast<Screen*>(&menu), static_cast<Screen*>(&profiles), static_cast<Screen*>(&character),
          static_cast<Screen*>(&briefing), static_cast<Screen*>(&levels)}) {
        s->Enter();
        Frame(*s, 5, 5, false);
    }
    EXPECT_EQ(std::filesystem::last_write_time(path), written);
    // The first press of "next" brings the browsed level back within what the profile has unlocked.
    Click(levels, kLeft + kAreaW - 187, H / 2);
    EXPECT_EQ(game.freeLevel, kLastLevel);
}

// One item is lit at a time: the one under the pointer until a key moves the focus, then the focused
// one, wherever the pointer rests, until the pointer moves again and the focus follows it.
TEST_F(MenuScreensTest, KeysAndPointerLightOneItem) {
    Profile& p = game.profiles[game.currentProfile];
    p.created = 1, p.bestLevel = 18;
    MainMenuScreen menu;
    menu.Enter();
    game.state = StateMainMenu;
    const auto lit = [] {
        int count = 0, which = kNoItem;
        for (int i = 0; i < 5; ++i)
            if (MenuItemLit(i)) ++count, which = i;
        return count == 1 ? which : -count;
    };
    Frame(menu, W / 2, MainMenuRow(2), false);
    EXPECT_EQ(lit(), 2);
    Command(menu, MenuCommand::Down);
    EXPECT_EQ(game.menu->hovered, 2);
    EXPECT_EQ(lit(), 3);
    Command(menu, MenuCommand::Back); // Escape shows the way out and goes nowhere
    EXPECT_EQ(lit(), 4);
    EXPECT_EQ(game.state, StateMainMenu);
    Frame(menu, W / 2, MainMenuRow(1), false);
    EXPECT_FALSE(MenuKeysInUse());
    EXPECT_EQ(lit(), 1);
    Command(menu, MenuCommand::Activate);
    EXPECT_EQ(game.state, StateLevelSelect);
}

// Keys go on with the current slot by pressing it again; Escape answers the deletion's question with no.
TEST_F(MenuScreensTest, KeysPickASlotGoOnAndRefuseADeletion) {
    ProfilesScreen profiles;
    EnterProfilesWithSecondSlotSetUp(profiles);
    Command(profiles, MenuCommand::Down); // the first key shows the focus on the current slot
    EXPECT_EQ(FocusedMenuItem(), 0);
    Command(profiles, MenuCommand::Down);
    Command(profiles, MenuCommand::Activate);
    EXPECT_EQ(game.currentProfile, 1);
    for (const MenuCommand c :
         {MenuCommand::Down, MenuCommand::Down, MenuCommand::Down, MenuCommand::Activate})
        Command(profiles, c); // down to the pair, on its delete button
    EXPECT_TRUE(game.menu->deleteMode);
    Command(profiles, MenuCommand::Back);
    EXPECT_FALSE(game.menu->deleteMode);
    EXPECT_EQ(game.profiles[1].created, 1);
    Command(profiles, MenuCommand::Previous);
    Command(profiles, MenuCommand::Up);
    Command(profiles, MenuCommand::Up);
    EXPECT_EQ(FocusedMenuItem(), 1);
    Command(profiles, MenuCommand::Activate);
    EXPECT_EQ(game.state, StateMainMenu);
}

} // namespace
