/*
 * Reads a WAV file into memory and checks it by walking its RIFF chunks. The "fmt " chunk gives
 * the sample format, and the first "data" chunk after it gives the samples. The loaded block is
 * kept whole, and Samples points into it at the recorded offset, so nothing is copied. Any refusal
 * leaves the wave empty.
 */
#include "clWave.h"

#include "clFile.h"
#include "clMemory.h"

#include <utility>

namespace {

constexpr int kFormatPcm = 1;
constexpr int kFormatFloat = 3;
constexpr int kFormatExtensible = 0xFFFE;

std::uint32_t Read32(const std::uint8_t *p)
{
    // The bytes are read little-endian; for example, 44 AC 00 00 reads as 44100.
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}
std::uint16_t Read16(const std::uint8_t *p) { return std::uint16_t(p[0] | p[1] << 8); }

bool IsTag(const std::uint8_t *p, const char *tag)
{
    return p[0] == tag[0] && p[1] == tag[1] && p[2] == tag[2] && p[3] == tag[3];
}

// The "fmt " chunk: the format code (or, for the extensible form, the first two bytes of its
// sub-format identifier), channels, rate and sample size.
bool ReadFormat(const std::uint8_t *p, std::size_t size, clWaveFormat &format)
{
    if (size < 16)
        return false;
    int code = Read16(p);
    if (code == kFormatExtensible) {
        // The extensible form needs 26 bytes to reach the sub-format code at offset 24.
        if (size < 26)
            return false;
        code = Read16(p + 24);
    }
    format.channels = Read16(p + 2);
    format.sampleRate = static_cast<int>(Read32(p + 4));
    format.bitsPerSample = Read16(p + 14);
    format.isFloat = code == kFormatFloat;
    if (code != kFormatPcm && code != kFormatFloat)
        return false;
    // Channels must be 1 to 8 and the rate 1000 to 384000 Hz; anything else is refused.
    if (format.channels < 1 || format.channels > 8 || format.sampleRate < 1000 || format.sampleRate > 384000)
        return false;
    if (format.isFloat)
        return format.bitsPerSample == 32;
    return format.bitsPerSample == 8 || format.bitsPerSample == 16 || format.bitsPerSample == 32;
}

} // namespace

clWave::clWave() = default;
clWave::~clWave() = default;
// These are defined here, where clMemory is a complete type, because unique_ptr needs the full
// type to delete it.
clWave::clWave(clWave &&) noexcept = default;
clWave &clWave::operator=(clWave &&) noexcept = default;

bool clWave::Load(const std::string &path)
{
    Clear();
    clFile file;
    if (!file.Open(path.c_str()))
        return false;
    const std::int32_t size = file.Size();
    // The size is checked before reading, so an oversized file is never loaded.
    if (size <= 0 || size > kMaxFileSize)
        return false;
    std::unique_ptr<clMemory> bytes = file.ReadAll();
    if (!bytes)
        return false;
    return Parse(std::move(bytes), static_cast<std::size_t>(size));
}

bool clWave::Parse(std::unique_ptr<clMemory> bytes, std::size_t length)
{
    Clear();
    // At least 12 bytes are needed for the RIFF header, and the given length must fit inside the
    // block.
    if (!bytes || length > static_cast<std::size_t>(bytes->Size()) || length < 12)
        return false;
    const std::uint8_t *data = bytes->Data();
    if (!IsTag(data, "RIFF") || !IsTag(data + 8, "WAVE"))
        return false;

    clWaveFormat format;
    bool hasFormat = false;
    std::size_t at = 12;
    while (at + 8 <= length) {
        const std::uint8_t *chunk = data + at;
        const std::size_t chunkSize = Read32(chunk + 4);
        const std::size_t body = at + 8;
        // body never exceeds length here, because the loop condition guarantees 8 header bytes.
        const std::size_t available = length - body;
        if (IsTag(chunk, "fmt ")) {
            if (chunkSize > available || !ReadFormat(chunk + 8, chunkSize, format))
                return false;
            hasFormat = true;
        } else if (IsTag(chunk, "data")) {
            // A sound cut short keeps what arrived; writers that did not know the final size
            // also leave a size past the end.
            std::size_t sampleBytes = chunkSize < available ? chunkSize : available;
            // A "data" chunk that comes before any "fmt " chunk makes the file refused.
            if (!hasFormat)
                return false;
            // Only whole frames are kept; for example, 16-bit stereo has 4-byte frames, so 1003
            // bytes become 1000. The frame size cannot be 0, because ReadFormat accepted at least
            // one channel of at least 8 bits.
            sampleBytes -= sampleBytes % static_cast<std::size_t>(format.BytesPerFrame());
            if (sampleBytes == 0)
                return false;
            m_format = format;
            m_sampleOffset = body;
            m_sampleBytes = sampleBytes;
            m_bytes = std::move(bytes);
            return true;
        }
        if (chunkSize > available)
            return false;
        // Chunks with an odd size are followed by one pad byte, which is skipped.
        at = body + chunkSize + (chunkSize & 1);
    }
    // A file without a "data" chunk is refused.
    return false;
}

void clWave::Clear()
{
    m_bytes.reset();
    m_format = {};
    m_sampleOffset = 0;
    m_sampleBytes = 0;
}

const std::uint8_t *clWave::Samples() const { return m_bytes ? m_bytes->Data() + m_sampleOffset : nullptr; }

std::int64_t clWave::DurationMs() const
{
    if (IsEmpty())
        return 0;
    const std::int64_t frames = static_cast<std::int64_t>(m_sampleBytes) / m_format.BytesPerFrame();
    // Rounds up; for example, 4 frames at 8000 Hz give (4000 + 7999) / 8000 = 1 ms.
    return (frames * 1000 + m_format.sampleRate - 1) / m_format.sampleRate;
}
