// libFuzzer target over the part descriptions of text images and bitmap fonts (XML): whatever the file
// holds, the parts kept have a name, no negative rectangle, and are found again by their name.
#include "FuzzFile.h"
#include "engine/BitmapParts.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::BitmapParts parts;
    parts.LoadFromXML(fuzzing::WriteInput("parts.xml", data, size));
    for (int i = 0; i < parts.GetPartCount(); ++i) {
        const engine::BitmapPart* part = parts.GetPart(i);
        if (!part || part->name.empty() || part->x < 0 || part->y < 0 || part->w < 0 || part->h < 0)
            __builtin_trap();
        if (parts.GetPartIndex(part->name) != i) __builtin_trap();
    }
    return 0;
}
