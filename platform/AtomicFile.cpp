#include "platform/AtomicFile.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

constexpr mode_t kNewFileMode = 0644;
constexpr int kMaxLinkHops = 40; // as many as the kernel follows before it gives up

bool WriteAll(int fd, const void* data, std::size_t size) {
    const char* p = static_cast<const char*>(data);
    std::size_t left = size;
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n <= 0) return false;
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

// `keptMode` is applied with fchmod, which the process's umask does not narrow.
bool WriteAndRename(const std::string& path, const void* data, std::size_t size,
                    std::optional<mode_t> keptMode) {
    const std::string tmp = path + ".tmp";
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, kNewFileMode);
    if (fd < 0) return false;
    bool ok = WriteAll(fd, data, size);
    if (ok && keptMode) ok = ::fchmod(fd, *keptMode) == 0;
    ok = ok && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    if (ok) ok = std::rename(tmp.c_str(), path.c_str()) == 0;
    if (!ok) {
        const int reason = errno;
        ::unlink(tmp.c_str());
        errno = reason;
    }
    return ok;
}

// The file `path` finally leads to through symbolic links (a relative link counts from its own folder).
std::optional<std::string> LinkTarget(std::string path) {
    namespace fs = std::filesystem;
    for (int hop = 0; hop < kMaxLinkHops; ++hop) {
        std::error_code error;
        if (!fs::is_symlink(fs::symlink_status(path, error))) return path;
        const fs::path target = fs::read_symlink(path, error);
        if (error) {
            errno = error.value();
            return std::nullopt;
        }
        path = (fs::path(path).parent_path() / target).string();
    }
    errno = ELOOP;
    return std::nullopt;
}

} // namespace

bool WriteFileAtomically(const std::string& path, const void* data, std::size_t size) {
    return WriteAndRename(path, data, size, std::nullopt);
}

bool WriteFileThroughLinks(const std::string& path, const void* data, std::size_t size) {
    const std::optional<std::string> target = LinkTarget(path);
    if (!target) return false;
    struct stat info {};
    std::optional<mode_t> keptMode;
    if (::stat(target->c_str(), &info) == 0) keptMode = info.st_mode & 07777;
    return WriteAndRename(*target, data, size, keptMode);
}

} // namespace platform
