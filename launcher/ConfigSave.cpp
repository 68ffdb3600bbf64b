#include "launcher/ConfigSave.h"

#include "platform/AtomicFile.h"
#include "platform/FileLimits.h"
#include "platform/RegularFile.h"

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace launcher {

namespace {

std::string Failure(const std::string& path, const std::string& reason) {
    return "The settings could not be saved to " + path + ": " + reason + ".";
}

// Replacing the file by renaming would get past its permissions, so they are checked here. No write
// permission for anyone counts too, since the superuser may write anywhere.
bool IsReadOnly(const std::string& path, const struct stat& info) {
    return ::access(path.c_str(), W_OK) != 0 || (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

} // namespace

std::optional<std::string> SaveConfigValues(const std::string& path,
                                            const std::vector<ConfigSection>& sections) {
    std::string text;
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0) {
        if (IsReadOnly(path, info)) return Failure(path, "the file is read-only");
        // A folder or pipe in its place is refused, never read (a pipe would hang the window).
        platform::FileError error = platform::FileError::None;
        if (!platform::ReadRegularFile(path, platform::kMaxIniBytes, text, error))
            return Failure(path, platform::FileErrorText(error));
    }
    for (const ConfigSection& section : sections)
        text = platform::SetIniValues(text, section.name, section.values);
    errno = 0;
    if (!platform::WriteFileThroughLinks(path, text.data(), text.size()))
        return Failure(path, errno != 0 ? std::strerror(errno) : "the file could not be written");
    return std::nullopt;
}

} // namespace launcher
