/*
 * Gives a test an empty game folder of its own, resets the shared game state, points it at that
 * folder, and removes the folder when the object goes. The state must be reset before the paths
 * are set, or the reset would undo them.
 */
#pragma once
// A throw-away game folder for tests that read or write the game's files.
#include "game/GameState.h"
#include "platform/GameFolders.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

class TestGameDir {
  public:
    TestGameDir() {
        // Together with the process id this keeps folders apart, both within one run and between
        // test programs running side by side.
        static int counter = 0;
        path_ = std::filesystem::temp_directory_path() /
                ("blotvale-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
        ResetGameState();
        game.gameDir = path_.string() + "/";
        game.playerFolders = platform::PortablePlayerFolders(game.gameDir);
    }
    ~TestGameDir() {
        // The error code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TestGameDir(const TestGameDir&) = delete;
    TestGameDir& operator=(const TestGameDir&) = delete;

    std::filesystem::path File(const std::string& relative) const { return path_ / relative; }
    void Write(const std::string& relative, const std::string& content) const {
        std::filesystem::create_directories(File(relative).parent_path());
        std::ofstream(File(relative), std::ios::binary) << content;
    }

  private:
    std::filesystem::path path_;
};
