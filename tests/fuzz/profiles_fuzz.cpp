// libFuzzer target over the profiles file: any 176 bytes decode, every field is brought into range, a
// second pass changes nothing, and the table written back reads as the same table.
#include "game/profiles/ProfileRanges.h"
#include "game/profiles/Profiles.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::uint8_t file[kProfileFileSize] = {};
    std::memcpy(file, data, std::min<std::size_t>(size, sizeof file));
    Profile table[kProfileCount];
    DecodeProfiles(file, table);
    for (Profile& prof : table) {
        ClampProfileFields(prof);
        if (!ClampProfileFields(prof).empty()) __builtin_trap();
        if (prof.difficulty < 1 || prof.difficulty > 3 || prof.lives > 5) __builtin_trap();
    }
    std::uint8_t written[kProfileFileSize];
    EncodeProfiles(table, written);
    Profile again[kProfileCount];
    DecodeProfiles(written, again);
    std::uint8_t rewritten[kProfileFileSize];
    EncodeProfiles(again, rewritten);
    if (std::memcmp(written, rewritten, sizeof written) != 0) __builtin_trap();
    return 0;
}
