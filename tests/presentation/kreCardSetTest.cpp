#include "CardSetTestSupport.h"
#include "kreCardBacks.h"
#include "kreCardSet.h"
#include "kreCardSymbols.h"

#include <gtest/gtest.h>

namespace {

using namespace cardtest;

class CardSetLoadTest : public CardFolderTest {};

TEST_F(CardSetLoadTest, CutsEveryPictureFromItsPlace)
{
    SetRecipe recipe;
    recipe.faces = {{7, 9}, {4, 5}};
    recipe.backs = {{4, 5}};
    recipe.symbols = {{4, 5}};
    Write("set.cards", MakeSet(recipe));

    kreCardSet faces;
    ASSERT_TRUE(faces.Load("set.cards", 1)) << faces.LastError();
    EXPECT_EQ(faces.Count(), 56);
    EXPECT_EQ(faces.Size(), (kreCardSize{4, 5}));
    EXPECT_EQ(faces.Type(), 0);
    for (int code = 0; code < kreCardSet::kFaces; ++code)
        EXPECT_EQ(faces.Face(code)->GetPixel(3, 4), ColourOf(kFaces, 1, code + 1)) << "code " << code;
    EXPECT_EQ(faces.Face(55), nullptr);
    EXPECT_EQ(faces.Face(-1), nullptr);

    kreCardBacks backs;
    ASSERT_TRUE(backs.Load("set.cards", 0)) << backs.LastError();
    EXPECT_EQ(backs.Count(), 4);
    EXPECT_EQ(backs.Back(3)->GetPixel(0, 0), ColourOf(kBacks, 0, 3));
    EXPECT_EQ(backs.Back(4), nullptr);

    kreCardSymbols symbols;
    ASSERT_TRUE(symbols.Load("set.cards", 0)) << symbols.LastError();
    EXPECT_EQ(symbols.Symbol(15)->GetPixel(2, 2), ColourOf(kSymbols, 0, 15));
}

TEST_F(CardSetLoadTest, AMissingSizeIsNoErrorButNoLoad)
{
    SetRecipe recipe;
    recipe.faces = {{4, 5}};
    Write("set.cards", MakeSet(recipe));
    kreCardSet faces;
    EXPECT_FALSE(faces.Load("set.cards", 1));
    EXPECT_STREQ(faces.LastError(), "");
    kreCardBacks backs;
    EXPECT_FALSE(backs.Load("set.cards", 0));
    EXPECT_FALSE(faces.Load("no-such-file.cards", 0));
}

TEST_F(CardSetLoadTest, FiftyFivePicturesAreTooFewAndSixtyAreFine)
{
    SetRecipe recipe;
    recipe.faces = {{4, 5}};
    recipe.faceCount = 55;
    Write("short.cards", MakeSet(recipe));
    recipe.faceCount = 60;
    Write("long.cards", MakeSet(recipe));

    kreCardSet faces;
    EXPECT_FALSE(faces.Load("short.cards", 0));
    EXPECT_STREQ(faces.LastError(), "kreCardSet::Load");
    EXPECT_FALSE(faces.IsLoaded());
    EXPECT_EQ(faces.Count(), 0);

    ASSERT_TRUE(faces.Load("long.cards", 0)) << faces.LastError();
    EXPECT_EQ(faces.Count(), 60);
    EXPECT_EQ(faces.Face(54)->GetPixel(0, 0), ColourOf(kFaces, 0, 55));
    EXPECT_EQ(faces.Face(55), nullptr);
}

TEST_F(CardSetLoadTest, TypeZeroMakesTheMaskShapeTheCards)
{
    SetRecipe recipe;
    recipe.faces = {{4, 5}};
    recipe.backs = {{4, 5}};
    recipe.symbols = {{4, 5}};
    recipe.blackCorner = true;
    Write("set.cards", MakeSet(recipe));

    kreCardSet faces;
    ASSERT_TRUE(faces.Load("set.cards", 0));
    EXPECT_EQ(faces.Mask()->GetPixel(0, 0).a, 0);
    for (int code = 0; code < kreCardSet::kFaces; ++code) {
        EXPECT_EQ(faces.Face(code)->GetPixel(0, 0).a, 0) << "code " << code;
        EXPECT_EQ(faces.Face(code)->GetPixel(1, 0).a, 255) << "code " << code;
    }
    kreCardBacks backs;
    ASSERT_TRUE(backs.Load("set.cards", 0));
    EXPECT_EQ(backs.Back(2)->GetPixel(0, 0).a, 255);
    backs.CopyMask(faces);
    EXPECT_EQ(backs.Back(2)->GetPixel(0, 0).a, 0);
    EXPECT_EQ(backs.Back(2)->GetPixel(3, 4).a, 255);
    kreCardSymbols symbols;
    ASSERT_TRUE(symbols.Load("set.cards", 0));
    symbols.CopyMask(faces);
    EXPECT_EQ(symbols.Symbol(15)->GetPixel(0, 0).a, 0);
}

TEST_F(CardSetLoadTest, OtherTypesKeepTheSheetsAlpha)
{
    // A face sheet whose pictures carry alpha 77, and a mask with a black corner.
    std::vector<clImage> pictures = Pictures(kFaces, 0, 56, {3, 3});
    for (clImage &picture : pictures)
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 3; ++x)
                picture.SetPixel(x, y, clPixel{10, 20, 30, 77});
    pictures[0].SetPixel(0, 0, clPixel{0, 0, 0, 77});
    kreCardSetWriter writer;
    writer.SetType(1);
    writer.AddSheet(kreCardSetInfo::kChunkCard, kreCardSetWriter::SheetData(Pointers(pictures)));
    writer.AddBacks(Pointers(pictures));
    Write("set.cards", writer.Bytes());

    kreCardSet faces;
    ASSERT_TRUE(faces.Load("set.cards", 0));
    EXPECT_EQ(faces.Type(), 1);
    EXPECT_EQ(faces.Mask()->GetPixel(0, 0).a, 77);
    EXPECT_EQ(faces.Face(10)->GetPixel(0, 0), (clPixel{10, 20, 30, 77}));
    kreCardBacks backs;
    ASSERT_TRUE(backs.Load("set.cards", 0));
    backs.CopyMask(faces);
    EXPECT_EQ(backs.Back(0)->GetPixel(1, 1).a, 77);
}

TEST_F(CardSetLoadTest, TurnedFacesAreAQuarterTurnCounterClockwise)
{
    std::vector<clImage> pictures = Pictures(kFaces, 0, 56, {3, 2});
    pictures[1].SetPixel(2, 0, clPixel{1, 2, 3, 255}); // top-right of the face of code 0
    kreCardSetWriter writer;
    writer.SetType(1);
    writer.AddSheet(kreCardSetInfo::kChunkCard, kreCardSetWriter::SheetData(Pointers(pictures)));
    Write("set.cards", writer.Bytes());

    kreCardSet faces;
    ASSERT_TRUE(faces.Load("set.cards", 0));
    const clImage *turned = faces.TurnedFace(0);
    ASSERT_NE(turned, nullptr);
    EXPECT_EQ(turned->Width(), 2);
    EXPECT_EQ(turned->Height(), 3);
    // (x, y) goes to (y, W − 1 − x): the top-right corner comes to the top-left.
    EXPECT_EQ(turned->GetPixel(0, 0), (clPixel{1, 2, 3, 255}));
    EXPECT_EQ(faces.TurnedFace(54)->GetPixel(1, 2), ColourOf(kFaces, 0, 55));
    EXPECT_EQ(faces.TurnedFace(55), nullptr);
}

TEST_F(CardSetLoadTest, ScalingGivesEveryPictureTheNewSize)
{
    SetRecipe recipe;
    recipe.faces = {{15, 20}};
    recipe.backs = {{15, 20}};
    Write("set.cards", MakeSet(recipe));
    kreCardSet faces;
    ASSERT_TRUE(faces.Load("set.cards", 0));
    ASSERT_NE(faces.TurnedFace(0), nullptr);
    ASSERT_TRUE(faces.Scale(9, 12));
    EXPECT_EQ(faces.Size(), (kreCardSize{9, 12}));
    EXPECT_EQ(faces.Mask()->Width(), 9);
    for (int code = 0; code < kreCardSet::kFaces; ++code) {
        ASSERT_EQ(faces.Face(code)->Width(), 9);
        ASSERT_EQ(faces.Face(code)->Height(), 12);
        // A solid picture stays the same solid colour, fully opaque.
        EXPECT_EQ(faces.Face(code)->GetPixel(4, 6), ColourOf(kFaces, 0, code + 1));
    }
    EXPECT_EQ(faces.TurnedFace(0)->Width(), 12); // made again at the new size
    EXPECT_FALSE(faces.Scale(0, 12));
    EXPECT_FALSE(faces.Scale(9, kreCardSheet::kMaxSide + 1));
    EXPECT_EQ(faces.Size(), (kreCardSize{9, 12}));
}

TEST_F(CardSetLoadTest, ScalingTellsTheBusyHandler)
{
    SetRecipe recipe;
    recipe.faces = {{6, 8}};
    Write("set.cards", MakeSet(recipe));
    kreCardSet faces;
    ASSERT_TRUE(faces.Load("set.cards", 0));
    std::vector<bool> calls;
    const auto previous = kreCardSheet::SetBusyHandler([&calls](bool busy) { calls.push_back(busy); });
    EXPECT_TRUE(faces.Scale(3, 4));
    kreCardSheet::SetBusyHandler(previous);
    EXPECT_EQ(calls, (std::vector<bool>{true, false}));
}

// Files that lie, and the step each is refused at.
struct BrokenCase {
    const char *name;
    std::vector<std::uint8_t> file;
    const char *error;
};

std::vector<std::uint8_t> OneFaceSheet(std::vector<std::uint8_t> sheet)
{
    return Package({{kreCardSetInfo::kChunkCard, std::move(sheet)}});
}

std::vector<int> GoodPositions(int count, int width)
{
    std::vector<int> positions;
    for (int i = 0; i < count; ++i) {
        positions.push_back(i * width);
        positions.push_back(0);
    }
    return positions;
}

std::vector<std::uint8_t> Bitmap(int width, int height)
{
    clImage image(width, height);
    return kreCardSetWriter::EncodeBitmap(image);
}

std::vector<BrokenCase> BrokenCases()
{
    const std::vector<std::uint8_t> bitmap = Bitmap(56 * 2, 2);
    std::vector<int> outside = GoodPositions(56, 2);
    outside[2 * 55] = 56 * 2 - 1; // the last picture reaches one pixel past the right edge
    std::vector<int> negative = GoodPositions(56, 2);
    negative[3] = -1;
    std::vector<int> far = GoodPositions(56, 2);
    far[0] = 0x7FFFFFFF;
    std::vector<std::uint8_t> type;
    std::vector<std::uint8_t> truncatedBitmap = bitmap;
    truncatedBitmap.resize(bitmap.size() - 5);
    return {
        {"HeaderCutShort", OneFaceSheet({56, 0, 0, 0, 2, 0, 0, 0}), "kreCardSet::ReadHeader"},
        {"ZeroWidth", OneFaceSheet(RawSheet(56, 0, 2, GoodPositions(56, 0), bitmap)), "kreCardSet::Load"},
        {"NegativeHeight", OneFaceSheet(RawSheet(56, 2, -2, GoodPositions(56, 2), bitmap)), "kreCardSet::Load"},
        {"HugeWidth", OneFaceSheet(RawSheet(56, 0x40000000, 2, GoodPositions(56, 2), bitmap)), "kreCardSet::Load"},
        {"NegativeCount", OneFaceSheet(RawSheet(-1, 2, 2, {}, bitmap)), "kreCardSet::Load"},
        {"CountPastTheChunk", OneFaceSheet(RawSheet(0x10000000, 2, 2, GoodPositions(56, 2), bitmap)), "clChunk::ReadNumber"},
        {"PositionsCutShort", OneFaceSheet(RawSheet(56, 2, 2, GoodPositions(20, 2), {})), "clChunk::ReadNumber"},
        {"NoBitmap", OneFaceSheet(RawSheet(56, 2, 2, GoodPositions(56, 2), {})), "kreCardSet::ReadBitmap"},
        {"BitmapCutShort", OneFaceSheet(RawSheet(56, 2, 2, GoodPositions(56, 2), truncatedBitmap)), "kreCardSet::ReadBitmap"},
        {"PictureOutsideTheSheet", OneFaceSheet(RawSheet(56, 2, 2, outside, bitmap)), "kreCardSet::CreateCards"},
        {"NegativePosition", OneFaceSheet(RawSheet(56, 2, 2, negative, bitmap)), "kreCardSet::CreateCards"},
        {"PositionNearTheLimit", OneFaceSheet(RawSheet(56, 2, 2, far, bitmap)), "kreCardSet::CreateCards"},
        {"EmptyTypeChunk", Package({{kreCardSetInfo::kChunkType, type}, {kreCardSetInfo::kChunkCard, RawSheet(56, 2, 2, GoodPositions(56, 2), bitmap)}}),
         "kreCardSet::ReadType"},
    };
}

class BrokenFaceSheetTest : public CardFolderTest, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenFaceSheetTest, IsRefusedAtItsStep)
{
    Write("broken.cards", GetParam().file);
    kreCardSet faces;
    EXPECT_FALSE(faces.Load("broken.cards", 0));
    EXPECT_STREQ(faces.LastError(), GetParam().error);
    EXPECT_FALSE(faces.IsLoaded());
    EXPECT_EQ(faces.Face(0), nullptr);
    EXPECT_EQ(faces.Count(), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, BrokenFaceSheetTest, ::testing::ValuesIn(BrokenCases()),
                         [](const ::testing::TestParamInfo<BrokenCase> &param) { return std::string(param.param.name); });

TEST_F(CardSetLoadTest, BacksAndSymbolsNeedOnePictureAndNameTheirOwnSteps)
{
    const std::vector<std::uint8_t> bitmap = Bitmap(2, 2);
    Write("empty.cards", Package({{kreCardSetInfo::kChunkBack, RawSheet(0, 2, 2, {}, bitmap)},
                                  {kreCardSetInfo::kChunkSymbol, RawSheet(1, 2, 2, {1, 0}, bitmap)}}));
    kreCardBacks backs;
    EXPECT_FALSE(backs.Load("empty.cards", 0));
    EXPECT_STREQ(backs.LastError(), "kreCardBacks::Load");
    kreCardSymbols symbols;
    EXPECT_FALSE(symbols.Load("empty.cards", 0));
    EXPECT_STREQ(symbols.LastError(), "kreCardSymbols::CreateSymbols");
}

} // namespace
