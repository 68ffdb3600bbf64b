/*
 * Runs launcher::GameProcess against a shell script standing in for the game. The script and the
 * test talk through files in the scratch folder: "hold" keeps the script running and "starts"
 * gains a line per run. The end of a run is only noticed while the GLib main loop turns, so the
 * tests wait through RunUntil.
 */
#include "launcher/GameProcess.h"

#include "ScratchFolderTest.h"

#include <gtest/gtest.h>

#include <glib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

class LauncherGameProcessTest : public ScratchFolderTest {
  protected:
    std::string GameDir() const { return dir_.string() + "/"; }
    // A stand-in game that notes each start and runs while the file "hold" is there.
    void WriteStandInGame() const {
        const fs::path game = dir_ / launcher::kGameProgram;
        std::ofstream(game) << "#!/bin/sh\necho started >> '" << (dir_ / "starts").string() << "'\n"
                            << "while [ -e '" << (dir_ / "hold").string() << "' ]; do sleep 0.05; done\n";
        // Without the execute permission the script could not be started as a program.
        fs::permissions(game, fs::perms::owner_all);
    }
    void Hold() const { std::ofstream(dir_ / "hold"); }
    void Release() const { fs::remove(dir_ / "hold"); }
    // Before the first run there is no file, so nothing is read and the count is 0.
    int Starts() const {
        std::ifstream in(dir_ / "starts");
        int lines = 0;
        for (std::string line; std::getline(in, line);)
            ++lines;
        return lines;
    }
    // Runs the main loop, where the end of the game is seen, until `done` or ten seconds.
    static bool RunUntil(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            // FALSE makes each iteration return at once; the loop handles what is pending, then
            // the sleep keeps the polling from using a whole core.
            while (g_main_context_iteration(nullptr, FALSE)) {
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return true;
    }
};

TEST_F(LauncherGameProcessTest, StartsOneGameAtATime) {
    WriteStandInGame();
    int ended = 0;
    launcher::GameProcess game([&] { ++ended; });
    // Must come before Start, or the script could finish before the second Start, which would then
    // rightly run it again.
    Hold();
    EXPECT_EQ(game.Start(GameDir()), std::nullopt);
    EXPECT_TRUE(game.Running());
    EXPECT_EQ(game.Start(GameDir()), std::nullopt); // the second click of a double click
    ASSERT_TRUE(RunUntil([&] { return Starts() >= 1; }));

    Release();
    ASSERT_TRUE(RunUntil([&] { return !game.Running(); }));
    EXPECT_EQ(Starts(), 1);
    EXPECT_EQ(ended, 1);

    // Once it has ended, the game starts again.
    EXPECT_EQ(game.Start(GameDir()), std::nullopt);
    // "hold" is gone by now, so this run ends by itself.
    ASSERT_TRUE(RunUntil([&] { return !game.Running(); }));
    EXPECT_EQ(Starts(), 2);
    EXPECT_EQ(ended, 2);
}

TEST_F(LauncherGameProcessTest, ReportsAGameThatIsNotThere) {
    launcher::GameProcess game;
    const auto failure = game.Start(GameDir());
    ASSERT_TRUE(failure.has_value());
    EXPECT_NE(failure->find(launcher::kGameProgram), std::string::npos) << *failure;
    EXPECT_FALSE(game.Running());
}

} // namespace
