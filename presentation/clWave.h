#pragma once
// A WAV sound held whole in memory: the file's bytes, its sample format and where its samples
// lie. Only uncompressed sounds are taken (integer PCM of 8, 16 or 32 bits, or 32-bit
// floating point), which is what a sound card plays without decoding; anything else is
// refused, and the slot that wanted it stays silent.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

class clMemory;

struct clWaveFormat {
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    bool isFloat = false;

    int BytesPerFrame() const { return channels * (bitsPerSample / 8); }
    bool operator==(const clWaveFormat &) const = default;
};

class clWave {
public:
    // Files above this size are refused rather than read: a sound slot holds a short effect,
    // and a slot pointed at a huge file must not take the memory of the whole run.
    static constexpr std::int32_t kMaxFileSize = 32 * 1024 * 1024;

    clWave();
    ~clWave();
    clWave(clWave &&) noexcept;
    clWave &operator=(clWave &&) noexcept;
    clWave(const clWave &) = delete;
    clWave &operator=(const clWave &) = delete;

    // Reads the whole file and checks it; false (and the wave left empty) when the file cannot
    // be read or is not a sound this class takes.
    bool Load(const std::string &path);
    // Takes a file image of length bytes (the block may be longer); false when it is not a
    // sound this class takes.
    bool Parse(std::unique_ptr<clMemory> bytes, std::size_t length);
    void Clear();

    bool IsEmpty() const { return m_bytes == nullptr; }
    const clWaveFormat &Format() const { return m_format; }
    const std::uint8_t *Samples() const;
    std::size_t SampleBytes() const { return m_sampleBytes; }
    // The playing time in milliseconds, rounded up.
    std::int64_t DurationMs() const;

private:
    std::unique_ptr<clMemory> m_bytes;
    clWaveFormat m_format;
    std::size_t m_sampleOffset = 0;
    std::size_t m_sampleBytes = 0;
};
