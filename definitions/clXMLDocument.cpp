#include "clXMLDocument.h"

#include "clAtomicFile.h"
#include "clXMLParser.h"
#include "clXMLWriter.h"

#include <zlib.h>

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

namespace {

constexpr std::size_t kFirstInflateSize = std::size_t{1} << 20;
// The largest text a compressed file may hold; anything beyond is refused, not allocated.
constexpr std::size_t kMaxInflateSize = std::size_t{64} << 20;
constexpr std::size_t kReadChunk = std::size_t{64} << 10;
constexpr std::size_t kMaxNodeBlock = 4096;

struct FileCloser {
    void operator()(std::FILE *file) const { std::fclose(file); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

// Grows a malloc'ed block; on failure the block stays as it was.
template <typename Block>
bool Reallocate(Block &block, std::size_t size)
{
    char *grown = static_cast<char *>(std::realloc(block.get(), size));
    if (grown == nullptr)
        return false;
    block.release();
    block.reset(grown);
    return true;
}

// Reads a whole file into a NUL-terminated block.
template <typename Block>
bool ReadFile(const char *path, Block &block, std::size_t &size)
{
    FileHandle file(std::fopen(path, "rb"));
    if (!file)
        return false;
    std::size_t capacity = kReadChunk;
    block.reset(static_cast<char *>(std::malloc(capacity + 1)));
    if (!block)
        return false;
    size = 0;
    for (;;) {
        size += std::fread(block.get() + size, 1, capacity - size, file.get());
        if (std::ferror(file.get()))
            return false;
        if (size < capacity)
            break;
        capacity *= 2;
        if (!Reallocate(block, capacity + 1))
            return false;
    }
    block.get()[size] = '\0';
    return true;
}

// Inflates one zlib stream (header and Adler-32 check) into a NUL-terminated block that starts
// at 1 MiB and doubles while the text does not fit, up to 64 MiB: a stream that would inflate
// to more fails without ever being given more memory. read(data, length) hands over the next
// piece of compressed input (length 0 at its end) and answers false on a read error.
template <typename Block, typename Read>
bool InflateCapped(Read read, Block &block, std::size_t &size)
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
    std::size_t capacity = kFirstInflateSize;
    block.reset(static_cast<char *>(std::malloc(capacity + 1)));
    if (!block)
        return false;
    stream.next_out = reinterpret_cast<Bytef *>(block.get());
    stream.avail_out = static_cast<uInt>(capacity + 1);
    auto grow = [&]() {
        const std::size_t produced = capacity + 1 - stream.avail_out;
        if (capacity >= kMaxInflateSize || !Reallocate(block, 2 * capacity + 1))
            return false;
        capacity *= 2;
        stream.next_out = reinterpret_cast<Bytef *>(block.get() + produced);
        stream.avail_out = static_cast<uInt>(capacity + 1 - produced);
        return true;
    };

    for (;;) {
        if (stream.avail_in == 0) {
            const unsigned char *data = nullptr;
            std::size_t length = 0;
            if (!read(data, length) || length == 0)
                return false; // a read error, or the stream is cut short
            stream.next_in = const_cast<Bytef *>(data);
            stream.avail_in = static_cast<uInt>(length);
        }
        const int result = inflate(&stream, Z_NO_FLUSH);
        if (result == Z_STREAM_END)
            break;
        if (result != Z_OK && result != Z_BUF_ERROR)
            return false;
        if (stream.avail_out == 0 && !grow())
            return false;
    }
    if (stream.avail_out == 0 && !grow())
        return false;
    size = capacity + 1 - stream.avail_out;
    block.get()[size] = '\0';
    Reallocate(block, size + 1); // gives back the unused end; keeping it would be harmless
    return true;
}

bool IsCSpace(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

int DigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'Z')
        return c - 'A' + 10;
    return 99;
}

// An integer literal read the way the C library reads one with a 32-bit long: leading blanks,
// a sign, the digits of the base (0: "0x" hexadecimal, leading "0" octal, else decimal) up to
// the first that does not fit, saturating at the limits.
int ParseInteger(const char *p, int base)
{
    while (IsCSpace(*p))
        ++p;
    const bool negative = *p == '-';
    if (*p == '+' || *p == '-')
        ++p;
    if (base == 0) {
        if (p[0] == '0' && (p[1] == 'x' || p[1] == 'X') && DigitValue(p[2]) < 16) {
            base = 16;
            p += 2;
        } else {
            base = p[0] == '0' ? 8 : 10;
        }
    }
    constexpr long long kLimit = -static_cast<long long>(INT_MIN);
    long long value = 0;
    for (int digit = DigitValue(*p); digit < base; digit = DigitValue(*++p))
        value = std::min(value * base + digit, kLimit);
    if (negative)
        value = -value;
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

// A decimal floating-point literal (optional fraction and exponent) after leading blanks and a
// sign, read the same in every locale; 0 when there is none.
double ParseReal(const char *p)
{
    while (IsCSpace(*p))
        ++p;
    const bool negative = *p == '-';
    if (*p == '+' || *p == '-')
        ++p;
    const bool digitFirst = DigitValue(p[0]) < 10 || (p[0] == '.' && DigitValue(p[1]) < 10);
    if (!digitFirst)
        return 0.0;
    double value = 0.0;
    const char *end = p + std::strlen(p);
    const std::from_chars_result result = std::from_chars(p, end, value, std::chars_format::general);
    if (result.ec == std::errc::result_out_of_range) {
        const char *exponent = std::find_if(p, result.ptr, [](char c) { return c == 'e' || c == 'E'; });
        const bool underflow = exponent != result.ptr && exponent[1] == '-';
        value = underflow ? 0.0 : HUGE_VAL;
    }
    return negative ? -value : value;
}

} // namespace

void clXMLDocument::FreeText::operator()(char *text) const
{
    std::free(text);
}

clXMLDocument::clXMLDocument() : m_cursor(&m_document)
{
    m_document.Reset(clXMLNodeType::Document, nullptr);
}

clXMLDocument::~clXMLDocument() = default;

bool clXMLDocument::Load(const char *path)
{
    Clear();
    std::size_t size = 0;
    if (path == nullptr || !ReadFile(path, m_source, size)) {
        Clear();
        return false;
    }
    return ParseSource(size);
}

bool clXMLDocument::Decrypt(const char *path)
{
    Clear();
    FileHandle file(path != nullptr ? std::fopen(path, "rb") : nullptr);
    if (!file)
        return false;
    std::unique_ptr<unsigned char[]> buffer(new (std::nothrow) unsigned char[kReadChunk]);
    if (!buffer)
        return false;
    auto read = [&](const unsigned char *&data, std::size_t &length) {
        length = std::fread(buffer.get(), 1, kReadChunk, file.get());
        data = buffer.get();
        return !std::ferror(file.get());
    };
    std::size_t size = 0;
    if (!InflateCapped(read, m_source, size)) {
        Clear();
        return false;
    }
    return ParseSource(size);
}

bool clXMLDocument::LoadText(const char *text, std::size_t size)
{
    Clear();
    m_source.reset(static_cast<char *>(std::malloc(size + 1)));
    if (!m_source || (size > 0 && text == nullptr)) {
        Clear();
        return false;
    }
    if (size > 0)
        std::memcpy(m_source.get(), text, size);
    m_source.get()[size] = '\0';
    return ParseSource(size);
}

bool clXMLDocument::DecryptBlock(const void *data, std::size_t size)
{
    Clear();
    const unsigned char *next = static_cast<const unsigned char *>(data);
    std::size_t left = data != nullptr ? size : 0;
    auto read = [&](const unsigned char *&piece, std::size_t &length) {
        length = std::min<std::size_t>(left, UINT_MAX);
        piece = next;
        next += length;
        left -= length;
        return true;
    };
    std::size_t textSize = 0;
    if (!InflateCapped(read, m_source, textSize)) {
        Clear();
        return false;
    }
    return ParseSource(textSize);
}

// The text ends at its first NUL byte, as every name and value cut from it does.
bool clXMLDocument::ParseSource(std::size_t size)
{
    char *text = m_source.get();
    char *end = static_cast<char *>(std::memchr(text, '\0', size + 1));
    try {
        clXMLParser(*this, text, end).Parse();
    } catch (const std::bad_alloc &) {
        Clear();
        return false;
    }
    return true;
}

bool clXMLDocument::Save(const char *path) const
{
    if (path == nullptr)
        return false;
    try {
        return clAtomicFile::Write(path, SaveText());
    } catch (const std::bad_alloc &) {
        return false;
    }
}

std::string clXMLDocument::SaveText() const
{
    return clXMLWriter::WriteChildren(m_document);
}

void clXMLDocument::Clear()
{
    m_document.Reset(clXMLNodeType::Document, nullptr);
    m_cursor = &m_document;
    m_freeNodes.clear();
    m_blocks.clear();
    m_blockUsed = 0;
    m_blockSize = 0;
    m_source.reset();
}

bool clXMLDocument::FindElement(const char *name)
{
    if (name == nullptr)
        return false;
    for (clXMLNode *child : m_cursor->m_children) {
        if (child->m_name != nullptr && std::strcmp(child->m_name, name) == 0) {
            m_cursor = child;
            return true;
        }
    }
    return false;
}

bool clXMLDocument::FindNextElement(const char *name)
{
    const clXMLNode *parent = m_cursor->m_parent;
    if (name == nullptr || parent == nullptr)
        return false;
    const auto &siblings = parent->m_children;
    for (std::size_t i = m_cursor->m_index + 1; i < siblings.size(); ++i) {
        if (siblings[i]->m_name != nullptr && std::strcmp(siblings[i]->m_name, name) == 0) {
            m_cursor = siblings[i];
            return true;
        }
    }
    return false;
}

bool clXMLDocument::FirstChild()
{
    return ChildAt(0);
}

bool clXMLDocument::NextSibling()
{
    const clXMLNode *parent = m_cursor->m_parent;
    if (parent == nullptr)
        return false;
    clXMLNode *next = parent->Child(static_cast<int>(m_cursor->m_index) + 1);
    if (next == nullptr)
        return false;
    m_cursor = next;
    return true;
}

bool clXMLDocument::ChildAt(int index)
{
    clXMLNode *child = m_cursor->Child(index);
    if (child == nullptr)
        return false;
    m_cursor = child;
    return true;
}

bool clXMLDocument::Parent()
{
    if (m_cursor->m_parent == nullptr)
        return false;
    m_cursor = m_cursor->m_parent;
    return true;
}

// A node is taken only when it is in this document's tree, so a stale or foreign pointer can
// never become the cursor.
void clXMLDocument::SetCursor(const clXMLNode *node)
{
    const clXMLNode *top = node;
    while (top != nullptr && top->m_parent != nullptr)
        top = top->m_parent;
    if (top == &m_document)
        m_cursor = const_cast<clXMLNode *>(node); // every node of the tree is ours to edit
}

int clXMLDocument::CountElements(const char *name) const
{
    if (name == nullptr)
        return m_cursor->ChildCount();
    return static_cast<int>(std::count_if(m_cursor->m_children.begin(), m_cursor->m_children.end(),
        [name](const clXMLNode *child) { return child->m_name != nullptr && std::strcmp(child->m_name, name) == 0; }));
}

const char *clXMLDocument::GetAttribute(const char *name) const
{
    const clXMLAttribute *attribute = m_cursor->FindAttribute(name);
    return attribute != nullptr ? attribute->Value() : nullptr;
}

bool clXMLDocument::GetInteger(const char *name, int &value) const
{
    const char *text = GetAttribute(name);
    if (text == nullptr)
        return false;
    value = ParseInteger(text, 0);
    return true;
}

bool clXMLDocument::GetDecimalInteger(const char *name, int &value) const
{
    const char *text = GetAttribute(name);
    if (text == nullptr)
        return false;
    value = ParseInteger(text, 10);
    return true;
}

bool clXMLDocument::GetReal(const char *name, double &value) const
{
    const char *text = GetAttribute(name);
    if (text == nullptr)
        return false;
    value = ParseReal(text);
    return true;
}

bool clXMLDocument::GetBoolean(const char *name, bool &value) const
{
    const char *text = GetAttribute(name);
    if (text == nullptr)
        return false;
    const char first = text[0];
    value = first == '\0' || std::strchr("FfNn0", first) == nullptr;
    return true;
}

void clXMLDocument::AddElement(const char *name)
{
    clXMLNode *element = NewNode(clXMLNodeType::Element, m_cursor);
    const char *text = name != nullptr ? name : "";
    element->SetOwnedName(text, std::strlen(text));
    m_cursor = element;
}

void clXMLDocument::SetAttribute(const char *name, const char *value)
{
    if (name != nullptr)
        m_cursor->ReplaceAttribute(name, value);
}

void clXMLDocument::SetBoolean(const char *name, bool value)
{
    SetAttribute(name, value ? "true" : "false");
}

bool clXMLDocument::RemoveCurrent()
{
    clXMLNode *node = m_cursor;
    clXMLNode *parent = node->m_parent;
    if (parent == nullptr)
        return false;
    auto &siblings = parent->m_children;
    siblings.erase(siblings.begin() + static_cast<std::ptrdiff_t>(node->m_index));
    for (std::size_t i = node->m_index; i < siblings.size(); ++i)
        siblings[i]->m_index = i;
    RecycleSubtree(node);
    m_cursor = parent;
    return true;
}

bool clXMLDocument::RemoveElement(const char *name)
{
    return FindElement(name) && RemoveCurrent();
}

clXMLNode *clXMLDocument::NewNode(clXMLNodeType type, clXMLNode *parent)
{
    clXMLNode *node;
    if (!m_freeNodes.empty()) {
        node = m_freeNodes.back();
        m_freeNodes.pop_back();
    } else {
        if (m_blockUsed == m_blockSize) {
            m_blockSize = m_blockSize == 0 ? 16 : std::min(2 * m_blockSize, kMaxNodeBlock);
            m_blocks.push_back(std::make_unique<clXMLNode[]>(m_blockSize));
            m_blockUsed = 0;
        }
        node = &m_blocks.back()[m_blockUsed++];
    }
    node->m_type = type;
    node->m_parent = parent;
    node->m_index = parent->m_children.size();
    if (parent->m_children.empty())
        parent->m_children.reserve(8);
    parent->m_children.push_back(node);
    return node;
}

// Deleted nodes go back to the free list; the walk keeps its own stack so that no depth of
// nesting can exhaust the call stack.
void clXMLDocument::RecycleSubtree(clXMLNode *node)
{
    std::vector<clXMLNode *> pending{node};
    while (!pending.empty()) {
        clXMLNode *next = pending.back();
        pending.pop_back();
        pending.insert(pending.end(), next->m_children.begin(), next->m_children.end());
        next->Reset(clXMLNodeType::Element, nullptr);
        m_freeNodes.push_back(next);
    }
}
