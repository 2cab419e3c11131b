#pragma once
// A plain binary file read or written as whole blocks and 32-bit little-endian numbers.
//
// Reading goes straight to the operating system. Writing never touches the target until the
// file is closed: Create collects the bytes, Close hands them to clAtomicFile, which writes a
// temporary file beside the target and renames it over. A created file that is destroyed
// without Close (an exception on the way, a failed write) is abandoned and the old file stays
// whole, so callers must Close a file they mean to keep and check its answer.

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

class clChunk;
class clMemory;

class clFile {
public:
    clFile() = default;
    virtual ~clFile();
    clFile(const clFile &) = delete;
    clFile &operator=(const clFile &) = delete;

    // Opens an existing file (not a folder) for reading.
    virtual bool Open(const char *name);
    // Starts a new content for name, which replaces the file when Close succeeds. Fails when
    // name is a folder or its folder does not exist.
    virtual bool Create(const char *name);

    bool IsOpen() const { return m_handle != nullptr || m_writing; }
    bool IsWriting() const { return m_writing; }
    // Closes the handle; for a created file this is where the file is written, and the answer
    // says whether it was.
    bool Close();
    // Drops a created file's content without touching the target.
    void Abandon();

    // True only when exactly n bytes moved.
    bool Read(void *buffer, std::int32_t n);
    bool Write(const void *buffer, std::int32_t n);
    bool ReadNumber(std::int32_t &value);
    bool WriteNumber(std::int32_t value);

    // Moves relative to the current position; never before the start of the file (nor, while
    // writing, past the end of what was written).
    bool Seek(std::int32_t offset);
    bool SeekTo(std::int32_t position);
    // The current position, or -1.
    std::int32_t Position() const;
    // The size of the file, or -1 when it cannot be had or does not fit 32 bits.
    std::int32_t Size() const;

    // The whole file in a block of file size + 1 bytes whose last byte is zero, so that a text
    // file comes back terminated; nothing when the size or the read fails.
    std::unique_ptr<clMemory> ReadAll();
    // The rest of the chunk's data in a block of exactly that size; the chunk is then used up.
    // Nothing when the block cannot be had or the read fails.
    std::unique_ptr<clMemory> AllocChunk(clChunk &chunk);

private:
    std::FILE *m_handle = nullptr;
    bool m_writing = false;
    std::string m_target;
    std::vector<std::uint8_t> m_content;
    std::size_t m_cursor = 0;
};
