#include "clPackageWriter.h"

#include "clAtomicFile.h"
#include "clPackage.h"

#include <limits>

namespace {

constexpr std::size_t kMaxBody = std::numeric_limits<std::int32_t>::max() - clPackage::kHeaderSize;

} // namespace

void clPackageWriter::AddChunk(std::uint32_t id, const void *data, std::size_t size)
{
    if (m_tooLarge || size > kMaxBody - m_body.size() || m_body.size() + size + 8 > kMaxBody ||
        (data == nullptr && size != 0)) {
        m_tooLarge = true;
        return;
    }
    AppendNumber(m_body, static_cast<std::int32_t>(id));
    AppendNumber(m_body, static_cast<std::int32_t>(size));
    const auto *bytes = static_cast<const std::uint8_t *>(data);
    m_body.insert(m_body.end(), bytes, bytes + size);
}

void clPackageWriter::AddVersion(std::uint16_t major, std::uint16_t minor)
{
    const std::uint8_t data[4] = {std::uint8_t(major), std::uint8_t(major >> 8), std::uint8_t(minor),
                                  std::uint8_t(minor >> 8)};
    AddChunk(kChunkVersion, data, sizeof data);
}

std::vector<std::uint8_t> clPackageWriter::Bytes() const
{
    std::vector<std::uint8_t> bytes;
    if (m_tooLarge)
        return bytes;
    bytes.reserve(clPackage::kHeaderSize + m_body.size());
    AppendNumber(bytes, static_cast<std::int32_t>(kChunkPackage));
    AppendNumber(bytes, static_cast<std::int32_t>(m_body.size()));
    bytes.insert(bytes.end(), m_body.begin(), m_body.end());
    return bytes;
}

bool clPackageWriter::Write(const char *path) const
{
    const std::vector<std::uint8_t> bytes = Bytes();
    return !bytes.empty() && clAtomicFile::Write(path, bytes.data(), bytes.size());
}

void clPackageWriter::AppendNumber(std::vector<std::uint8_t> &data, std::int32_t value)
{
    const auto bits = static_cast<std::uint32_t>(value);
    data.push_back(std::uint8_t(bits));
    data.push_back(std::uint8_t(bits >> 8));
    data.push_back(std::uint8_t(bits >> 16));
    data.push_back(std::uint8_t(bits >> 24));
}
