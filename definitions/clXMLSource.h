#pragma once
// The text a clXMLDocument parses: one NUL-terminated block, read from a plain file, copied
// from memory, or inflated from one zlib stream. Inflating starts with 1 MiB and doubles while
// the text does not fit, but never past 64 MiB: a larger text (a compressed bomb) is refused
// without ever being given the memory.

#include <cstddef>
#include <memory>

class clXMLSource {
public:
    static constexpr std::size_t kMaxInflatedSize = std::size_t{64} << 20;

    // Each replaces the text; false (and no text) on failure.
    bool ReadFile(const char *path);
    bool CopyText(const char *text, std::size_t size);
    bool InflateFile(const char *path);
    bool InflateBlock(const void *data, std::size_t size);
    void Release();

    // Writable: the parser cuts the text up in place. Text()[Size()] is NUL.
    char *Text() const { return m_text.get(); }
    std::size_t Size() const { return m_size; }

private:
    struct FreeText {
        void operator()(char *text) const;
    };
    using Block = std::unique_ptr<char, FreeText>;

    template <typename Read>
    bool Inflate(Read read);
    bool Reallocate(std::size_t size);

    Block m_text;
    std::size_t m_size = 0;
};
