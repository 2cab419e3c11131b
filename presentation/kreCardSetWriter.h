#pragma once
// Writes card-set files: the reader's counterpart, for the card-set tool and the tests; the
// program itself never writes one. Each sheet becomes one chunk: the picture count and size,
// the picture positions, and a 32-bit BMP file image holding the pictures in rows, so the
// pictures keep their alpha.

#include "clImage.h"
#include "clPackageWriter.h"

#include <cstdint>
#include <string>
#include <vector>

class kreCardSetWriter {
public:
    void SetDescription(std::string text) { m_description = std::move(text); }
    void SetType(int type) { m_type = type; }
    void SetLevel(int level) { m_level = level; }

    // A face sheet: the mask, then the faces of the card codes 0..54 (more are allowed).
    void AddFaces(const clImage &mask, const std::vector<const clImage *> &faces);
    void AddBacks(const std::vector<const clImage *> &backs);
    void AddSymbols(const std::vector<const clImage *> &symbols);
    // Any sheet, for files that break the rules on purpose (tests).
    void AddSheet(std::uint32_t id, std::vector<std::uint8_t> data);

    // The whole file; empty when the pictures of a sheet differ in size or it would not fit.
    std::vector<std::uint8_t> Bytes() const;
    bool Write(const char *path) const;

    // A sheet chunk's data from pictures of equal size, laid out in rows of at most columns
    // pictures; empty when the pictures are missing or differ in size.
    static std::vector<std::uint8_t> SheetData(const std::vector<const clImage *> &pictures, int columns = 14);
    // A complete 32-bit BMP file image of the picture, bottom row first.
    static std::vector<std::uint8_t> EncodeBitmap(const clImage &image);

private:
    struct Sheet {
        std::uint32_t id;
        std::vector<std::uint8_t> data;
    };
    void AddPictures(std::uint32_t id, const std::vector<const clImage *> &pictures);
    clPackageWriter Package() const;

    std::string m_description;
    int m_type = -1; // no TYPE chunk
    int m_level = -1; // no LEVL chunk
    std::vector<Sheet> m_sheets;
    bool m_broken = false;
};
