#pragma once
// For readers that take a path: the fuzz input written to a file of a private scratch folder.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace fuzzing {

// Made on first use, removed when the process ends.
struct Scratch {
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("blotvale-fuzz-" + std::to_string(::getpid()));
    Scratch() { std::filesystem::create_directories(dir); }
    ~Scratch() {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
};

inline const std::filesystem::path& ScratchDir() {
    static const Scratch scratch;
    return scratch.dir;
}

// Writes the bytes to relative (folders made as needed) below the scratch folder; returns the full path.
inline std::string WriteInput(const std::string& relative, const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path path = ScratchDir() / relative;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return path.string();
}

} // namespace fuzzing
