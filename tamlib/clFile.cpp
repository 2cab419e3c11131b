#include "clFile.h"

#include "clAtomicFile.h"
#include "clChunk.h"
#include "clMemory.h"
#include "clPackage.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <limits>
#include <new>
#include <system_error>

namespace {

constexpr std::int64_t kMaxSize = std::numeric_limits<std::int32_t>::max();

std::int64_t Tell(std::FILE *file)
{
#if defined(_WIN32)
    return _ftelli64(file);
#else
    return ftello(file);
#endif
}

bool SeekFile(std::FILE *file, std::int64_t offset, int origin)
{
#if defined(_WIN32)
    return _fseeki64(file, offset, origin) == 0;
#else
    return fseeko(file, static_cast<off_t>(offset), origin) == 0;
#endif
}

bool IsFolder(const std::filesystem::path &path)
{
    std::error_code error;
    return std::filesystem::is_directory(path, error);
}

bool HasFolder(const std::filesystem::path &path)
{
    const std::filesystem::path parent = path.parent_path();
    return parent.empty() || IsFolder(parent);
}

} // namespace

clFile::~clFile()
{
    if (m_writing)
        Abandon();
    else
        Close();
}

bool clFile::Open(const char *name)
{
    Close();
    if (name == nullptr || *name == '\0' || IsFolder(name))
        return false;
    m_handle = std::fopen(name, "rb");
    return m_handle != nullptr;
}

bool clFile::Create(const char *name)
{
    if (m_writing)
        Abandon();
    Close();
    if (name == nullptr || *name == '\0' || IsFolder(name) || !HasFolder(name))
        return false;
    m_writing = true;
    m_target = name;
    return true;
}

bool clFile::Close()
{
    bool ok = true;
    if (m_handle != nullptr) {
        ok = std::fclose(m_handle) == 0;
        m_handle = nullptr;
    }
    if (m_writing) {
        ok = clAtomicFile::Write(m_target.c_str(), m_content.data(), m_content.size());
        Abandon();
    }
    return ok;
}

void clFile::Abandon()
{
    m_writing = false;
    m_target.clear();
    m_content.clear();
    m_content.shrink_to_fit();
    m_cursor = 0;
}

bool clFile::Read(void *buffer, std::int32_t n)
{
    if (m_handle == nullptr || n < 0 || (buffer == nullptr && n > 0))
        return false;
    if (n == 0)
        return true;
    return std::fread(buffer, 1, static_cast<std::size_t>(n), m_handle) == static_cast<std::size_t>(n);
}

bool clFile::Write(const void *buffer, std::int32_t n)
{
    if (!m_writing || n < 0 || (buffer == nullptr && n > 0))
        return false;
    if (static_cast<std::int64_t>(m_cursor) + n > kMaxSize)
        return false;
    const auto *bytes = static_cast<const std::uint8_t *>(buffer);
    const std::size_t end = m_cursor + static_cast<std::size_t>(n);
    try {
        if (end > m_content.size())
            m_content.resize(end);
    } catch (const std::bad_alloc &) {
        return false;
    }
    std::copy(bytes, bytes + n, m_content.begin() + static_cast<std::ptrdiff_t>(m_cursor));
    m_cursor = end;
    return true;
}

bool clFile::ReadNumber(std::int32_t &value)
{
    std::uint8_t bytes[4];
    if (!Read(bytes, 4))
        return false;
    const std::uint32_t bits = std::uint32_t(bytes[0]) | std::uint32_t(bytes[1]) << 8 |
                               std::uint32_t(bytes[2]) << 16 | std::uint32_t(bytes[3]) << 24;
    value = static_cast<std::int32_t>(bits);
    return true;
}

bool clFile::WriteNumber(std::int32_t value)
{
    const auto bits = static_cast<std::uint32_t>(value);
    const std::uint8_t bytes[4] = {std::uint8_t(bits), std::uint8_t(bits >> 8), std::uint8_t(bits >> 16),
                                   std::uint8_t(bits >> 24)};
    return Write(bytes, 4);
}

bool clFile::Seek(std::int32_t offset)
{
    const std::int32_t position = Position();
    if (position < 0)
        return false;
    const std::int64_t target = std::int64_t(position) + offset;
    if (target < 0 || target > kMaxSize)
        return false;
    return SeekTo(static_cast<std::int32_t>(target));
}

bool clFile::SeekTo(std::int32_t position)
{
    if (position < 0)
        return false;
    if (m_writing) {
        if (static_cast<std::size_t>(position) > m_content.size())
            return false;
        m_cursor = static_cast<std::size_t>(position);
        return true;
    }
    return m_handle != nullptr && SeekFile(m_handle, position, SEEK_SET);
}

std::int32_t clFile::Position() const
{
    if (m_writing)
        return static_cast<std::int32_t>(m_cursor);
    if (m_handle == nullptr)
        return -1;
    const std::int64_t position = Tell(m_handle);
    return position < 0 || position > kMaxSize ? -1 : static_cast<std::int32_t>(position);
}

std::int32_t clFile::Size() const
{
    if (m_writing)
        return static_cast<std::int32_t>(m_content.size());
    if (m_handle == nullptr)
        return -1;
    const std::int64_t position = Tell(m_handle);
    if (position < 0 || !SeekFile(m_handle, 0, SEEK_END))
        return -1;
    const std::int64_t size = Tell(m_handle);
    if (!SeekFile(m_handle, position, SEEK_SET))
        return -1;
    return size < 0 || size > kMaxSize ? -1 : static_cast<std::int32_t>(size);
}

std::unique_ptr<clMemory> clFile::ReadAll()
{
    const std::int32_t size = Size();
    if (size < 0 || size == std::numeric_limits<std::int32_t>::max() || !SeekTo(0))
        return nullptr;
    auto block = std::make_unique<clMemory>();
    if (block->Allocate(size + 1) == nullptr || !Read(block->Data(), size))
        return nullptr;
    return block;
}

std::unique_ptr<clMemory> clFile::AllocChunk(clChunk &chunk)
{
    if (chunk.Package() != this)
        return nullptr;
    auto block = std::make_unique<clMemory>();
    if (block->Allocate(chunk.Remaining()) == nullptr || !chunk.Read(block->Data(), chunk.Remaining()))
        return nullptr;
    return block;
}
