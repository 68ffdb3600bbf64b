#include "engine/core/Log.h"

#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

void Log::Configure(bool enabled, bool append) {
    enabled_ = enabled;
    append_ = append;
}

void Log::SetFile(const std::string& path) {
    if (path != path_) started_ = false;
    path_ = path;
}

void Log::Add(std::string_view line) {
    if (!enabled_ || path_.empty()) return;
    // Non-blocking and regular files only: a FIFO or device named debug.log must not stall the game.
    const int flags = O_WRONLY | O_CREAT | O_NONBLOCK | O_CLOEXEC | O_NOCTTY | O_APPEND |
                      ((started_ || append_) ? 0 : O_TRUNC);
    const int fd = ::open(path_.c_str(), flags, 0644);
    if (fd < 0) return;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        started_ = true;
        std::string text(line);
        text += '\n';
        // Best effort: a short write loses the rest of the line, as a full disk would.
        [[maybe_unused]] const ssize_t written = ::write(fd, text.data(), text.size());
    }
    ::close(fd);
}

void Log::Say(EngineMessage message, std::string_view detail) {
    std::string line(MessageText(message, language_));
    line += detail;
    Add(line);
}

void Log::Reset() {
    *this = Log{};
}

} // namespace engine
