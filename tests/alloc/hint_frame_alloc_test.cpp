// A frame of the tutorial's hint cards allocates nothing once their controls are laid out: the cards and
// the key caps with their names are drawn from what was kept. Every C++ allocation of the program is
// counted while the frames run (hence a program of its own).
#include <gtest/gtest.h>

#include "CountingNew.h"

#include "NullGame.h"
#include "engine/EngineStats.h"
#include "engine/Screen2D.h"
#include "game/sound/SoundSystem.h"
#include "game/ui/Popups.h"

#include <filesystem>

namespace {

using alloctest::allocations;
using alloctest::counting;

TEST(HintFrame, DrawingTheCardsWithTheirControlsAllocatesNothing) {
    NullGame null;
    std::filesystem::create_directory_symlink(BLOTVALE_DIST_DIR "/gfx", null.dir.File("gfx"));
    null.dir.Write("lvl/level1/popup.zqi",
                   "[1]\nx_l=10\nx_r=20\ntex=tut_move\n[2]\nx_l=10\nx_r=20\ntex=tut_shoot\n");
    SoundSettings silent;
    silent.libraryName = "libblotvale-no-openal.so";
    SoundSystem sound(silent);
    game.sound = &sound;
    game.stepMs = 16;
    Popups popups(LevelFolder{1});
    const auto frame = [&] {
        game.screen2D->Begin();
        popups.Update(15);
        game.screen2D->End();
    };
    for (int i = 0; i < 10; ++i) // faded in, controls laid out
        frame();
    ASSERT_STREQ(popups.ControlsShown(1), "keys");
    const long long before = engine::GetEngineStats().vertices2D;
    counting = true;
    for (int i = 0; i < 100; ++i)
        frame();
    counting = false;
    game.sound = nullptr;
    EXPECT_EQ(allocations, 0);
    EXPECT_GT(engine::GetEngineStats().vertices2D, before);
}

} // namespace
