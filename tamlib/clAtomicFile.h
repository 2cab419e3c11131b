#pragma once
// Whole-file writes that never leave half a file behind: the data goes to a temporary file in
// the target's folder, is flushed to the disk, and only then renamed over the target. A crash
// or a full disk leaves the previous file whole.

#include <cstddef>
#include <string>

namespace clAtomicFile {

// Writes size bytes to path; false (with the old file untouched) on any failure.
bool Write(const char *path, const void *data, std::size_t size);

inline bool Write(const char *path, const std::string &text)
{
    return Write(path, text.data(), text.size());
}

} // namespace clAtomicFile
