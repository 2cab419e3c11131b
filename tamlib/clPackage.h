#pragma once
// A read-only chunked container. The file is one header chunk with the id VLMD whose data, the
// body, is a flat list of chunks, each an id, a data size and that many bytes. Ids are
// four-character codes held as 32-bit little-endian numbers whose value is the code read first
// character most significant, so VLMD stands in the file as the bytes "DMLV".
//
// Nothing in the file is trusted: Open refuses a body that runs past the end of the file or a
// chunk that runs past the end of the body, and every later walk checks the same bounds again,
// so a lying size can never move a read outside the body.

#include "clFile.h"

#include <cstdint>

// The 32-bit id of a four-character code, first character most significant.
constexpr std::uint32_t clChunkId(const char (&code)[5])
{
    return std::uint32_t(std::uint8_t(code[0])) << 24 | std::uint32_t(std::uint8_t(code[1])) << 16 |
           std::uint32_t(std::uint8_t(code[2])) << 8 | std::uint32_t(std::uint8_t(code[3]));
}

inline constexpr std::uint32_t kChunkPackage = clChunkId("VLMD");
inline constexpr std::uint32_t kChunkVersion = clChunkId("VERS");

class clPackage : public clFile {
public:
    static constexpr std::int32_t kHeaderSize = 8;

    ~clPackage() override;

    // Opens the package, checks its header and the bounds of every chunk, reads the VERS chunk
    // when there is one and leaves the file at the start of the body.
    bool Open(const char *name) override;

    // From the current position, looks for the next chunk with this id and leaves the file at
    // its data. False at the end of the body or at a chunk header that cannot be read.
    bool FindNext(std::uint32_t id);
    // Back to the first chunk of the body.
    bool Rewind();
    // Past the data of the chunk found last.
    bool Skip();

    std::uint32_t ChunkId() const { return m_chunkId; }
    std::int32_t ChunkSize() const { return m_chunkSize; }
    std::int32_t BodyStart() const { return m_bodyStart; }
    std::int32_t BodyEnd() const { return m_bodyEnd; }
    bool HasVersion() const { return m_hasVersion; }
    std::uint16_t VersionMajor() const { return m_versionMajor; }
    std::uint16_t VersionMinor() const { return m_versionMinor; }

private:
    bool ReadChunkHeader(std::int32_t position);
    bool CheckBody();
    void ReadVersion();

    std::uint32_t m_chunkId = 0;
    std::int32_t m_chunkSize = 0;
    std::int32_t m_bodyStart = 0;
    std::int32_t m_bodyEnd = 0;
    bool m_hasVersion = false;
    std::uint16_t m_versionMajor = 0;
    std::uint16_t m_versionMinor = 0;
};
