#include "kreContactSheet.h"

#include "clImage.h"
#include "kreCardPictures.h"
#include "kreCardSetList.h"

namespace kreContactSheet {

namespace {

constexpr int kColumns = 16;
constexpr int kRows = 6;
constexpr std::uint32_t kTable = 0xFF307A10; // 0xAABBGGRR: a table green

struct Grid {
    clImage &sheet;
    int width;
    int height;
    int gap;

    void Put(const clImage *picture, int column, int row)
    {
        if (picture != nullptr)
            sheet.Blend(*picture, gap + column * (width + gap), gap + row * (height + gap));
    }
};

// Rows 0..3 the suits, row 4 the jokers, "no card", the mask and the backs, row 5 the symbols.
bool WriteSize(const kreCardPictures &pictures, const std::string &path)
{
    const int width = pictures.Faces().Width();
    const int height = pictures.Faces().Height();
    const int gap = std::max(4, width / 12);
    clImage sheet;
    if (!sheet.Create(gap + kColumns * (width + gap), gap + kRows * (height + gap)))
        return false;
    sheet.Fill(kTable);
    Grid grid{sheet, width, height, gap};
    for (int code = 0; code < 52; ++code)
        grid.Put(pictures.Faces().Face(code), code % 13, code / 13);
    for (int code = 52; code < 55; ++code)
        grid.Put(pictures.Faces().Face(code), code - 52, 4);
    grid.Put(pictures.Faces().Mask(), 3, 4);
    for (int number = 0; number < pictures.Backs().Count() && 4 + number < kColumns; ++number)
        grid.Put(pictures.Backs().Back(number), 4 + number, 4);
    for (int code = 0; code < pictures.Symbols().Count() && code < kColumns; ++code)
        grid.Put(pictures.Symbols().Symbol(code), code, 5);
    return sheet.SavePng(path.c_str(), false);
}

} // namespace

bool Write(const std::string &cardsPath, const std::string &prefix, std::vector<std::string> &written, std::string &error)
{
    kreCardSetInfo info;
    if (!info.Read(cardsPath.c_str())) {
        error = std::string("cannot read '") + cardsPath + "' (" + info.LastError() + ")";
        return false;
    }
    kreCardSetList list;
    list.Add(info);
    for (std::size_t k = 0; k < info.CardSizes().size(); ++k) {
        kreCardSizeRequest request;
        request.mode = kreCardSizeMode::Native;
        request.native = static_cast<int>(k);
        kreCardChoice choice{cardsPath, cardsPath, cardsPath, 0};
        kreCardPictures pictures;
        const bool loaded = pictures.Apply(request, list, choice);
        if (!loaded || choice.faceFile != cardsPath || choice.backFile != cardsPath || choice.symbolFile != cardsPath) {
            error = "cannot load face size " + std::to_string(k) + " (" + pictures.Faces().LastError() + ")";
            return false;
        }
        const kreCardSize size = info.CardSizes()[k];
        const std::string path = prefix + "-" + std::to_string(size.width) + "x" + std::to_string(size.height) + ".png";
        if (!WriteSize(pictures, path)) {
            error = "cannot write '" + path + "'";
            return false;
        }
        written.push_back(path);
    }
    return true;
}

} // namespace kreContactSheet
