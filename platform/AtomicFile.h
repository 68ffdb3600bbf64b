#pragma once
#include <cstddef>
#include <string>

namespace platform {

// Writes the whole file under a temporary name beside it, flushes it to disk and renames it over the
// old one, so a crash at any point leaves either the old or the new content, never a torn file.
bool WriteFileAtomically(const std::string& path, const void* data, std::size_t size);

// The same for a file the user may have set up by hand: a symbolic link stays a link and the file it
// leads to is replaced (in that file's own folder, so the rename stays atomic), and a file that is
// there keeps its permission bits. On failure errno says why.
bool WriteFileThroughLinks(const std::string& path, const void* data, std::size_t size);

} // namespace platform
