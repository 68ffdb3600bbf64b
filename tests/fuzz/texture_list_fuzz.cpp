// libFuzzer target over a level's textures list as the loader takes it: split into names, then each
// name checked before it may name a file.
#include "game/world/TextureList.h"
#include "platform/GamePaths.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    constexpr std::size_t kMostLines = 150;
    const auto lines = ParseTextureList({reinterpret_cast<const char*>(data), size}, kMostLines);
    if (lines.size() > kMostLines) __builtin_trap();
    for (const std::string& line : lines) {
        if (line.find('\n') != std::string::npos) __builtin_trap();
        if (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t'))
            __builtin_trap();
        platform::IsConfinedRelativePath(line);
    }
    return 0;
}
