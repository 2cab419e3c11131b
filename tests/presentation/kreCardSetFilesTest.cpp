#include "CardSetTestSupport.h"
#include "kreCardBacks.h"
#include "kreCardPictures.h"
#include "kreCardSet.h"
#include "kreCardSetInfo.h"
#include "kreCardSetList.h"
#include "kreCardSymbols.h"

#include <gtest/gtest.h>

namespace {

using namespace cardtest;

// A stored file guards the format: should the writer and the reader ever drift apart
// together, this file still holds the old layout.
TEST(StoredCardSet, TinyFileReadsAsWritten)
{
    const std::string path = QUILLON_TEST_DATA "/cards/tiny.cards";
    kreCardSetInfo info;
    ASSERT_TRUE(info.Read(path.c_str())) << info.LastError();
    EXPECT_EQ(info.Name(), "Tiny");
    EXPECT_EQ(info.Level(), 2);
    EXPECT_EQ(info.CardSizes(), (std::vector<kreCardSize>{{2, 3}}));

    kreCardSet faces;
    ASSERT_TRUE(faces.Load(path.c_str(), 0)) << faces.LastError();
    EXPECT_EQ(faces.Face(12)->GetPixel(1, 2), ColourOf(kFaces, 0, 13));
    EXPECT_EQ(faces.Face(12)->GetPixel(0, 0).a, 0); // the mask's black corner
    kreCardBacks backs;
    ASSERT_TRUE(backs.Load(path.c_str(), 0));
    EXPECT_EQ(backs.Count(), 2);
    kreCardSymbols symbols;
    ASSERT_TRUE(symbols.Load(path.c_str(), 0));
    EXPECT_EQ(symbols.Symbol(15)->GetPixel(1, 1), ColourOf(kSymbols, 0, 15));
}

// The default deck built next to the programs.
class DefaultDeckTest : public ::testing::Test {
protected:
    static std::string Path() { return QUILLON_BUILD_DIR "/bin/vorta.cards"; }
};

TEST_F(DefaultDeckTest, OffersEveryPresetSize)
{
    kreCardSetInfo info;
    ASSERT_TRUE(info.Read(Path().c_str())) << "build the default target first: " << info.LastError();
    for (const kreCardSize &preset : kreCardSizes::kPresets) {
        EXPECT_NE(std::find(info.CardSizes().begin(), info.CardSizes().end(), preset), info.CardSizes().end());
        EXPECT_NE(std::find(info.BackSizes().begin(), info.BackSizes().end(), preset), info.BackSizes().end());
        EXPECT_NE(std::find(info.SymbolSizes().begin(), info.SymbolSizes().end(), preset), info.SymbolSizes().end());
    }
}

TEST_F(DefaultDeckTest, EveryPresetLoadsWithoutScaling)
{
    kreCardSetInfo info;
    ASSERT_TRUE(info.Read(Path().c_str()));
    kreCardSetList list;
    list.Add(info);
    for (int preset = 1; preset <= kreCardSizes::kPresetCount; ++preset) {
        kreCardSizeRequest request;
        request.minSize = preset;
        request.maxSize = preset;
        kreCardChoice choice{Path(), Path(), Path(), 0};
        kreCardPictures pictures;
        ASSERT_TRUE(pictures.Apply(request, list, choice)) << "preset " << preset;
        EXPECT_EQ(pictures.Faces().Size(), kreCardSizes::Preset(preset));
        EXPECT_TRUE(pictures.Faces().Face(54)->IsView()) << "preset " << preset;
        EXPECT_GE(pictures.Backs().Count(), 6);
        EXPECT_EQ(pictures.Symbols().Count(), 16);
        // Corners see through, the middle of a card is opaque paper.
        const clImage &ace = *pictures.Faces().Face(0);
        EXPECT_EQ(ace.GetPixel(0, 0).a, 0);
        EXPECT_EQ(ace.GetPixel(ace.Width() / 2, 2).a, 255);
        EXPECT_EQ(pictures.Backs().Back(0)->GetPixel(0, 0).a, 0);
        EXPECT_EQ(choice.faceFile, Path());
    }
}

} // namespace
