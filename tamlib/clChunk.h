#pragma once
// A cursor on one chunk of an open package. It does not own the package; it knows which chunk
// it stands on and how many of its bytes are still unread, and no read goes past that.

#include <cstdint>

class clPackage;

class clChunk {
public:
    explicit clChunk(clPackage *package = nullptr) : m_package(package) {}

    // How many chunks of this id the body holds.
    std::int32_t CountChunks(std::uint32_t id);
    // Finds the index-th (from 0) chunk of this id and stands at the start of its data.
    bool LocateChunk(std::uint32_t id, std::int32_t index);

    // One little-endian int32 of the chunk's data; false when fewer than 4 bytes are left.
    bool ReadNumber(std::int32_t &value);
    // Exactly n bytes of the chunk's data; false when fewer are left or the read fails.
    bool Read(void *buffer, std::int32_t n);
    bool Skip(std::int32_t n);

    std::uint32_t Id() const { return m_id; }
    std::int32_t Remaining() const { return m_remaining; }
    clPackage *Package() const { return m_package; }
    void SetPackage(clPackage *package);

private:
    std::uint32_t m_id = 0;
    std::int32_t m_remaining = 0;
    clPackage *m_package = nullptr;
};
