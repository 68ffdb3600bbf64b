#pragma once
// Changing a few values of an INI file's text while every other line stays exactly as it was
// (comments, blank lines, spacing, unknown keys and sections, line endings).
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct IniAssignment {
    std::string key;
    std::string value;
};

// Sets each key of `section` to its value. A key already there gets its value replaced (a comment
// after it, begun by ';' or '#' after white space, stays), at every place it appears in every copy
// of the section, since INI readers differ on which copy counts. A key not there is added after the
// last entry of the section's last copy; a missing section is added at the end. Section and key
// names are compared without regard to letter case; a leading UTF-8 byte-order mark is kept.
std::string SetIniValues(std::string_view text, std::string_view section,
                         const std::vector<IniAssignment>& values);

} // namespace platform
