// Replays inputs through the DDS fuzz target without libFuzzer: the files and folders named on the
// command line, or (with no arguments) built-in seeds of every format plus deterministic mutations of
// them: bit flips, truncations, and header fields set to extreme values.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

// Writes the low byte first, so 0x00FF0000 is stored as 00 00 FF 00. There is no bounds check: at
// + 4 must not exceed the size of out.
void Put32(std::vector<uint8_t>& out, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out[at + static_cast<size_t>(i)] = static_cast<uint8_t>(v >> (8 * i));
}

// Lays out a 128-byte header followed by payload bytes of 0x5A. The payload size is not derived
// from the other arguments, so the caller has to work it out: 3 by 5 pixels at 24 bits need 45
// bytes, and 5 by 7 in DXT3 needs four blocks of 16, which is 64.
std::vector<uint8_t> Seed(uint32_t w, uint32_t h, uint32_t flags, const char* fourcc, uint32_t bits,
                          uint32_t payload) {
    std::vector<uint8_t> out(128 + payload, 0x5A);
    for (size_t i = 4; i < 128; ++i)
        out[i] = 0;
    out[0] = 'D', out[1] = 'D', out[2] = 'S', out[3] = ' ';
    Put32(out, 4, 124);
    Put32(out, 12, h);
    Put32(out, 16, w);
    Put32(out, 76, 32);
    Put32(out, 80, flags);
    // A null fourcc leaves the field zero; otherwise exactly four characters are read and packed
    // so that they stand in the file in reading order.
    if (fourcc)
        Put32(out, 84,
              static_cast<uint32_t>(fourcc[0]) | (static_cast<uint32_t>(fourcc[1]) << 8) |
                  (static_cast<uint32_t>(fourcc[2]) << 16) | (static_cast<uint32_t>(fourcc[3]) << 24));
    Put32(out, 88, bits);
    Put32(out, 92, 0x00FF0000);
    Put32(out, 96, 0x0000FF00);
    Put32(out, 100, 0x000000FF);
    Put32(out, 104, 0xFF000000);
    return out;
}

// The fixed start makes every run produce the same mutations, so a failure can be repeated. It
// must not be zero, since these shifts and XORs would then yield zero forever. All seeds draw from
// this one state, so adding or reordering seeds changes the mutations that follow.
uint64_t g_state = 0x9E3779B97F4A7C15ull;
uint32_t Next() {
    g_state ^= g_state << 13;
    g_state ^= g_state >> 7;
    g_state ^= g_state << 17;
    return static_cast<uint32_t>(g_state);
}

void Run(const std::vector<uint8_t>& bytes) {
    LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
}

} // namespace

int main(int argc, char** argv) {
    size_t runs = 0;
    if (argc > 1) {
        for (int i = 1; i < argc; ++i) {
            std::vector<std::filesystem::path> files;
            if (std::filesystem::is_directory(argv[i])) {
                // Only files directly in the folder are taken; subfolders are not entered.
                for (const auto& e : std::filesystem::directory_iterator(argv[i]))
                    if (e.is_regular_file()) files.push_back(e.path());
            } else {
                files.emplace_back(argv[i]);
            }
            for (const auto& f : files) {
                std::ifstream in(f, std::ios::binary);
                Run(std::vector<uint8_t>(std::istreambuf_iterator<char>(in),
                                         std::istreambuf_iterator<char>()));
                ++runs;
            }
        }
        std::printf("replayed %zu inputs\n", runs);
        return 0;
    }
    const std::vector<std::vector<uint8_t>> seeds = {
        Seed(4, 4, 0x41, nullptr, 32, 64),  Seed(3, 5, 0x40, nullptr, 24, 45),
        Seed(2, 2, 0x40, nullptr, 16, 8),   Seed(8, 8, 0x4, "DXT1", 0, 32),
        Seed(5, 7, 0x4, "DXT3", 0, 64),     Seed(8, 4, 0x4, "DXT5", 0, 32),
        Seed(1, 1, 0x20000, nullptr, 8, 1), Seed(4, 4, 0x4, "DX10", 0, 64),
    };
    static constexpr uint32_t kExtremes[] = {0, 1, 3, 4, 0x7FFFFFFF, 0xFFFFFFFF, 16384, 16385, 65536};
    for (const auto& seed : seeds) {
        Run(seed);
        ++runs;
        // Cuts at 0, 7, 14 and so on cover the empty input and stops inside the header as well as
        // the payload.
        for (size_t cut = 0; cut <= seed.size(); cut += 7) {
            Run(std::vector<uint8_t>(seed.begin(), seed.begin() + static_cast<std::ptrdiff_t>(cut)));
            ++runs;
        }
        for (int i = 0; i < 3000; ++i) {
            std::vector<uint8_t> m = seed;
            const int edits = 1 + static_cast<int>(Next() % 4);
            for (int e = 0; e < edits; ++e) {
                if (Next() % 3 == 0) {
                    // The offset runs from 4 to 108, so the four bytes written end at 111 at the
                    // latest, inside the header that every seed has.
                    const size_t field = 4 + 4 * (Next() % 27); // a header field
                    Put32(m, field, kExtremes[Next() % std::size(kExtremes)]);
                } else {
                    m[Next() % m.size()] ^= static_cast<uint8_t>(1u << (Next() % 8));
                }
            }
            // Shortening comes after the edits because Put32 and the bit flips rely on the full
            // length. About one mutation in four is resized, to anything from nothing to its whole
            // size.
            if (Next() % 4 == 0) m.resize(Next() % (m.size() + 1));
            Run(m);
            ++runs;
        }
    }
    std::printf("ran %zu inputs\n", runs);
    return 0;
}
