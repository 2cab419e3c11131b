#include "clXMLSource.h"

#include <zlib.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

namespace {

constexpr std::size_t kFirstInflatedSize = std::size_t{1} << 20;
constexpr std::size_t kReadChunk = std::size_t{64} << 10;

struct FileCloser {
    void operator()(std::FILE *file) const { std::fclose(file); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

} // namespace

void clXMLSource::FreeText::operator()(char *text) const
{
    std::free(text);
}

bool clXMLSource::ReadFile(const char *path)
{
    Release();
    FileHandle file(path != nullptr ? std::fopen(path, "rb") : nullptr);
    if (!file)
        return false;
    std::size_t capacity = kReadChunk;
    m_text.reset(static_cast<char *>(std::malloc(capacity + 1)));
    if (!m_text)
        return false;
    for (;;) {
        m_size += std::fread(m_text.get() + m_size, 1, capacity - m_size, file.get());
        if (std::ferror(file.get())) { // also what reading a folder gives
            Release();
            return false;
        }
        if (m_size < capacity)
            break;
        capacity *= 2;
        if (!Reallocate(capacity + 1)) {
            Release();
            return false;
        }
    }
    m_text.get()[m_size] = '\0';
    return true;
}

bool clXMLSource::CopyText(const char *text, std::size_t size)
{
    Release();
    if (size > 0 && text == nullptr)
        return false;
    m_text.reset(static_cast<char *>(std::malloc(size + 1)));
    if (!m_text)
        return false;
    if (size > 0)
        std::memcpy(m_text.get(), text, size);
    m_text.get()[size] = '\0';
    m_size = size;
    return true;
}

bool clXMLSource::InflateFile(const char *path)
{
    Release();
    FileHandle file(path != nullptr ? std::fopen(path, "rb") : nullptr);
    if (!file)
        return false;
    std::unique_ptr<unsigned char[]> buffer(new (std::nothrow) unsigned char[kReadChunk]);
    if (!buffer)
        return false;
    return Inflate([&](const unsigned char *&data, std::size_t &length) {
        length = std::fread(buffer.get(), 1, kReadChunk, file.get());
        data = buffer.get();
        return !std::ferror(file.get());
    });
}

bool clXMLSource::InflateBlock(const void *data, std::size_t size)
{
    Release();
    const unsigned char *next = static_cast<const unsigned char *>(data);
    std::size_t left = data != nullptr ? size : 0;
    return Inflate([&](const unsigned char *&piece, std::size_t &length) {
        length = std::min<std::size_t>(left, UINT_MAX);
        piece = next;
        next += length;
        left -= length;
        return true;
    });
}

void clXMLSource::Release()
{
    m_text.reset();
    m_size = 0;
}

// Inflates one zlib stream (header and Adler-32 check); trailing bytes after its end are
// ignored. read(data, length) hands over the next piece of compressed input (length 0 at its
// end) and answers false on a read error.
template <typename Read>
bool clXMLSource::Inflate(Read read)
{
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK)
        return false;
    struct StreamEnd {
        z_stream &stream;
        ~StreamEnd() { inflateEnd(&stream); }
    } streamEnd{stream};

    // One byte beyond the capacity is always handed to the inflater: it takes the terminator
    // when the text fits, and tells a text of exactly the capacity from a longer one.
    std::size_t capacity = kFirstInflatedSize;
    m_text.reset(static_cast<char *>(std::malloc(capacity + 1)));
    if (!m_text)
        return false;
    stream.next_out = reinterpret_cast<Bytef *>(m_text.get());
    stream.avail_out = static_cast<uInt>(capacity + 1);
    auto grow = [&]() {
        const std::size_t produced = capacity + 1 - stream.avail_out;
        if (capacity >= kMaxInflatedSize || !Reallocate(2 * capacity + 1))
            return false;
        capacity *= 2;
        stream.next_out = reinterpret_cast<Bytef *>(m_text.get() + produced);
        stream.avail_out = static_cast<uInt>(capacity + 1 - produced);
        return true;
    };
    auto fail = [this]() {
        Release();
        return false;
    };

    for (;;) {
        if (stream.avail_in == 0) {
            const unsigned char *data = nullptr;
            std::size_t length = 0;
            if (!read(data, length) || length == 0)
                return fail(); // a read error, or the stream is cut short
            stream.next_in = const_cast<Bytef *>(data);
            stream.avail_in = static_cast<uInt>(length);
        }
        const int result = inflate(&stream, Z_NO_FLUSH);
        if (result == Z_STREAM_END)
            break;
        if (result != Z_OK && result != Z_BUF_ERROR)
            return fail();
        if (stream.avail_out == 0 && !grow())
            return fail();
    }
    if (stream.avail_out == 0 && !grow())
        return fail();
    m_size = capacity + 1 - stream.avail_out;
    m_text.get()[m_size] = '\0';
    Reallocate(m_size + 1); // gives back the unused end; keeping it would be harmless
    return true;
}

// On failure the block stays as it was.
bool clXMLSource::Reallocate(std::size_t size)
{
    char *grown = static_cast<char *>(std::realloc(m_text.get(), size));
    if (grown == nullptr)
        return false;
    m_text.release();
    m_text.reset(grown);
    return true;
}
