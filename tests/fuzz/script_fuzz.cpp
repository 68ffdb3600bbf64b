// libFuzzer target over the --script parser: any text is either refused with a reason or gives events
// in frame order.
#include "game/shell/Harness.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<ScriptEvent> events;
    std::string error;
    if (!ParseScript(std::string(reinterpret_cast<const char*>(data), size), events, error)) {
        if (error.empty()) __builtin_trap();
        return 0;
    }
    for (std::size_t i = 1; i < events.size(); ++i)
        if (events[i].frame < events[i - 1].frame) __builtin_trap();
    return 0;
}
