#include "clDevice.h"

#include "ImageTestSupport.h"

#include <gtest/gtest.h>

namespace {

TEST(DeviceTest, SurfacePixelsAreTheWrappedImagesTopRowFirst)
{
    clDevice device;
    clImage surface;
    ASSERT_TRUE(device.CreateSurface(4, 3, surface));
    EXPECT_TRUE(surface.IsView());
    EXPECT_EQ(device.Stride(), 16);
    surface.SetPixel(1, 2, clPixel{10, 20, 30, 40});
    const std::uint8_t *p = device.Bits() + 2 * device.Stride() + 1 * 4;
    EXPECT_EQ(p[0], 10); // blue
    EXPECT_EQ(p[1], 20);
    EXPECT_EQ(p[2], 30); // red
    EXPECT_EQ(p[3], 40);
}

TEST(DeviceTest, RecreatingGivesAFreshSurfaceOfTheNewSize)
{
    clDevice device;
    clImage surface;
    ASSERT_TRUE(device.CreateSurface(4, 3, surface));
    surface.Fill(0xFFFFFFFF);
    ASSERT_TRUE(device.CreateSurface(6, 5, surface));
    EXPECT_EQ(surface.Width(), 6);
    EXPECT_EQ(surface.Height(), 5);
    EXPECT_EQ(surface.Bits(), device.Bits());
    EXPECT_EQ(surface.GetPixel(5, 4), (clPixel{0, 0, 0, 0}));
}

TEST(DeviceTest, RefusedSizeLeavesNoSurface)
{
    clDevice device;
    clImage surface;
    ASSERT_TRUE(device.CreateSurface(4, 3, surface));
    EXPECT_FALSE(device.CreateSurface(0, 3, surface));
    EXPECT_FALSE(device.HasSurface());
    EXPECT_TRUE(surface.IsEmpty());
    EXPECT_FALSE(device.CreateSurface(3, -1, surface));
}

TEST(DeviceTest, CopiesARectangleFromASourcePointCutToTheTarget)
{
    clDevice device;
    clImage surface;
    ASSERT_TRUE(device.CreateSurface(8, 8, surface));
    surface.Copy(imagetest::Numbered(8, 8), 0, 0);
    clImage window = imagetest::Solid(4, 4, clPixel{0, 0, 0, 255});
    device.CopyTo(window, 2, 1, 5, 2, 6, 3);
    EXPECT_EQ(window.GetPixel(2, 1), imagetest::Spot(6, 3));
    EXPECT_EQ(window.GetPixel(3, 2), imagetest::Spot(7, 4));
    EXPECT_EQ(window.GetPixel(1, 1), (clPixel{0, 0, 0, 255}));
    EXPECT_EQ(window.GetPixel(3, 3), (clPixel{0, 0, 0, 255}));
    device.CopyTo(window, clRect{0, 0, 1, 1});
    EXPECT_EQ(window.GetPixel(0, 0), imagetest::Spot(0, 0));
}

} // namespace
