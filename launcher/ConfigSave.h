#pragma once
// Saving the launcher's settings into config.ini.
#include "platform/IniTextEdit.h"

#include <optional>
#include <string>
#include <vector>

namespace launcher {

// The values to set in one section of config.ini.
struct ConfigSection {
    const char* name;
    std::vector<platform::IniAssignment> values;
};

// Sets the values in their sections of the file at `path` and keeps everything else in it. The
// new file replaces the old one only when complete, keeps its permissions and, when `path` is a
// symbolic link, replaces the file the link leads to; a file marked read-only is left alone.
// Returns what went wrong, in words for the user, or nothing when the file was saved.
std::optional<std::string> SaveConfigValues(const std::string& path,
                                            const std::vector<ConfigSection>& sections);

} // namespace launcher
