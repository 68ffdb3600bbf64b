#pragma once
// The engine's log file: one line per AddToLog, truncated at the first write of a run unless appending.
#include <string>
#include <string_view>

#include "engine/EngineMessages.h"

namespace engine {

class Log {
  public:
    void Configure(bool enabled, bool append);
    void SetFile(const std::string& path);
    // Appends "line\n" when logging is on; an unwritable file is skipped silently (the log is best effort).
    void Add(std::string_view line);
    // One of the engine's own lines in the chosen language, the detail after its words.
    void Say(EngineMessage message, std::string_view detail = {});
    void SetLanguage(MessageLanguage language) { language_ = language; }
    const std::string& File() const { return path_; }
    void Reset();

  private:
    std::string path_;
    bool enabled_ = false;
    bool append_ = false;
    bool started_ = false;
    MessageLanguage language_ = MessageLanguage::Polish;
};

} // namespace engine
