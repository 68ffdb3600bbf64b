// libFuzzer target over the WAV reader: any bytes must give a verdict without reading or allocating
// past them, and a success must hand back a block that matches its size.
#include "game/sound/WavReader.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    openal::WavData wav;
    const openal::WavError error = openal::LoadWavStream({data, size}, wav);
    if (error == openal::WavError::None) {
        // Never more than the file plus the one byte an 8-bit block borrows.
        if (wav.data.size() != static_cast<std::size_t>(wav.size) || wav.data.size() > size + 1)
            __builtin_trap();
    } else if (!wav.data.empty()) {
        __builtin_trap();
    }
    return 0;
}
