// libFuzzer target over the medals file: any bytes read without a crash, every medal read is one the game
// knows, and the book written back reads as the same book with nothing left over.
#include "game/medals/MedalsFile.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const MedalsReading first = ParseMedals(std::string_view(reinterpret_cast<const char*>(data), size));
    for (const auto& profile : first.book.levels)
        for (const LevelMedals& m : profile)
            for (Medal medal : m.medal)
                if (medal != Medal::None && medal != Medal::Silver && medal != Medal::Gold) __builtin_trap();
    const MedalsReading again = ParseMedals(FormatMedals(first.book));
    if (!(again.book == first.book) || again.badLines != 0 || again.badVersion) __builtin_trap();
    return 0;
}
