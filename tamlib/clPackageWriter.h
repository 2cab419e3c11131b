#pragma once
// Builds a package in memory, chunk by chunk in the order given, and writes it as a whole
// through a temporary file. The reader's counterpart for tools and tests; the program itself
// never writes packages.

#include <cstddef>
#include <cstdint>
#include <vector>

class clPackageWriter {
public:
    void AddChunk(std::uint32_t id, const void *data, std::size_t size);
    void AddChunk(std::uint32_t id, const std::vector<std::uint8_t> &data)
    {
        AddChunk(id, data.data(), data.size());
    }
    // The VERS chunk: two little-endian unsigned 16-bit numbers.
    void AddVersion(std::uint16_t major, std::uint16_t minor);

    // The whole file; empty when the package would not fit the 32-bit sizes of the format.
    std::vector<std::uint8_t> Bytes() const;
    bool Write(const char *path) const;

    // Appends one little-endian int32, for building chunk data.
    static void AppendNumber(std::vector<std::uint8_t> &data, std::int32_t value);

private:
    std::vector<std::uint8_t> m_body;
    bool m_tooLarge = false;
};
