// The display without a game: the table size rules, the four backgrounds and the mapping from
// card units to pixels.

#include "TableTestSupport.h"

#include <gtest/gtest.h>

namespace {

using namespace tabletest;

class clDisplayTest : public TableTest {};

TEST_F(clDisplayTest, TheSmallestTableIs640By480AndTheLayoutIsCentred)
{
    ASSERT_TRUE(StartDisplay());
    EXPECT_EQ(m_display.Width(), 640);
    EXPECT_EQ(m_display.Height(), 480);
    m_display.SetLayoutSize(8, 4);
    m_display.AreaChanged(800, 500);
    EXPECT_EQ(m_display.Width(), 800);
    EXPECT_EQ(m_display.Height(), 500);
    const kreTableGeometry geometry = m_display.Geometry();
    EXPECT_EQ(geometry.ToPixels(0, 0, 0, 0).x, (800 - 8 * 20) / 2);
    EXPECT_EQ(geometry.ToPixels(1.5, 0.5, 3, 0).x, 320 + 30 + 3);
    EXPECT_EQ(geometry.ToPixels(0, 0.5, 0, 0).y, (500 - 4 * 30) / 2 + 15);
}

TEST_F(clDisplayTest, AnAreaSmallerThanTheMinimumScrolls)
{
    ASSERT_TRUE(StartDisplay());
    m_display.SetLayoutSize(40, 2); // 800 pixels of cards
    m_display.AreaChanged(500, 300);
    EXPECT_EQ(m_display.Width(), 800);
    EXPECT_EQ(m_display.Height(), 480);
    EXPECT_TRUE(m_display.IsScrolling());
    EXPECT_EQ(m_display.ScrollMaxX(), 300);
    m_display.ScrollTo(1000, -5);
    EXPECT_EQ(m_display.ScrollX(), 300);
    EXPECT_EQ(m_display.ScrollY(), 0);
    EXPECT_EQ(m_display.AreaToTable(10, 20).x, 310);

    // Growing back beyond the table stops scrolling; the table never drops under the minimum.
    m_display.AreaChanged(1000, 700);
    EXPECT_FALSE(m_display.IsScrolling());
    EXPECT_EQ(m_display.Width(), 1000);
    m_display.AreaChanged(700, 500);
    EXPECT_EQ(m_display.Width(), 800);
    EXPECT_EQ(m_display.Height(), 500);
}

TEST_F(clDisplayTest, ThePointerNearAnEdgeScrollsTowardIt)
{
    ASSERT_TRUE(StartDisplay());
    EXPECT_FALSE(m_display.IsNearEdge(0, 0)); // nothing to scroll yet
    m_display.SetLayoutSize(40, 20);          // 800 x 600 of cards
    m_display.AreaChanged(500, 400);
    m_display.ScrollTo(100, 100);
    EXPECT_TRUE(m_display.IsNearEdge(14, 200));
    EXPECT_FALSE(m_display.IsNearEdge(15, 200));
    EXPECT_TRUE(m_display.IsNearEdge(250, 385));

    EXPECT_TRUE(m_display.AutoScrollStep(31, 390)); // left and down
    EXPECT_EQ(m_display.ScrollX(), 96);
    EXPECT_EQ(m_display.ScrollY(), 104);
    EXPECT_FALSE(m_display.AutoScrollStep(250, 200)); // far from every edge
    m_display.ScrollTo(0, 0);
    EXPECT_FALSE(m_display.AutoScrollStep(0, 0)); // already at the corner
}

TEST_F(clDisplayTest, ForcedVirtualSizeKeepsTheTableLarge)
{
    ASSERT_TRUE(StartDisplay());
    m_display.SetSizeSettings(kreTableSizeSettings{true, 1024, 768});
    m_display.AreaChanged(700, 500);
    EXPECT_EQ(m_display.Width(), 1024);
    EXPECT_EQ(m_display.Height(), 768);
}

TEST_F(clDisplayTest, AFadedBackgroundDarkensFromTopToBottom)
{
    ASSERT_TRUE(StartDisplay(1.0, kreTableBackground{kreBackgroundMode::kFaded, 0x00C08040, ""}));
    const clImage &surface = m_display.Surface();
    EXPECT_EQ(surface.GetPixel(5, 0), (clPixel{0xC0, 0x80, 0x40, 255}));
    EXPECT_EQ(surface.GetPixel(5, 479), (clPixel{0, 0, 0, 255}));
    for (int y = 1; y < 480; ++y)
        ASSERT_LE(surface.GetPixel(5, y).b, surface.GetPixel(5, y - 1).b);
    EXPECT_EQ(surface.GetPixel(300, 240), surface.GetPixel(5, 240));
}

TEST_F(clDisplayTest, ATiledPictureRepeatsFromTheCorner)
{
    clImage picture(3, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            picture.SetPixel(x, y, clPixel{static_cast<std::uint8_t>(10 * x), static_cast<std::uint8_t>(100 + y), 50, 255});
    ASSERT_TRUE(picture.SavePng("tile.png"));
    ASSERT_TRUE(StartDisplay(1.0, kreTableBackground{kreBackgroundMode::kTiled, 0, "tile.png"}));
    for (const auto &[x, y] : std::vector<std::pair<int, int>>{{0, 0}, {4, 1}, {638, 479}, {301, 240}})
        EXPECT_EQ(m_display.Surface().GetPixel(x, y), picture.GetPixel(x % 3, y % 2)) << x << "," << y;
}

TEST_F(clDisplayTest, AStretchedPictureCoversTheTable)
{
    clImage picture(2, 2);
    picture.SetPixel(0, 0, clPixel{1, 1, 1, 255});
    picture.SetPixel(1, 0, clPixel{2, 2, 2, 255});
    picture.SetPixel(0, 1, clPixel{3, 3, 3, 255});
    picture.SetPixel(1, 1, clPixel{4, 4, 4, 255});
    ASSERT_TRUE(picture.SavePng("stretch.png"));
    ASSERT_TRUE(StartDisplay(1.0, kreTableBackground{kreBackgroundMode::kStretched, 0, "stretch.png"}));
    EXPECT_EQ(m_display.Surface().GetPixel(10, 10).b, 1);
    EXPECT_EQ(m_display.Surface().GetPixel(630, 10).b, 2);
    EXPECT_EQ(m_display.Surface().GetPixel(10, 470).b, 3);
    EXPECT_EQ(m_display.Surface().GetPixel(630, 470).b, 4);
}

TEST_F(clDisplayTest, AMissingPictureFallsBackToSolidGreen)
{
    ASSERT_TRUE(StartDisplay(1.0, kreTableBackground{kreBackgroundMode::kStretched, 0x000000FF, "missing.png"}));
    EXPECT_EQ(m_display.Surface().GetPixel(100, 100), (clPixel{0, 0xFF, 0, 255}));
    EXPECT_EQ(m_display.GlobalBackground().mode, kreBackgroundMode::kSolid);
    EXPECT_EQ(m_display.GlobalBackground().colour, 0x00FF00u);
}

TEST_F(clDisplayTest, AGamesOwnBackgroundWinsOverTheGlobalOne)
{
    ASSERT_TRUE(StartDisplay());
    m_display.SetBackground(kreTableBackground{kreBackgroundMode::kSolid, kTableColour, ""},
                            kreTableBackground{kreBackgroundMode::kSolid, 0x00010203, ""});
    EXPECT_EQ(m_display.Surface().GetPixel(7, 7), (clPixel{1, 2, 3, 255}));
}

TEST_F(clDisplayTest, AutomaticSizeTakesTheLargestPresetThatFits)
{
    ASSERT_TRUE(StartDisplay());
    ASSERT_TRUE(m_display.UsePresetSize(0, 0));
    m_display.SetLayoutSize(10, 4);
    m_display.AreaChanged(800, 600);
    // Huge needs 1500 x 800, Large 1200 x 640, Medium 900 x 480, Small 710 x 384.
    EXPECT_EQ(m_display.CardWidth(), 71);
    EXPECT_EQ(m_display.CardHeight(), 96);
}

} // namespace
