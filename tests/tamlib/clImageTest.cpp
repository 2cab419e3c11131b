#include "clImage.h"

#include "CaseNames.h"
#include "ImageTestSupport.h"
#include "clError.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

using imagetest::Numbered;
using imagetest::Spot;
using imagetest::Solid;

constexpr clPixel kBlack{0, 0, 0, 255};
constexpr clPixel kWhite{255, 255, 255, 255};

TEST(ImageTest, CreatesZeroFilledPixelsOfItsOwn)
{
    clImage image(3, 2);
    EXPECT_EQ(image.Width(), 3);
    EXPECT_EQ(image.Height(), 2);
    EXPECT_EQ(image.Stride(), 12);
    EXPECT_FALSE(image.IsView());
    EXPECT_EQ(image.GetPixel(2, 1), (clPixel{0, 0, 0, 0}));
    EXPECT_EQ(image.Clip(), (clRect{0, 0, 3, 2}));
}

class ImageBadSizeTest : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(ImageBadSizeTest, IsRefused)
{
    const auto [width, height] = GetParam();
    clImage image;
    EXPECT_FALSE(image.Create(width, height));
    EXPECT_TRUE(image.IsEmpty());
    try {
        clImage thrown(width, height);
        FAIL() << "no error";
    } catch (const clError &error) {
        EXPECT_STREQ(error.Context(), "clImage::CreateImage");
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, ImageBadSizeTest,
                         ::testing::Values(std::pair{0, 5}, std::pair{5, 0}, std::pair{-1, 5},
                                           std::pair{65536, 65536}),
                         [](const ::testing::TestParamInfo<std::pair<int, int>> &param) {
                             return casename::Number(param.param.first) + "_by_" + casename::Number(param.param.second);
                         });

TEST(ImageTest, ViewSharesItsParentsPixels)
{
    clImage parent = Numbered(6, 5);
    clImage view;
    ASSERT_TRUE(view.CreateView(parent, 2, 1, 3, 2));
    EXPECT_TRUE(view.IsView());
    EXPECT_EQ(view.Stride(), parent.Stride());
    EXPECT_EQ(view.GetPixel(0, 0), parent.GetPixel(2, 1));
    view.SetPixel(2, 1, kWhite);
    EXPECT_EQ(parent.GetPixel(4, 2), kWhite);
    // Creating again gives the view pixels of its own; the parent is left alone.
    ASSERT_TRUE(view.Create(2, 2));
    EXPECT_FALSE(view.IsView());
    view.Fill(0xFF000000);
    EXPECT_EQ(parent.GetPixel(2, 1), Spot(2, 1));
}

TEST(ImageTest, ViewOfZeroSizeReachesTheParentsEdges)
{
    clImage parent = Numbered(6, 5);
    clImage view;
    ASSERT_TRUE(view.CreateView(parent, 2, 3));
    EXPECT_EQ(view.Width(), 4);
    EXPECT_EQ(view.Height(), 2);
    EXPECT_EQ(view.GetPixel(3, 1), Spot(5, 4));
}

TEST(ImageTest, ViewOutsideTheParentIsRefused)
{
    clImage parent(6, 5);
    clImage view;
    EXPECT_FALSE(view.CreateView(parent, 4, 0, 3, 1));
    EXPECT_FALSE(view.CreateView(parent, 0, 4, 1, 2));
    EXPECT_FALSE(view.CreateView(parent, -1, 0, 1, 1));
    EXPECT_FALSE(view.CreateView(parent, 6, 0));
    EXPECT_TRUE(view.IsEmpty());
}

TEST(ImageTest, CopyCutsTheSourceRectangleToClipAndBothImages)
{
    clImage source = Numbered(4, 4);
    clImage target = Solid(5, 5, kBlack);
    target.SetClip(clRect{0, 0, 5, 4});
    // Source rectangle (1,1)-(4,4) placed at (3,2): only its top-left 2 x 2 fits the clip.
    target.Copy(source, 3, 2, clRect{1, 1, 4, 4});
    EXPECT_EQ(target.GetPixel(3, 2), Spot(1, 1));
    EXPECT_EQ(target.GetPixel(4, 3), Spot(2, 2));
    EXPECT_EQ(target.GetPixel(3, 4), kBlack);
    EXPECT_EQ(target.GetPixel(2, 2), kBlack);
    // A negative destination point takes the source from further in.
    target.ResetClip();
    target.Copy(source, -2, -3);
    EXPECT_EQ(target.GetPixel(0, 0), Spot(2, 3));
    EXPECT_EQ(target.GetPixel(1, 0), Spot(3, 3));
    EXPECT_EQ(target.GetPixel(2, 0), kBlack);
    // An explicit clip replaces the image's own.
    clImage other = Solid(3, 3, kBlack);
    other.Copy(source, 0, 0, std::nullopt, clRect{1, 1, 2, 2});
    EXPECT_EQ(other.GetPixel(1, 1), Spot(1, 1));
    EXPECT_EQ(other.GetPixel(0, 0), kBlack);
    EXPECT_EQ(other.GetPixel(2, 2), kBlack);
}

TEST(ImageTest, CopyWithinOneImageMovesOverlappingRowsIntact)
{
    clImage image = Numbered(3, 4);
    image.Copy(image, 0, 1, clRect{0, 0, 3, 3}); // one row down
    for (int y = 1; y < 4; ++y)
        EXPECT_EQ(image.GetPixel(2, y), Spot(2, y - 1)) << y;
    image.Copy(image, 0, 0, clRect{0, 2, 3, 4}); // two rows up
    EXPECT_EQ(image.GetPixel(1, 0), Spot(1, 1));
    EXPECT_EQ(image.GetPixel(1, 1), Spot(1, 2));
}

struct PixelCase {
    const char *name;
    clPixel source;
    clPixel destination;
    clPixel expected;
};

std::string CaseName(const ::testing::TestParamInfo<PixelCase> &info)
{
    return info.param.name;
}

class BlendTest : public ::testing::TestWithParam<PixelCase> {};

TEST_P(BlendTest, GivesTheExpectedPixel)
{
    clImage source = Solid(1, 1, GetParam().source);
    clImage target = Solid(1, 1, GetParam().destination);
    target.Blend(source, 0, 0);
    EXPECT_EQ(target.GetPixel(0, 0), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BlendTest,
    ::testing::Values(PixelCase{"HalfWhiteOverBlack", {255, 255, 255, 128}, kBlack, {128, 128, 128, 255}},
                      PixelCase{"TransparentIsSkipped", {9, 9, 9, 0}, {1, 2, 3, 40}, {1, 2, 3, 40}},
                      PixelCase{"OpaqueCopiesColourKeepsAlpha", {10, 20, 30, 255}, {0, 0, 0, 7}, {10, 20, 30, 7}},
                      // (200*100 + 50*155) / 255 = 108.8, (0*100 + 255*155)/255 = 155, (100*100)/255 = 39.2
                      PixelCase{"Truncates", {200, 0, 100, 100}, {50, 255, 0, 255}, {108, 155, 39, 255}}),
    CaseName);

TEST(ImageTest, BlendInvertedOntoItselfInvertsColoursAndKeepsTransparentCorners)
{
    clImage card = Solid(2, 1, clPixel{10, 200, 255, 255});
    card.SetPixel(1, 0, clPixel{10, 200, 255, 0});
    card.BlendInverted(card, 0, 0);
    EXPECT_EQ(card.GetPixel(0, 0), (clPixel{245, 55, 0, 255}));
    EXPECT_EQ(card.GetPixel(1, 0), (clPixel{10, 200, 255, 0}));
}

class ComposeTest : public ::testing::TestWithParam<PixelCase> {};

TEST_P(ComposeTest, GivesTheExpectedPixel)
{
    clImage source = Solid(1, 1, GetParam().source);
    clImage target = Solid(1, 1, GetParam().destination);
    target.Compose(source, 0, 0);
    EXPECT_EQ(target.GetPixel(0, 0), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ComposeTest,
    ::testing::Values(PixelCase{"TransparentSourceLeavesPixel", {1, 2, 3, 0}, {4, 5, 6, 70}, {4, 5, 6, 70}},
                      PixelCase{"TransparentDestinationTakesSource", {1, 2, 3, 70}, {4, 5, 6, 0}, {1, 2, 3, 70}},
                      PixelCase{"OpaqueDestinationBlends", {255, 255, 255, 128}, kBlack, {128, 128, 128, 255}},
                      PixelCase{"OpaqueSourceCopies", {1, 2, 3, 255}, {4, 5, 6, 70}, {1, 2, 3, 255}},
                      // c = 100, v = 200: d = 200 * 155 / 255 = 121; colour (255*100 + 0*121) / 221 = 115;
                      // alpha 255 - 55 * 155 / 255 = 255 - 33 = 222.
                      PixelCase{"BothPartlyTransparent", {255, 0, 255, 100}, {0, 0, 255, 200}, {115, 0, 255, 222}}),
    CaseName);

TEST(ImageTest, FillsTakeAlphaFromTheColoursTopByte)
{
    clImage image(3, 3);
    image.Fill(0x80FF0000); // blue 255, alpha 128
    EXPECT_EQ(image.GetPixel(2, 2), (clPixel{255, 0, 0, 128}));
    image.SetClip(clRect{1, 1, 3, 3});
    image.FillRect(0xFF0000FF, clRect{0, 0, 2, 2});
    EXPECT_EQ(image.GetPixel(1, 1), (clPixel{0, 0, 255, 255}));
    EXPECT_EQ(image.GetPixel(0, 0), (clPixel{255, 0, 0, 128}));
    EXPECT_EQ(image.GetPixel(2, 1), (clPixel{255, 0, 0, 128}));
    image.SetAlpha(9);
    EXPECT_EQ(image.GetPixel(1, 1).a, 9);
}

TEST(ImageTest, ShadingWithATintedCopyDarkensWhiteTo191AndKeepsCorners)
{
    clImage card = Solid(2, 1, kWhite);
    card.SetPixel(1, 0, clPixel{255, 255, 255, 0});
    clImage shade;
    ASSERT_TRUE(shade.CreateCopy(card));
    shade.Tint(0x808080, 128);
    EXPECT_EQ(shade.GetPixel(0, 0), (clPixel{128, 128, 128, 128}));
    EXPECT_EQ(shade.GetPixel(1, 0).a, 0);
    card.Blend(shade, 0, 0);
    EXPECT_EQ(card.GetPixel(0, 0), (clPixel{191, 191, 191, 255}));
    EXPECT_EQ(card.GetPixel(1, 0), (clPixel{255, 255, 255, 0}));
}

TEST(ImageTest, GradientFadesToBlackAtTheLastRow)
{
    clImage image(2, 4);
    image.Fill(0x01020304);
    image.VerticalGradient(0x0000FF, 3);
    EXPECT_EQ(image.GetPixel(1, 0), (clPixel{0, 0, 255, 255}));
    EXPECT_EQ(image.GetPixel(1, 1), (clPixel{0, 0, 127, 255}));
    EXPECT_EQ(image.GetPixel(1, 2), (clPixel{0, 0, 0, 255}));
    EXPECT_EQ(image.GetPixel(1, 3), (clPixel{2, 3, 4, 1})); // below the gradient's rows
}

TEST(ImageTest, GradientOfOneRowFillsAndOfNoRowsDoesNothing)
{
    clImage image(2, 2);
    image.VerticalGradient(0x00FF00, 0);
    EXPECT_EQ(image.GetPixel(0, 0), (clPixel{0, 0, 0, 0}));
    image.VerticalGradient(0xFF00FF00, 1);
    EXPECT_EQ(image.GetPixel(1, 1), (clPixel{0, 255, 0, 255}));
}

TEST(ImageTest, StretchingTwoByTwoToFourByFourDoublesEachPixel)
{
    clImage source = Numbered(2, 2);
    clImage target = Solid(5, 5, kBlack);
    target.Stretch(source, 4, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(target.GetPixel(x, y), source.GetPixel(x / 2, y / 2)) << x << "," << y;
    EXPECT_EQ(target.GetPixel(4, 4), kBlack);
}

TEST(ImageTest, StretchingDownStepsFromTheFirstColumnAndRow)
{
    clImage source = Numbered(5, 3);
    clImage target(2, 2);
    target.Stretch(source, 2, 2);
    // Columns 0 and 2 (5/2 = 2.5 a step), rows 0 and 1 (1.5 a step).
    EXPECT_EQ(target.GetPixel(0, 0), Spot(0, 0));
    EXPECT_EQ(target.GetPixel(1, 0), Spot(2, 0));
    EXPECT_EQ(target.GetPixel(1, 1), Spot(2, 1));
}

TEST(ImageTest, TilingRepeatsFromTheTopLeftAndStopsAtTheArea)
{
    clImage source = Numbered(2, 2);
    clImage target = Solid(6, 4, kBlack);
    target.Tile(source, 5, 3);
    EXPECT_EQ(target.GetPixel(4, 2), Spot(0, 0));
    EXPECT_EQ(target.GetPixel(3, 1), Spot(1, 1));
    EXPECT_EQ(target.GetPixel(5, 0), kBlack);
    EXPECT_EQ(target.GetPixel(0, 3), kBlack);
}

TEST(ImageTest, MovingHandsThePixelsOverAndViewsStayValid)
{
    clImage owner = Numbered(3, 3);
    clImage view;
    ASSERT_TRUE(view.CreateView(owner, 1, 1));
    clImage moved = std::move(owner);
    EXPECT_TRUE(owner.IsEmpty());
    EXPECT_EQ(view.GetPixel(0, 0), moved.GetPixel(1, 1));
}

} // namespace
