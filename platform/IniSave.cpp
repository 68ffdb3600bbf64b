#include "platform/IniSave.h"

#include "platform/AtomicFile.h"
#include "platform/FileLimits.h"
#include "platform/GamePaths.h"
#include "platform/RegularFile.h"

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

std::string Failure(const std::string& path, const std::string& reason) {
    return "The settings could not be saved to " + path + ": " + reason + ".";
}

} // namespace

std::optional<std::string> SaveIniValues(const std::string& path, const std::vector<IniSection>& sections) {
    std::string text;
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0) {
        // Replacing the file by renaming would get past its permissions, so they are checked here.
        if (!IsWritableFile(path)) return Failure(path, "the file is read-only");
        // A folder or pipe in its place is refused, never read (a pipe would hang the window).
        FileError error = FileError::None;
        if (!ReadRegularFile(path, kMaxIniBytes, text, error)) return Failure(path, FileErrorText(error));
    }
    for (const IniSection& section : sections)
        text = SetIniValues(text, section.name, section.values);
    // The first save of a player's settings in a folder of their own makes the folder.
    const std::size_t slash = path.rfind('/');
    if (slash != std::string::npos && slash > 0) EnsureDirectory(path.substr(0, slash));
    errno = 0;
    if (!WriteFileThroughLinks(path, text.data(), text.size()))
        return Failure(path, errno != 0 ? std::strerror(errno) : "the file could not be written");
    return std::nullopt;
}

} // namespace platform
