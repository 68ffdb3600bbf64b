#pragma once
// The engine's log file: one line per AddToLog, truncated at the first write of a run unless appending.
#include <string>
#include <string_view>

namespace engine {

class Log {
  public:
    void Configure(bool enabled, bool append);
    void SetFile(const std::string& path);
    // Appends "line\n" when logging is on; an unwritable file is skipped silently (the log is best effort).
    void Add(std::string_view line);
    const std::string& File() const { return path_; }
    void Reset();

  private:
    std::string path_;
    bool enabled_ = false;
    bool append_ = false;
    bool started_ = false;
};

} // namespace engine
