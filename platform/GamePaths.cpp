/*
 * Builds and checks the paths the program opens. Names from the game's data pass through
 * NativePath, which turns backslashes into slashes, before they are joined to a folder by
 * GameFile. PlayerFile and ConfinedPath first have IsConfinedRelativePath judge the name as text,
 * without looking at the disk. The file system queries use error codes, so a failed lookup becomes
 * false or a fallback value instead of an exception.
 */
#include "platform/GamePaths.h"

#include <filesystem>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace platform {

std::string ExecutableDir() {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return "./";
    std::string dir = exe.parent_path().string();
    if (dir.empty() || dir.back() != '/') dir += '/';
    return dir;
}

std::string AbsolutePath(std::string_view path) {
    std::error_code ec;
    const auto absolute = std::filesystem::absolute(std::string(path), ec);
    return ec ? std::string(path) : absolute.lexically_normal().string();
}

std::string NativePath(std::string_view gamePath) {
    std::string out(gamePath);
    for (char& ch : out)
        if (ch == '\\') ch = '/';
    return out;
}

std::string GameFile(std::string_view folder, std::string_view gamePath) {
    std::string out(folder);
    if (!out.empty() && out.back() != '/') out += '/';
    return out + NativePath(gamePath);
}

std::string PlayerFile(const PlayerFolders& folders, PlayerFileKind kind, std::string_view name) {
    const std::string& folder = kind == PlayerFileKind::Settings ? folders.settings
                                : kind == PlayerFileKind::Saves  ? folders.saves
                                                                 : folders.log;
    // GameFile adds no slash to an empty folder, so the bare name would come out as a path
    // relative to the working folder.
    if (folder.empty()) return {};
    return ConfinedPath(folder, name).value_or(std::string());
}

bool IsConfinedRelativePath(std::string_view relative) {
    if (relative.empty()) return false;
    // Mapped before the checks, so that ..\x is caught just like ../x.
    const std::string path = NativePath(relative);
    if (path.front() == '/') return false;
    if (path.size() >= 2 && path[1] == ':') return false;
    std::size_t start = 0;
    // With <= a trailing slash is seen too: for "a/" the second round starts at 2, the size, finds
    // an empty part and refuses the path. For "a/b" start ends at 4 and the loop stops.
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        std::string_view part(path.data() + start, end - start);
        if (part.empty() || part == "..") return false;
        start = end + 1;
    }
    return true;
}

std::optional<std::string> ConfinedPath(std::string_view base, std::string_view relative) {
    if (!IsConfinedRelativePath(relative)) return std::nullopt;
    return GameFile(base, relative);
}

bool FileExists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

bool IsWritableFile(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && ::access(path.c_str(), W_OK) == 0 &&
           (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0;
}

bool EnsureDirectory(const std::string& path) {
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) return true;
    // create_directories also returns false when the folder already exists, for instance because
    // another process made it meanwhile, so the folder itself is asked once more.
    return std::filesystem::create_directories(path, ec) || std::filesystem::is_directory(path, ec);
}

} // namespace platform
