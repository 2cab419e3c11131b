#pragma once
// Small card-set files made on the spot: every picture is a solid colour that tells which
// sheet and which picture it is, so a test can see that the right rectangle was cut. Each
// test gets a fresh folder, which is also the current folder while it runs (card-set files
// of the installation folder are found in the current folder).

#include "clImage.h"
#include "clPackageWriter.h"
#include "kreCardSetInfo.h"
#include "kreCardSetWriter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace cardtest {

enum Kind : std::uint8_t { kFaces = 1, kBacks = 2, kSymbols = 3 };

// Picture index of sheet k of a kind: blue = index, green = kind, red = 100 + k.
inline clPixel ColourOf(Kind kind, int sheet, int index)
{
    return clPixel{static_cast<std::uint8_t>(index), static_cast<std::uint8_t>(kind),
                   static_cast<std::uint8_t>(100 + sheet), 255};
}

inline clImage Solid(kreCardSize size, clPixel colour)
{
    clImage image(size.width, size.height);
    for (int y = 0; y < size.height; ++y)
        for (int x = 0; x < size.width; ++x)
            image.SetPixel(x, y, colour);
    return image;
}

inline std::vector<const clImage *> Pointers(const std::vector<clImage> &images)
{
    std::vector<const clImage *> pointers;
    for (const clImage &image : images)
        pointers.push_back(&image);
    return pointers;
}

inline std::vector<clImage> Pictures(Kind kind, int sheet, int count, kreCardSize size)
{
    std::vector<clImage> pictures;
    for (int i = 0; i < count; ++i)
        pictures.push_back(Solid(size, ColourOf(kind, sheet, i)));
    return pictures;
}

struct SetRecipe {
    std::vector<kreCardSize> faces;
    std::vector<kreCardSize> backs;
    std::vector<kreCardSize> symbols;
    int faceCount = 56; // mask included
    int backCount = 4;
    int symbolCount = 16;
    int type = -1;      // no TYPE chunk
    std::string description;
    int level = -1;
    bool blackCorner = false; // the mask's top-left pixel is black
};

inline std::vector<std::uint8_t> MakeSet(const SetRecipe &recipe)
{
    kreCardSetWriter writer;
    writer.SetType(recipe.type);
    writer.SetLevel(recipe.level);
    writer.SetDescription(recipe.description);
    for (std::size_t k = 0; k < recipe.faces.size(); ++k) {
        std::vector<clImage> pictures = Pictures(kFaces, static_cast<int>(k), recipe.faceCount, recipe.faces[k]);
        pictures[0] = Solid(recipe.faces[k], clPixel{255, 255, 255, 255});
        if (recipe.blackCorner)
            pictures[0].SetPixel(0, 0, clPixel{0, 0, 0, 255});
        writer.AddSheet(kreCardSetInfo::kChunkCard, kreCardSetWriter::SheetData(Pointers(pictures)));
    }
    for (std::size_t k = 0; k < recipe.backs.size(); ++k)
        writer.AddBacks(Pointers(Pictures(kBacks, static_cast<int>(k), recipe.backCount, recipe.backs[k])));
    for (std::size_t k = 0; k < recipe.symbols.size(); ++k)
        writer.AddSymbols(Pointers(Pictures(kSymbols, static_cast<int>(k), recipe.symbolCount, recipe.symbols[k])));
    return writer.Bytes();
}

// A sheet chunk's data written by hand, for sheets that lie.
inline std::vector<std::uint8_t> RawSheet(int count, int width, int height, const std::vector<int> &positions,
                                          const std::vector<std::uint8_t> &bitmap)
{
    std::vector<std::uint8_t> data;
    clPackageWriter::AppendNumber(data, count);
    clPackageWriter::AppendNumber(data, width);
    clPackageWriter::AppendNumber(data, height);
    for (int number : positions)
        clPackageWriter::AppendNumber(data, number);
    data.insert(data.end(), bitmap.begin(), bitmap.end());
    return data;
}

inline std::vector<std::uint8_t> Package(const std::vector<std::pair<std::uint32_t, std::vector<std::uint8_t>>> &chunks)
{
    clPackageWriter writer;
    for (const auto &chunk : chunks)
        writer.AddChunk(chunk.first, chunk.second);
    return writer.Bytes();
}

class CardFolderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto *info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "-" + info->name();
        for (char &c : name)
            if (c == '/')
                c = '-';
        m_previous = std::filesystem::current_path();
        m_folder = std::filesystem::temp_directory_path() / ("quillon-cards-" + std::to_string(::getpid()) + "-" + name);
        std::filesystem::remove_all(m_folder);
        std::filesystem::create_directories(m_folder);
        std::filesystem::current_path(m_folder);
    }
    void TearDown() override
    {
        std::filesystem::current_path(m_previous);
        std::filesystem::remove_all(m_folder);
    }

    // Writes bytes to a file named relative to the test's folder; returns the name.
    static std::string Write(const std::string &name, const std::vector<std::uint8_t> &bytes)
    {
        const std::filesystem::path path(name);
        if (path.has_parent_path())
            std::filesystem::create_directories(path.parent_path());
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char *>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return name;
    }

    std::filesystem::path m_folder;
    std::filesystem::path m_previous;
};

} // namespace cardtest
