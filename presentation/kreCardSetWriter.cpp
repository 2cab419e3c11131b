#include "kreCardSetWriter.h"

#include "kreCardSetInfo.h"

#include <algorithm>

namespace {

void Append16(std::vector<std::uint8_t> &data, std::uint16_t value)
{
    data.push_back(static_cast<std::uint8_t>(value));
    data.push_back(static_cast<std::uint8_t>(value >> 8));
}

void Append32(std::vector<std::uint8_t> &data, std::uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8)
        data.push_back(static_cast<std::uint8_t>(value >> shift));
}

} // namespace

void kreCardSetWriter::AddFaces(const clImage &mask, const std::vector<const clImage *> &faces)
{
    std::vector<const clImage *> pictures = {&mask};
    pictures.insert(pictures.end(), faces.begin(), faces.end());
    AddPictures(kreCardSetInfo::kChunkCard, pictures);
}

void kreCardSetWriter::AddBacks(const std::vector<const clImage *> &backs)
{
    AddPictures(kreCardSetInfo::kChunkBack, backs);
}

void kreCardSetWriter::AddSymbols(const std::vector<const clImage *> &symbols)
{
    AddPictures(kreCardSetInfo::kChunkSymbol, symbols);
}

void kreCardSetWriter::AddPictures(std::uint32_t id, const std::vector<const clImage *> &pictures)
{
    std::vector<std::uint8_t> data = SheetData(pictures);
    m_broken = m_broken || data.empty();
    AddSheet(id, std::move(data));
}

void kreCardSetWriter::AddSheet(std::uint32_t id, std::vector<std::uint8_t> data)
{
    m_sheets.push_back({id, std::move(data)});
}

clPackageWriter kreCardSetWriter::Package() const
{
    clPackageWriter package;
    package.AddVersion(1, 0);
    if (m_type >= 0) {
        std::vector<std::uint8_t> type;
        clPackageWriter::AppendNumber(type, m_type);
        package.AddChunk(kreCardSetInfo::kChunkType, type);
    }
    if (!m_description.empty())
        package.AddChunk(kreCardSetInfo::kChunkDescription, m_description.c_str(), m_description.size() + 1);
    if (m_level >= 0) {
        std::vector<std::uint8_t> level;
        clPackageWriter::AppendNumber(level, m_level);
        package.AddChunk(kreCardSetInfo::kChunkLevel, level);
    }
    for (const Sheet &sheet : m_sheets)
        package.AddChunk(sheet.id, sheet.data);
    return package;
}

std::vector<std::uint8_t> kreCardSetWriter::Bytes() const
{
    return m_broken ? std::vector<std::uint8_t>() : Package().Bytes();
}

bool kreCardSetWriter::Write(const char *path) const
{
    return !m_broken && Package().Write(path);
}

std::vector<std::uint8_t> kreCardSetWriter::SheetData(const std::vector<const clImage *> &pictures, int columns)
{
    if (pictures.empty() || columns < 1 || pictures.front() == nullptr || pictures.front()->IsEmpty())
        return {};
    const int width = pictures.front()->Width();
    const int height = pictures.front()->Height();
    for (const clImage *picture : pictures) {
        if (picture == nullptr || picture->Width() != width || picture->Height() != height)
            return {};
    }
    // As few rows as columns allows, then as few columns as fill them: no empty places.
    const int count = static_cast<int>(pictures.size());
    const int rows = (count + columns - 1) / columns;
    const int across = (count + rows - 1) / rows;
    if (std::int64_t(across) * width * rows * height > clImage::kMaxPixels)
        return {};
    clImage sheet;
    if (!sheet.Create(across * width, rows * height))
        return {};
    std::vector<std::uint8_t> data;
    clPackageWriter::AppendNumber(data, count);
    clPackageWriter::AppendNumber(data, width);
    clPackageWriter::AppendNumber(data, height);
    for (int i = 0; i < count; ++i) {
        const int x = (i % across) * width;
        const int y = (i / across) * height;
        clPackageWriter::AppendNumber(data, x);
        clPackageWriter::AppendNumber(data, y);
        sheet.Copy(*pictures[static_cast<std::size_t>(i)], x, y);
    }
    const std::vector<std::uint8_t> bitmap = EncodeBitmap(sheet);
    data.insert(data.end(), bitmap.begin(), bitmap.end());
    return data;
}

std::vector<std::uint8_t> kreCardSetWriter::EncodeBitmap(const clImage &image)
{
    constexpr std::uint32_t kHeaders = 14 + 40;
    const std::uint32_t pixelBytes = static_cast<std::uint32_t>(image.Width()) * 4u * static_cast<std::uint32_t>(image.Height());
    std::vector<std::uint8_t> data;
    data.reserve(kHeaders + pixelBytes);
    data.push_back('B');
    data.push_back('M');
    Append32(data, kHeaders + pixelBytes);
    Append32(data, 0);
    Append32(data, kHeaders);
    Append32(data, 40);
    Append32(data, static_cast<std::uint32_t>(image.Width()));
    Append32(data, static_cast<std::uint32_t>(image.Height())); // positive: bottom row first
    Append16(data, 1);
    Append16(data, 32);
    Append32(data, 0); // uncompressed
    Append32(data, pixelBytes);
    Append32(data, 2835); // 72 dots an inch
    Append32(data, 2835);
    Append32(data, 0);
    Append32(data, 0);
    for (int y = image.Height() - 1; y >= 0; --y) {
        const std::uint8_t *row = reinterpret_cast<const std::uint8_t *>(image.Row(y));
        data.insert(data.end(), row, row + static_cast<std::size_t>(image.Width()) * 4);
    }
    return data;
}
