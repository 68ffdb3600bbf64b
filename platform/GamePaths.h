#pragma once
// Game paths: data files are named relative to the game folder with backslashes, as the data files
// themselves write them; they are mapped to the host's separator here and nowhere else.
// Two kinds of file lie there: the shipped data (read only) and the player's own files (config.ini, the
// profiles, the log). Callers name the kind they mean, so the player's files can move elsewhere alone.
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Folder of the running executable, with a trailing '/'.
std::string ExecutableDir();

// A folder given on the command line, made absolute (so nothing resolves it against another folder).
std::string AbsolutePath(std::string_view path);

// "gfx\\menu\\a.dds" -> "gfx/menu/a.dds". Only for names the game's data writes, never for a host folder:
// a backslash is a legal character in a Linux folder name.
std::string NativePath(std::string_view gamePath);

// folder (kept as the host gave it, a '/' added when it lacks one) + the game path, mapped.
std::string GameFile(std::string_view folder, std::string_view gamePath);

// The kinds of the player's own files: an installed game keeps each kind in a folder of its own.
enum class PlayerFileKind { Settings, Saves, Log };

// Where the player's files lie (folders with a trailing '/'). An empty folder is no place at all: its
// files are then neither read nor written (never resolved against the working folder).
struct PlayerFolders {
    std::string settings; // config.ini
    std::string saves;    // profiles, replays
    std::string log;      // debug.log

    bool operator==(const PlayerFolders&) const = default;
};

// The player's own file `name` of that kind, or empty when the name could leave its folder or the kind
// has no folder. The one way to name a player's file, so game and launcher agree on where it is.
std::string PlayerFile(const PlayerFolders& folders, PlayerFileKind kind, std::string_view name);

// True for a relative path that stays below its base: not empty, not absolute, no drive letter,
// no ".." component and no empty component (a stray doubled separator).
bool IsConfinedRelativePath(std::string_view relative);

// GameFile(base, relative), or nothing when the relative part could leave the base.
std::optional<std::string> ConfinedPath(std::string_view base, std::string_view relative);

bool FileExists(const std::string& path);
// The path names something the player may change: write access and a write permission bit for someone
// (the superuser may write anywhere, so the bits count too).
bool IsWritableFile(const std::string& path);
bool EnsureDirectory(const std::string& path);

} // namespace platform
