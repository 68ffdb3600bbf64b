/*
 * Replaces a file's content in one step, so that a reader sees the old bytes or the new ones. Both
 * public writers end in WriteAndRename, which fills a uniquely named temporary beside the
 * destination, syncs it and renames it into place; they differ in how they treat links and
 * permission bits. Failures travel as false with errno set, so steps that clean up must not
 * disturb errno. IsTemporaryNameOf recognises the names CreateUniqueTemporary builds, and the two
 * have to change together or RemoveStaleTemporaries misses leftovers.
 */
#include "platform/AtomicFile.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <random>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

constexpr mode_t kNewFileMode = 0644;
constexpr int kMaxLinkHops = 40; // as many as the kernel follows before it gives up
constexpr char kTempInfix[] = ".tmp-";
constexpr std::size_t kTempSuffixLength = 6;
constexpr char kTempAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr int kMaxNameTries = 100;

bool WriteAll(int fd, const void* data, std::size_t size) {
    const char* p = static_cast<const char*>(data);
    std::size_t left = size;
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // A write of zero bytes sets no errno, so one is supplied here; otherwise the caller
            // would report some earlier, unrelated cause.
            if (n == 0) errno = ENOSPC;
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

// Like mkstemp, but the file is made with the usual mode under the umask rather than 0600.
int CreateUniqueTemporary(const std::string& path, std::string& tmp) {
    thread_local std::mt19937 random{std::random_device{}()};
    // The bounds are inclusive and sizeof counts the closing NUL: 63 bytes hold 62 characters, so
    // the last index is 61.
    std::uniform_int_distribution<std::size_t> pick(0, sizeof kTempAlphabet - 2);
    for (int attempt = 0; attempt < kMaxNameTries; ++attempt) {
        tmp = path + kTempInfix;
        for (std::size_t i = 0; i < kTempSuffixLength; ++i)
            tmp += kTempAlphabet[pick(random)];
        // O_EXCL makes the kernel refuse a name already taken, so two writers that draw the same
        // suffix cannot share a file.
        const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kNewFileMode);
        // Only a taken name is worth another draw; any other error, such as a missing folder,
        // would come back each time.
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// `keptMode` is applied with fchmod, which the process's umask does not narrow.
bool WriteAndRename(const std::string& path, const void* data, std::size_t size,
                    std::optional<mode_t> keptMode) {
    std::string tmp;
    const int fd = CreateUniqueTemporary(path, tmp);
    if (fd < 0) return false;
    bool ok = WriteAll(fd, data, size);
    if (ok && keptMode) ok = ::fchmod(fd, *keptMode) == 0;
    // The content must be on disk before the rename, or a crash could leave the new name on a file
    // whose bytes never arrived.
    ok = ok && ::fsync(fd) == 0;
    // Saved now because close and unlink may overwrite errno. The first failure is the one
    // reported; a close error counts only when all before it went well.
    int cause = ok ? 0 : errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        cause = errno;
    }
    if (ok && std::rename(tmp.c_str(), path.c_str()) != 0) {
        ok = false;
        cause = errno;
    }
    if (!ok) {
        ::unlink(tmp.c_str());
        errno = cause;
    }
    return ok;
}

// The file `path` finally leads to through symbolic links (a relative link counts from its own folder).
std::optional<std::string> LinkTarget(std::string path) {
    namespace fs = std::filesystem;
    for (int hop = 0; hop < kMaxLinkHops; ++hop) {
        std::error_code error;
        // A path that does not exist is no link either and is returned as it is, so a dangling
        // link yields the name where its file will be created.
        if (!fs::is_symlink(fs::symlink_status(path, error))) return path;
        const fs::path target = fs::read_symlink(path, error);
        if (error) {
            errno = error.value();
            return std::nullopt;
        }
        // An absolute target replaces the folder part altogether. A relative one is joined:
        // /a/b/link leading to ../c gives /a/b/../c, which the next round examines in turn.
        path = (fs::path(path).parent_path() / target).string();
    }
    errno = ELOOP;
    return std::nullopt;
}

} // namespace

// The rename acts on the name itself, so a symbolic link at `path` gives way to a plain file. Old
// permission bits are not carried over: the mode is 0644 less the umask, for example 0600 under
// 077.
bool WriteFileAtomically(const std::string& path, const void* data, std::size_t size) {
    return WriteAndRename(path, data, size, std::nullopt);
}

bool WriteFileThroughLinks(const std::string& path, const void* data, std::size_t size) {
    const std::optional<std::string> target = LinkTarget(path);
    if (!target) return false;
    struct stat info {};
    std::optional<mode_t> keptMode;
    // When nothing is there yet, keptMode stays empty and the new file gets the usual mode.
    if (::stat(target->c_str(), &info) == 0) keptMode = info.st_mode & 07777;
    return WriteAndRename(*target, data, size, keptMode);
}

bool IsTemporaryNameOf(const std::string& candidate, const std::string& name) {
    const std::string prefix = name + kTempInfix;
    if (candidate == name + ".tmp") return true;
    // For config.ini the prefix config.ini.tmp- has 15 characters, so only names of exactly 21 go
    // on to the check of the suffix.
    if (candidate.size() != prefix.size() + kTempSuffixLength ||
        candidate.compare(0, prefix.size(), prefix) != 0)
        return false;
    for (std::size_t i = prefix.size(); i < candidate.size(); ++i)
        if (std::string_view(kTempAlphabet).find(candidate[i]) == std::string_view::npos) return false;
    return true;
}

int RemoveStaleTemporaries(const std::string& path) {
    namespace fs = std::filesystem;
    const fs::path file(path);
    const std::string name = file.filename().string();
    std::error_code error;
    int removed = 0;
    // A folder that cannot be opened sets `error` and gives an empty range, so the result is 0.
    for (const fs::directory_entry& entry : fs::directory_iterator(file.parent_path(), error)) {
        if (!IsTemporaryNameOf(entry.path().filename().string(), name)) continue;
        // A folder of that name was not made by a save; it is left alone.
        if (!entry.is_regular_file(error) && !entry.is_symlink(error)) continue;
        if (fs::remove(entry.path(), error)) ++removed;
    }
    return removed;
}

} // namespace platform
