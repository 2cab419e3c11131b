// The sprite stack on a small surface: laying, taking off and replacing pictures leaves the
// surface exactly as the sprites still shown would draw it.

#include "kreSprite.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr clPixel kGround{10, 20, 30, 255};

clImage Solid(int width, int height, clPixel colour)
{
    clImage image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.SetPixel(x, y, colour);
    return image;
}

class kreSpriteTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_surface = Solid(60, 40, kGround);
        m_stack.SetSurface(&m_surface);
        m_stack.SetInvalidateHandler([this](const clRect &rect) { m_invalid.push_back(rect); });
    }

    clImage m_surface;
    kreSpriteStack m_stack;
    std::vector<clRect> m_invalid;
};

TEST_F(kreSpriteTest, HidingACardUnderTwoOthersKeepsThemDrawn)
{
    clImage red = Solid(20, 20, clPixel{0, 0, 255, 255});
    clImage green = Solid(20, 20, clPixel{0, 255, 0, 255});
    clImage blue = Solid(20, 20, clPixel{255, 0, 0, 255});
    kreSprite a, b, c;
    a.SetPicture(&red);
    b.SetPicture(&green);
    c.SetPicture(&blue);
    m_stack.Show(a, 10, 10);
    m_stack.Show(b, 15, 15);
    m_stack.Show(c, 20, 5);

    m_stack.Hide(a);

    EXPECT_FALSE(a.IsShown());
    EXPECT_EQ(m_stack.Count(), 2);
    EXPECT_EQ(m_surface.GetPixel(11, 11), kGround);          // only a lay there
    EXPECT_EQ(m_surface.GetPixel(16, 20), (clPixel{0, 255, 0, 255})); // b over a
    EXPECT_EQ(m_surface.GetPixel(25, 12), (clPixel{255, 0, 0, 255})); // c over a and b
    m_stack.Hide(c);
    m_stack.Hide(b);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 60; ++x)
            ASSERT_EQ(m_surface.GetPixel(x, y), kGround) << x << "," << y;
}

TEST_F(kreSpriteTest, ReplacingAPictureKeepsItsPlaceInTheStack)
{
    clImage red = Solid(20, 20, clPixel{0, 0, 255, 255});
    clImage green = Solid(20, 20, clPixel{0, 255, 0, 255});
    clImage white = Solid(20, 20, clPixel{255, 255, 255, 255});
    kreSprite below, above;
    below.SetPicture(&red);
    above.SetPicture(&green);
    m_stack.Show(below, 0, 0);
    m_stack.Show(above, 10, 10);

    m_stack.Replace(below, &white);

    EXPECT_EQ(m_stack.Top(), &above);
    EXPECT_EQ(m_surface.GetPixel(5, 5), (clPixel{255, 255, 255, 255}));
    EXPECT_EQ(m_surface.GetPixel(15, 15), (clPixel{0, 255, 0, 255}));
    m_stack.Hide(above);
    m_stack.Hide(below);
    EXPECT_EQ(m_surface.GetPixel(5, 5), kGround);
    EXPECT_EQ(m_surface.GetPixel(15, 15), kGround);
}

TEST_F(kreSpriteTest, ASpriteOfALowerOrderIsLaidUnderThoseAboveIt)
{
    clImage red = Solid(20, 20, clPixel{0, 0, 255, 255});
    clImage green = Solid(20, 20, clPixel{0, 255, 0, 255});
    kreSprite low, high;
    low.SetPicture(&red);
    high.SetPicture(&green);
    low.SetOrder(1);
    high.SetOrder(2);
    m_stack.Show(high, 10, 10);
    m_stack.Show(low, 0, 0);

    EXPECT_EQ(m_stack.Top(), &high);
    EXPECT_EQ(m_stack.Bottom(), &low);
    EXPECT_EQ(m_surface.GetPixel(15, 15), (clPixel{0, 255, 0, 255}));
    EXPECT_EQ(m_surface.GetPixel(5, 5), (clPixel{0, 0, 255, 255}));
    m_stack.Hide(high);
    EXPECT_EQ(m_surface.GetPixel(15, 15), (clPixel{0, 0, 255, 255}));
    m_stack.Hide(low);
    EXPECT_EQ(m_surface.GetPixel(15, 15), kGround);
    EXPECT_EQ(m_surface.GetPixel(5, 5), kGround);
}

TEST_F(kreSpriteTest, TransparentPixelsShowWhatLiesBelowAndSpritesMayLeaveTheSurface)
{
    clImage picture = Solid(10, 10, clPixel{0, 0, 255, 255});
    picture.SetPixel(0, 0, clPixel{0, 0, 0, 0});
    kreSprite sprite;
    sprite.SetPicture(&picture);
    m_stack.Show(sprite, -5, 35);

    EXPECT_EQ(m_surface.GetPixel(0, 35), (clPixel{0, 0, 255, 255}));
    m_stack.Show(sprite, 0, 0);
    EXPECT_EQ(m_surface.GetPixel(0, 0), kGround);
    EXPECT_EQ(m_surface.GetPixel(0, 35), kGround);
    EXPECT_EQ(m_surface.GetPixel(9, 9), (clPixel{0, 0, 255, 255}));
    EXPECT_FALSE(m_invalid.empty());
}

TEST_F(kreSpriteTest, SuspendedDrawingKeepsTheStackAndRedrawLaysItAll)
{
    clImage red = Solid(10, 10, clPixel{0, 0, 255, 255});
    kreSprite sprite;
    sprite.SetPicture(&red);
    m_stack.SetSuspended(true);
    m_stack.Show(sprite, 30, 20);

    EXPECT_TRUE(sprite.IsShown());
    EXPECT_EQ(m_surface.GetPixel(35, 25), kGround);
    m_stack.SetSuspended(false);
    m_stack.Redraw();
    EXPECT_EQ(m_surface.GetPixel(35, 25), (clPixel{0, 0, 255, 255}));
}

} // namespace
