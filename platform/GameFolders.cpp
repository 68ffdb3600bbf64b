#include "platform/GameFolders.h"

#include "gamedata/SettingsTable.h"

#include <cstdlib>
#include <filesystem>
#include <pwd.h>
#include <system_error>
#include <unistd.h>

namespace platform {

namespace {

std::string WithSlash(std::string folder) {
    if (!folder.empty() && folder.back() != '/') folder += '/';
    return folder;
}

// The XDG base folder: its variable when that is an absolute path (a relative one is to be ignored),
// else the usual folder below the home folder. Without either there is no place of the player's own:
// the data folder then, where a save fails with a message rather than landing in whatever folder the
// game was started from.
std::string BaseFolder(const std::string& variable, const std::string& home, const char* belowHome,
                       const std::string& data) {
    if (!variable.empty() && variable.front() == '/') return WithSlash(variable) + "blotvale/";
    if (!home.empty() && home.front() == '/') return WithSlash(home) + belowHome + "/blotvale/";
    return data;
}

std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// HOME, else the password database's home folder (a service started without HOME).
std::string HomeFolder() {
    std::string home = Variable("HOME");
    if (!home.empty()) return home;
    if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_dir) return entry->pw_dir;
    return {};
}

} // namespace

PlayerFolders PortablePlayerFolders(std::string_view folder) {
    const std::string dir = WithSlash(std::string(folder));
    return {dir, dir, dir};
}

GameFolders ChooseGameFolders(const GameFolderFacts& facts, const FolderEnvironment& env) {
    const std::string gameDir = WithSlash(facts.gameDir);
    GameFolders out;
    const bool installed = !facts.given && !facts.holdsData;
    out.data =
        installed
            ? WithSlash((std::filesystem::path(gameDir) / ".." / "share" / "blotvale").lexically_normal())
            : gameDir;
    out.portable = facts.given || (facts.holdsData && facts.playerConfig);
    if (out.portable) {
        out.player = PortablePlayerFolders(gameDir);
        return out;
    }
    out.player.settings = BaseFolder(env.configHome, env.home, ".config", out.data);
    out.player.saves = BaseFolder(env.dataHome, env.home, ".local/share", out.data);
    out.player.log = BaseFolder(env.stateHome, env.home, ".local/state", out.data);
    return out;
}

GameFolders FindGameFolders(std::string_view gameDirOption) {
    GameFolderFacts facts;
    facts.given = !gameDirOption.empty();
    facts.gameDir = WithSlash(facts.given ? AbsolutePath(gameDirOption) : ExecutableDir());
    std::error_code error;
    facts.holdsData = std::filesystem::is_directory(facts.gameDir + kDataMarker, error);
    const std::string config = facts.gameDir + gamedata::settings::kConfigFile;
    facts.playerConfig = FileExists(config) && IsWritableFile(config);
    const FolderEnvironment env{HomeFolder(), Variable("XDG_CONFIG_HOME"), Variable("XDG_DATA_HOME"),
                                Variable("XDG_STATE_HOME")};
    return ChooseGameFolders(facts, env);
}

} // namespace platform
