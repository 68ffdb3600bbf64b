#pragma once
#include <cstddef>
#include <string>

namespace platform {

// Writes the whole file under a temporary name of its own beside it (`name.tmp-XXXXXX`, so two writers
// never share one), flushes it to disk and renames it over the old one: a crash at any point leaves
// either the old or the new content, never a torn file. On failure errno says why.
bool WriteFileAtomically(const std::string& path, const void* data, std::size_t size);

// The same for a file the user may have set up by hand: a symbolic link stays a link and the file it
// leads to is replaced (in that file's own folder, so the rename stays atomic), and a file that is
// there keeps its permission bits. On failure errno says why.
bool WriteFileThroughLinks(const std::string& path, const void* data, std::size_t size);

// Removes what a writer killed mid-save left of `path`: the temporary names above (and the older fixed
// `name.tmp`), nothing else. Only safe while no other program writes that file. Returns how many.
int RemoveStaleTemporaries(const std::string& path);

// True for a name WriteFileAtomically uses as a temporary for the file named `name`.
bool IsTemporaryNameOf(const std::string& candidate, const std::string& name);

} // namespace platform
