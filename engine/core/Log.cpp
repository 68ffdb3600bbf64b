#include "engine/core/Log.h"

#include <cstdio>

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
    std::FILE* f = std::fopen(path_.c_str(), (started_ || append_) ? "ab" : "wb");
    if (!f) return;
    started_ = true;
    std::fwrite(line.data(), 1, line.size(), f);
    std::fputc('\n', f);
    std::fclose(f);
}

void Log::Reset() {
    *this = Log{};
}

} // namespace engine
