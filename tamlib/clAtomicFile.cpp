#include "clAtomicFile.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>
#if defined(_WIN32)
#include <io.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace clAtomicFile {

namespace {

// The temporary file sits beside the target so that the rename stays within one file system.
std::filesystem::path TemporaryNameFor(const std::filesystem::path &target)
{
    std::filesystem::path temp = target;
    temp += ".tmp~";
    return temp;
}

bool FlushToDisk([[maybe_unused]] const std::filesystem::path &path)
{
#if defined(_WIN32)
    return true;
#else
    int fd = ::open(path.c_str(), O_RDONLY);
    if (fd < 0)
        return false;
    bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
#endif
}

} // namespace

bool Write(const char *path, const void *data, std::size_t size)
{
    if (path == nullptr || *path == '\0' || (data == nullptr && size != 0))
        return false;
    const std::filesystem::path target(path);
    const std::filesystem::path temp = TemporaryNameFor(target);
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out)
            return false;
        out.write(static_cast<const char *>(data), static_cast<std::streamsize>(size));
        out.flush();
        if (!out) {
            out.close();
            std::error_code ignored;
            std::filesystem::remove(temp, ignored);
            return false;
        }
    }
    std::error_code error;
    if (!FlushToDisk(temp)) {
        std::filesystem::remove(temp, error);
        return false;
    }
    std::filesystem::rename(temp, target, error);
    if (error) {
        std::error_code ignored;
        std::filesystem::remove(temp, ignored);
        return false;
    }
    return true;
}

} // namespace clAtomicFile
