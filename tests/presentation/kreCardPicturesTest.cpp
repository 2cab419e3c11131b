#include "CardSetTestSupport.h"
#include "kreCardPictures.h"
#include "kreCardSetList.h"

#include <gtest/gtest.h>

namespace {

using namespace cardtest;

class CardPicturesTest : public CardFolderTest {
protected:
    // Builds the list from the test's folder and applies a size.
    bool Apply(const kreCardSizeRequest &request)
    {
        m_list = kreCardSetList();
        m_list.Build({});
        return m_pictures.Apply(request, m_list, m_choice);
    }

    static kreCardSizeRequest Preset(int number)
    {
        kreCardSizeRequest request;
        request.minSize = number;
        request.maxSize = number;
        return request;
    }

    static kreCardSizeRequest Custom(int width, int height)
    {
        kreCardSizeRequest request;
        request.mode = kreCardSizeMode::Custom;
        request.custom = {width, height};
        return request;
    }

    static std::vector<std::uint8_t> Set(std::vector<kreCardSize> sizes, int backs = 4)
    {
        SetRecipe recipe;
        recipe.faces = sizes;
        recipe.backs = sizes;
        recipe.symbols = sizes;
        recipe.backCount = backs;
        return MakeSet(recipe);
    }

    kreCardSetList m_list;
    kreCardPictures m_pictures;
    kreCardChoice m_choice{"two.cards", "two.cards", "two.cards", 0};
};

TEST_F(CardPicturesTest, AMissingSizeIsScaledFromTheLargestSheet)
{
    Write("two.cards", Set({{71, 96}, {150, 200}}));
    ASSERT_TRUE(Apply(Preset(3))); // Medium, 90 × 120
    const kreCardSet &faces = m_pictures.Faces();
    EXPECT_EQ(faces.Size(), (kreCardSize{90, 120}));
    EXPECT_EQ(faces.Mask()->Width(), 90);
    for (int code = 0; code < kreCardSet::kFaces; ++code)
        EXPECT_EQ(faces.Face(code)->GetPixel(45, 60), ColourOf(kFaces, 1, code + 1)) << "code " << code;
    EXPECT_EQ(m_pictures.Backs().Size(), (kreCardSize{90, 120}));
    EXPECT_EQ(m_pictures.Backs().Back(0)->GetPixel(0, 0), ColourOf(kBacks, 1, 0));
    EXPECT_EQ(m_pictures.Symbols().Size(), (kreCardSize{90, 120}));
    EXPECT_EQ(m_choice.faceFile, "two.cards");
}

TEST_F(CardPicturesTest, AnExactSizeIsLoadedAsItIs)
{
    Write("two.cards", Set({{71, 96}, {150, 200}}));
    ASSERT_TRUE(Apply(Preset(4))); // Small, 71 × 96
    const kreCardSet &faces = m_pictures.Faces();
    EXPECT_EQ(faces.Size(), (kreCardSize{71, 96}));
    // Unscaled pictures are still views into the sheet.
    EXPECT_TRUE(faces.Face(0)->IsView());
    EXPECT_EQ(faces.Face(0)->GetPixel(0, 0), ColourOf(kFaces, 0, 1));
    EXPECT_TRUE(m_pictures.Backs().Back(0)->IsView());
}

TEST_F(CardPicturesTest, NativeSizeTakesTheSheetByNumber)
{
    Write("two.cards", Set({{71, 96}, {150, 200}}));
    kreCardSizeRequest request = Preset(5);
    request.mode = kreCardSizeMode::Native;
    request.native = 1;
    ASSERT_TRUE(Apply(request));
    EXPECT_EQ(m_pictures.Faces().Size(), (kreCardSize{150, 200}));
}

TEST_F(CardPicturesTest, ABackNumberTheBacksDoNotHaveBecomesZero)
{
    Write("two.cards", Set({{53, 72}}, 4));
    m_choice.backNumber = 7;
    ASSERT_TRUE(Apply(Preset(5)));
    EXPECT_EQ(m_pictures.Backs().Count(), 4);
    EXPECT_EQ(m_choice.backNumber, 0);
    m_choice.backNumber = 3;
    ASSERT_TRUE(Apply(Preset(5)));
    EXPECT_EQ(m_choice.backNumber, 3);
}

TEST_F(CardPicturesTest, AFileThatFailsFallsBackToTheDefaultSet)
{
    Write("vorta.cards", Set({{53, 72}}));
    Write("broken.cards", {'D', 'M', 'L', 'V', 0, 0, 0, 0});
    m_choice = {"broken.cards", "gone.cards", "broken.cards", 0};
    ASSERT_TRUE(Apply(Preset(5)));
    EXPECT_EQ(m_choice.faceFile, "vorta.cards");
    EXPECT_EQ(m_choice.backFile, "vorta.cards");
    EXPECT_EQ(m_choice.symbolFile, "vorta.cards");
    EXPECT_EQ(m_pictures.Faces().Size(), (kreCardSize{53, 72}));
}

TEST_F(CardPicturesTest, BacksFromAnotherFileFallBackAlone)
{
    Write("vorta.cards", Set({{53, 72}}));
    SetRecipe facesOnly;
    facesOnly.faces = {{53, 72}};
    Write("faces.cards", MakeSet(facesOnly));
    m_choice = {"faces.cards", "faces.cards", "vorta.cards", 0};
    ASSERT_TRUE(Apply(Preset(5)));
    EXPECT_EQ(m_choice.faceFile, "faces.cards");
    EXPECT_EQ(m_choice.backFile, "vorta.cards");
}

TEST_F(CardPicturesTest, FailingTwiceFailsTheApply)
{
    Write("broken.cards", {'D', 'M', 'L', 'V', 0, 0, 0, 0});
    m_choice = {"broken.cards", "broken.cards", "broken.cards", 0};
    EXPECT_FALSE(Apply(Preset(5)));
    EXPECT_EQ(m_choice.faceFile, "vorta.cards");
    EXPECT_FALSE(m_pictures.Faces().IsLoaded());
}

TEST_F(CardPicturesTest, ASizeThatCannotBeScaledToFailsTheApply)
{
    Write("vorta.cards", Set({{53, 72}}));
    m_choice = {"vorta.cards", "vorta.cards", "vorta.cards", 0};
    kreCardSizeRequest request;
    request.mode = kreCardSizeMode::Custom;
    request.custom = {kreCardSheet::kMaxSide + 1, 10};
    EXPECT_FALSE(Apply(request));
    EXPECT_FALSE(m_pictures.Faces().IsLoaded());
}

TEST_F(CardPicturesTest, BacksAndSymbolsFollowTheFacesSize)
{
    // The faces have 71 × 96; the back file offers 53 × 72 and 150 × 200: the larger is scaled.
    SetRecipe recipe;
    recipe.faces = {{71, 96}};
    recipe.backs = {{53, 72}, {150, 200}};
    recipe.symbols = {{71, 96}, {150, 200}};
    Write("two.cards", MakeSet(recipe));
    ASSERT_TRUE(Apply(Preset(4)));
    EXPECT_EQ(m_pictures.Backs().Size(), (kreCardSize{71, 96}));
    EXPECT_EQ(m_pictures.Backs().Back(0)->GetPixel(35, 48), ColourOf(kBacks, 1, 0));
    EXPECT_EQ(m_pictures.Symbols().Symbol(0)->GetPixel(0, 0), ColourOf(kSymbols, 0, 0));
}

TEST_F(CardPicturesTest, AnUnlistedFaceFileLoadsItsFirstSheet)
{
    Write("vorta.cards", Set({{53, 72}}));
    Write("elsewhere/two.cards", Set({{71, 96}, {150, 200}}));
    m_choice = {"elsewhere/two.cards", "vorta.cards", "vorta.cards", 0};
    ASSERT_TRUE(Apply(Preset(3)));
    EXPECT_EQ(m_pictures.Faces().Size(), (kreCardSize{71, 96}));
    EXPECT_EQ(m_choice.faceFile, "elsewhere/two.cards");
    // Backs are scaled to the faces' size, whatever file they come from.
    EXPECT_EQ(m_pictures.Backs().Size(), (kreCardSize{71, 96}));
}

// Changing the size again scales from the sheet kept decoded: every size, scaled or exact,
// must be what a fresh load of the file gives, and the kept sheet must not be changed by it.
TEST_F(CardPicturesTest, EverySizeAfterTheFirstIsWhatAFreshLoadGives)
{
    Write("two.cards", Set({{71, 96}, {150, 200}}, 3));
    const std::vector<kreCardSize> sizes = {{90, 120}, {100, 133}, {71, 96}, {101, 135}, {150, 200}, {100, 133}};
    for (const kreCardSize &size : sizes) {
        SCOPED_TRACE(testing::Message() << size.width << " x " << size.height);
        ASSERT_TRUE(Apply(Custom(size.width, size.height)));
        kreCardPictures fresh;
        kreCardChoice choice = m_choice;
        ASSERT_TRUE(fresh.Apply(Custom(size.width, size.height), m_list, choice));
        ASSERT_EQ(m_pictures.Faces().Size(), size);
        ASSERT_EQ(fresh.Faces().Size(), size);
        for (int code = 0; code < kreCardSet::kFaces; ++code) {
            for (const auto &[x, y] : {std::pair{0, 0}, {size.width / 2, size.height / 2}, {size.width - 1, size.height - 1}})
                ASSERT_EQ(m_pictures.Faces().Face(code)->GetPixel(x, y), fresh.Faces().Face(code)->GetPixel(x, y))
                    << "code " << code;
        }
        ASSERT_EQ(m_pictures.Backs().Count(), 3);
        ASSERT_EQ(m_pictures.Backs().Size(), size);
        EXPECT_EQ(m_pictures.Backs().Back(2)->GetPixel(size.width / 2, 0), fresh.Backs().Back(2)->GetPixel(size.width / 2, 0));
        EXPECT_EQ(m_pictures.Symbols().Size(), size);
        EXPECT_EQ(m_pictures.Symbols().Symbol(1)->GetPixel(1, 1), fresh.Symbols().Symbol(1)->GetPixel(1, 1));
    }
}

// A card-set file replaced under the same name is read again, not served from the kept sheet.
TEST_F(CardPicturesTest, AFileReplacedUnderTheSameNameIsReadAgain)
{
    Write("two.cards", Set({{71, 96}, {150, 200}}, 3));
    ASSERT_TRUE(Apply(Custom(100, 133)));
    ASSERT_EQ(m_pictures.Backs().Count(), 3);
    Write("two.cards", Set({{71, 96}, {150, 200}}, 5));
    ASSERT_TRUE(Apply(Custom(101, 135)));
    EXPECT_EQ(m_pictures.Backs().Count(), 5);
    EXPECT_EQ(m_pictures.Faces().Size(), (kreCardSize{101, 135}));
}

} // namespace
