#pragma once
// Saving a few values into an INI file the user may also edit by hand (config.ini).
#include "platform/IniTextEdit.h"

#include <optional>
#include <string>
#include <vector>

namespace platform {

// The values to set in one section.
struct IniSection {
    const char* name;
    std::vector<IniAssignment> values;
};

// Sets the values in their sections of the file at `path` and keeps everything else in it. The new file
// replaces the old one only when complete, keeps its permissions and, when `path` is a symbolic link,
// replaces the file the link leads to; a file marked read-only is left alone. Returns what went wrong,
// in words for the user, or nothing when the file was saved.
std::optional<std::string> SaveIniValues(const std::string& path, const std::vector<IniSection>& sections);

} // namespace platform
