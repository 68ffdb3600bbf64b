#pragma once
// Reading a whole file that comes from outside the program. Only a regular file of a sane size is read:
// a directory, FIFO or device (or a link to one) in its place is refused without blocking, so a stray
// folder or pipe where a data file belongs cannot hang or abort the game.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

enum class FileError {
    None,
    Missing,    // nothing there: callers fall back to their defaults silently
    NotRegular, // a directory, FIFO, socket or device
    TooLarge,   // bigger than the caller's limit
    Unreadable, // there, but the system refused to open or read it
};

// Short English description of the error, for logs that want the cause.
const char* FileErrorText(FileError error);

// Reads the whole file into out (emptied first). maxBytes bounds both the size on disk and what is read.
bool ReadRegularFile(const std::string& path, std::size_t maxBytes, std::string& out, FileError& error);
bool ReadRegularFile(const std::string& path, std::size_t maxBytes, std::vector<std::uint8_t>& out,
                     FileError& error);

// Refused files (every error but Missing) are reported here, so the program can log them once, in its own
// words, whichever reader met them. Without a reporter nothing is said.
using FileRefusalReporter = void (*)(const std::string& path, FileError error);
void SetFileRefusalReporter(FileRefusalReporter reporter);

} // namespace platform
