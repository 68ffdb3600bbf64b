#include "platform/RegularFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

FileRefusalReporter g_reporter = nullptr;

FileError ErrorOfErrno(int err) {
    return err == ENOENT || err == ENOTDIR ? FileError::Missing : FileError::Unreadable;
}

FileError CheckKind(const struct stat& st, std::size_t maxBytes) {
    if (!S_ISREG(st.st_mode)) return FileError::NotRegular;
    if (st.st_size < 0 || static_cast<std::uintmax_t>(st.st_size) > maxBytes) return FileError::TooLarge;
    return FileError::None;
}

class Descriptor {
  public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return fd_; }

  private:
    int fd_;
};

template <typename Buffer> FileError ReadInto(const std::string& path, std::size_t maxBytes, Buffer& out) {
    out.clear();
    // Looking first means a device is never opened at all (opening some has side effects); the kind is
    // checked again on the descriptor, since the name may have been swapped in between.
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return ErrorOfErrno(errno);
    if (const FileError e = CheckKind(st, maxBytes); e != FileError::None) return e;
    // Non-blocking, so a FIFO swapped in after the look cannot stall the open.
    const Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (fd.Get() < 0) return ErrorOfErrno(errno);
    if (::fstat(fd.Get(), &st) != 0) return FileError::Unreadable;
    if (const FileError e = CheckKind(st, maxBytes); e != FileError::None) return e;
    // The size the descriptor reported is what is read: a file growing meanwhile cannot exceed the limit.
    out.resize(static_cast<std::size_t>(st.st_size));
    std::size_t filled = 0;
    while (filled < out.size()) {
        const ssize_t n = ::read(fd.Get(), out.data() + filled, out.size() - filled);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return FileError::Unreadable;
        if (n == 0) break;
        filled += static_cast<std::size_t>(n);
    }
    out.resize(filled);
    return FileError::None;
}

template <typename Buffer>
bool ReadAndReport(const std::string& path, std::size_t maxBytes, Buffer& out, FileError& error) {
    error = ReadInto(path, maxBytes, out);
    if (error == FileError::None) return true;
    out.clear();
    if (error != FileError::Missing && g_reporter) g_reporter(path, error);
    return false;
}

} // namespace

const char* FileErrorText(FileError error) {
    switch (error) {
    case FileError::None:
        return "no error";
    case FileError::Missing:
        return "no such file";
    case FileError::NotRegular:
        return "not a regular file";
    case FileError::TooLarge:
        return "file too large";
    case FileError::Unreadable:
        return "cannot be read";
    }
    return "unknown error";
}

bool ReadRegularFile(const std::string& path, std::size_t maxBytes, std::string& out, FileError& error) {
    return ReadAndReport(path, maxBytes, out, error);
}

bool ReadRegularFile(const std::string& path, std::size_t maxBytes, std::vector<std::uint8_t>& out,
                     FileError& error) {
    return ReadAndReport(path, maxBytes, out, error);
}

void SetFileRefusalReporter(FileRefusalReporter reporter) {
    g_reporter = reporter;
}

} // namespace platform
