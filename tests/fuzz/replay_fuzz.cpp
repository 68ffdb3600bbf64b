// libFuzzer target over replay files: any bytes are refused or read whole, and a replay read is written
// back into one that reads as the same run.
#include "game/replay/ReplayCodec.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    Replay replay;
    if (DecodeReplay(bytes, "0.1", replay) != ReplayReading::Ok) return 0;
    if (replay.frames.size() != replay.poses.size()) __builtin_trap();
    Replay again;
    if (DecodeReplay(EncodeReplay(replay), "0.1", again) != ReplayReading::Ok) __builtin_trap();
    if (again.frames.size() != replay.frames.size() || again.start.seed != replay.start.seed ||
        again.summary.finished != replay.summary.finished)
        __builtin_trap();
    for (std::size_t i = 0; i < replay.frames.size(); ++i) {
        const ReplayFrame &a = again.frames[i], &b = replay.frames[i];
        if (std::bit_cast<std::uint32_t>(a.frameMs) != std::bit_cast<std::uint32_t>(b.frameMs) ||
            a.walk != b.walk || a.aimX != b.aimX || a.aimY != b.aimY || a.flags != b.flags)
            __builtin_trap();
    }
    return 0;
}
