// Runs the WAV fuzz target without libFuzzer: over generated damaged files (every truncation of a few
// well-formed seeds, header bytes and chunk sizes set to edge values) and over any files or folders
// named on the command line, such as a corpus or crash files of a real fuzzing run.
// "--write-seeds DIR" stores the seeds as starting corpus for the real fuzzer.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

using Bytes = std::vector<std::uint8_t>;

void Put(Bytes& b, std::uint32_t v, int width) {
    for (int i = 0; i < width; ++i)
        b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

void Tag(Bytes& b, const char* tag) {
    b.insert(b.end(), tag, tag + 4);
}

Bytes Seed(int channels, int bits, std::uint32_t fmtSize, bool fact, std::uint32_t dataSize, bool list) {
    Bytes b;
    Tag(b, "RIFF");
    Put(b, 0, 4);
    Tag(b, "WAVE");
    Tag(b, "fmt ");
    Put(b, fmtSize, 4);
    Put(b, 1, 2);
    Put(b, static_cast<std::uint32_t>(channels), 2);
    Put(b, 22050, 4);
    Put(b, 44100, 4);
    Put(b, 2, 2);
    Put(b, static_cast<std::uint32_t>(bits), 2);
    b.resize(b.size() + fmtSize - 16, 0);
    if (fact) {
        Tag(b, "fact");
        Put(b, 4, 4);
        Put(b, 100, 4);
    }
    Tag(b, "data");
    Put(b, dataSize, 4);
    for (std::uint32_t i = 0; i < dataSize; ++i)
        b.push_back(static_cast<std::uint8_t>(i * 37));
    if (list) {
        Tag(b, "LIST");
        Put(b, 6, 4);
        b.insert(b.end(), {'I', 'N', 'F', 'O', 'a', 'b'});
    }
    return b;
}

std::vector<Bytes> Seeds() {
    return {Seed(1, 16, 16, false, 64, false), Seed(1, 16, 18, true, 64, false),
            Seed(2, 8, 16, false, 31, true), Seed(1, 8, 40, true, 20, true),
            Seed(2, 16, 16, false, 0, false)};
}

std::size_t runs = 0;

void Run(const Bytes& b) {
    LLVMFuzzerTestOneInput(b.data(), b.size());
    ++runs;
}

void Generated() {
    const std::uint32_t edges[] = {0,          1,          7,          15,         16,     17,
                                   0x7FFFFFFF, 0x80000000, 0xFFFFFFFF, 0xFFFFFFF8, 1000000};
    for (const Bytes& seed : Seeds()) {
        for (std::size_t n = 0; n <= seed.size(); ++n)
            Run(Bytes(seed.begin(), seed.begin() + static_cast<long>(n)));
        for (std::size_t at = 0; at < seed.size() && at < 64; ++at)
            for (std::uint8_t v : {0x00, 0x01, 0x7F, 0x80, 0xFF}) {
                Bytes b = seed;
                b[at] = v;
                Run(b);
            }
        // Every 4-byte field that could be a size, set to each edge value.
        for (std::size_t at = 0; at + 4 <= seed.size() && at < 96; ++at)
            for (std::uint32_t v : edges) {
                Bytes b = seed;
                for (int i = 0; i < 4; ++i)
                    b[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v >> (8 * i));
                Run(b);
            }
    }
}

void RunFile(const std::filesystem::path& path) {
    std::ifstream f(path, std::ios::binary);
    Run(Bytes(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()));
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--write-seeds") == 0) {
        std::filesystem::create_directories(argv[2]);
        int n = 0;
        for (const Bytes& seed : Seeds()) {
            std::ofstream f(std::filesystem::path(argv[2]) / ("seed" + std::to_string(++n) + ".wav"),
                            std::ios::binary);
            f.write(reinterpret_cast<const char*>(seed.data()), static_cast<std::streamsize>(seed.size()));
        }
        return 0;
    }
    Generated();
    for (int i = 1; i < argc; ++i) {
        const std::filesystem::path arg = argv[i];
        if (std::filesystem::is_directory(arg)) {
            for (const auto& entry : std::filesystem::directory_iterator(arg))
                if (entry.is_regular_file()) RunFile(entry.path());
        } else {
            RunFile(arg);
        }
    }
    std::printf("wav_fuzz_replay: %zu inputs, no crash\n", runs);
    return 0;
}
