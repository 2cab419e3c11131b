#pragma once
// What one card-set file offers, read without decoding a single bitmap: its display name, its
// level and the picture size of each of its face, back and symbol sheets. The card-set list
// holds one per usable file, and the card-size choice picks a sheet from these sizes.

#include "clPackage.h"
#include "kreCardSizes.h"

#include <cstdint>
#include <string>
#include <vector>

class kreCardSetInfo {
public:
    // Chunks of a card-set file.
    static constexpr std::uint32_t kChunkCard = clChunkId("CARD");
    static constexpr std::uint32_t kChunkBack = clChunkId("BACK");
    static constexpr std::uint32_t kChunkSymbol = clChunkId("SYMB");
    static constexpr std::uint32_t kChunkType = clChunkId("TYPE");
    static constexpr std::uint32_t kChunkDescription = clChunkId("DESC");
    static constexpr std::uint32_t kChunkLevel = clChunkId("LEVL");

    // Display names are short texts.
    static constexpr std::size_t kMaxName = 63;

    // Reads the file's name, level and sheet sizes. False when a chunk cannot be located or
    // read, or a sheet's size is out of bounds; LastError then names the failing step.
    bool Read(const char *path);

    const std::string &Path() const { return m_path; }
    const std::string &Name() const { return m_name; }
    int Level() const { return m_level; }
    const std::vector<kreCardSize> &CardSizes() const { return m_cardSizes; }
    const std::vector<kreCardSize> &BackSizes() const { return m_backSizes; }
    const std::vector<kreCardSize> &SymbolSizes() const { return m_symbolSizes; }
    const char *LastError() const { return m_lastError; }

    // For sets put together in memory (tests, tools).
    void SetPath(std::string path) { m_path = std::move(path); }
    void SetCardSizes(std::vector<kreCardSize> sizes) { m_cardSizes = std::move(sizes); }

private:
    const char *m_lastError = "";
    std::string m_path;
    std::string m_name;
    int m_level = 0;
    std::vector<kreCardSize> m_cardSizes;
    std::vector<kreCardSize> m_backSizes;
    std::vector<kreCardSize> m_symbolSizes;
};
