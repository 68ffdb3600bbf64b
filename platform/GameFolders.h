#pragma once
// Which folders the game reads and writes, decided once at start-up from the game folder. A portable
// game folder (build output, a copy of it, a folder named with --game-dir) holds the shipped data and,
// when it has a config.ini the player can write, the player's files beside it. An installed game reads
// its data from <prefix>/share/blotvale and keeps the player's files in the XDG base folders.
#include "platform/GamePaths.h"

#include <string>
#include <string_view>

namespace platform {

// The folder whose presence tells that a game folder holds the shipped data itself (the launcher needs no
// more of the data than its skin below it).
inline constexpr const char* kDataMarker = "gfx";

struct GameFolders {
    std::string data; // shipped data, read only, with a trailing '/'
    PlayerFolders player;
    bool portable = false; // the player's files lie beside the data

    bool operator==(const GameFolders&) const = default;
};

// The environment the rule reads; empty is unset.
struct FolderEnvironment {
    std::string home;
    std::string configHome; // XDG_CONFIG_HOME
    std::string dataHome;   // XDG_DATA_HOME
    std::string stateHome;  // XDG_STATE_HOME
};

// What the rule needs to know of the game folder.
struct GameFolderFacts {
    std::string gameDir;       // absolute, trailing '/': the executable's folder or the one given
    bool given = false;        // named with --game-dir: data and the player's files there, as always
    bool holdsData = false;    // has the shipped data itself
    bool playerConfig = false; // holds a config.ini the player can write
};

// The rule itself, without looking at the disk or the environment.
GameFolders ChooseGameFolders(const GameFolderFacts& facts, const FolderEnvironment& env);

// Every kind of the player's files in one folder.
PlayerFolders PortablePlayerFolders(std::string_view folder);

// The facts of this process: the game folder (`gameDirOption`, or the executable's folder when empty)
// as found on disk, and this process's environment.
GameFolders FindGameFolders(std::string_view gameDirOption);

} // namespace platform
