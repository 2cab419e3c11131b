#include "kreCardSetInfo.h"
#include "kreCardSizes.h"

#include <gtest/gtest.h>

namespace {

struct WantedCase {
    const char *name;
    kreCardSizeRequest request;
    kreCardSize wanted;
};

kreCardSizeRequest Automatic(int columns, int rows, int width, int height, int minSize = 0, int maxSize = 0)
{
    kreCardSizeRequest request;
    request.minSize = minSize;
    request.maxSize = maxSize;
    request.layoutColumns = columns;
    request.layoutRows = rows;
    request.surfaceWidth = width;
    request.surfaceHeight = height;
    return request;
}

kreCardSizeRequest Custom(int width, int height)
{
    kreCardSizeRequest request = Automatic(10, 4, 800, 600);
    request.mode = kreCardSizeMode::Custom;
    request.custom = {width, height};
    return request;
}

kreCardSizeRequest Native(int k)
{
    kreCardSizeRequest request = Automatic(10, 4, 800, 600);
    request.mode = kreCardSizeMode::Native;
    request.native = k;
    return request;
}

class WantedCardSizeTest : public ::testing::TestWithParam<WantedCase> {};

TEST_P(WantedCardSizeTest, ChoosesTheSize)
{
    kreCardSetInfo faces;
    faces.SetCardSizes({{71, 96}, {150, 200}});
    const kreCardSize wanted = WantedCardSize(GetParam().request, &faces);
    EXPECT_EQ(wanted.width, GetParam().wanted.width);
    EXPECT_EQ(wanted.height, GetParam().wanted.height);
}

// Huge 150×200, Large 120×160, Medium 90×120, Small 71×96, Tiny 53×72.
INSTANTIATE_TEST_SUITE_P(
    Cases, WantedCardSizeTest,
    ::testing::Values(
        // 10 × 4 on 800 × 600: Huge needs 1500 × 800, Large 1200 × 640, Medium 900 × 480.
        WantedCase{"AutomaticTakesTheLargestThatFits", Automatic(10, 4, 800, 600), {71, 96}},
        WantedCase{"AutomaticOnAWideTable", Automatic(10, 4, 1500, 800), {150, 200}},
        WantedCase{"ExactFitCounts", Automatic(10, 4, 900, 480), {90, 120}},
        WantedCase{"NothingFitsGivesTheSmallestAllowed", Automatic(10, 4, 100, 100), {53, 72}},
        WantedCase{"NothingFitsWithAMinimum", Automatic(10, 4, 100, 100, 3, 0), {90, 120}},
        WantedCase{"MaximumCapsTheChoice", Automatic(10, 4, 5000, 5000, 0, 2), {120, 160}},
        WantedCase{"NamedSizeIgnoresTheTable", Automatic(10, 4, 100, 100, 2, 2), {120, 160}},
        WantedCase{"EmptyRangeGivesHuge", Automatic(10, 4, 100, 100, 2, 3), {150, 200}},
        WantedCase{"SettingsOutOfRangeCountAsAutomatic", Automatic(10, 4, 800, 600, 9, -1), {71, 96}},
        WantedCase{"CustomSize", Custom(100, 140), {100, 140}},
        WantedCase{"CustomWithoutASizeFallsBackToPresets", Custom(0, 140), {71, 96}},
        WantedCase{"NativeSheet", Native(1), {150, 200}},
        WantedCase{"NativeSheetMissingFallsBackToPresets", Native(2), {71, 96}}),
    [](const ::testing::TestParamInfo<WantedCase> &param) { return std::string(param.param.name); });

TEST(WantedCardSize, NativeWithoutAFaceFileFallsBackToPresets)
{
    const kreCardSize wanted = WantedCardSize(Native(0), nullptr);
    EXPECT_EQ(wanted, (kreCardSize{71, 96}));
}

} // namespace
