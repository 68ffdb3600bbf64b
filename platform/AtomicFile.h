#pragma once
#include <cstddef>
#include <string>

namespace platform {

// Writes the whole file under a temporary name beside it, flushes it to disk and renames it over the
// old one, so a crash at any point leaves either the old or the new content, never a torn file.
bool WriteFileAtomically(const std::string& path, const void* data, std::size_t size);

} // namespace platform
