// The resting places of a move animation.

#include "kreAnimation.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(kreAnimationTest, EightStepsRestAtEvenPlacesAndEndExactly)
{
    kreAnimation animation;
    animation.Start({0, 0}, {70, 14}, 8, 10);
    std::vector<int> xs, ys;
    kreTablePoint position;
    while (animation.Tick(position)) {
        xs.push_back(position.x);
        ys.push_back(position.y);
    }
    EXPECT_EQ(xs, (std::vector<int>{10, 20, 30, 40, 50, 60, 70}));
    EXPECT_EQ(ys, (std::vector<int>{2, 4, 6, 8, 10, 12, 14}));
    EXPECT_FALSE(animation.IsRunning());
}

TEST(kreAnimationTest, StepsTruncateTowardZeroInBothDirections)
{
    kreAnimation animation;
    animation.Start({100, 0}, {0, 10}, 4, 5);
    kreTablePoint position;
    ASSERT_TRUE(animation.Tick(position));
    EXPECT_EQ(position.x, 67); // 100 + (-100 * 1) / 3
    EXPECT_EQ(position.y, 3);
    ASSERT_TRUE(animation.Tick(position));
    ASSERT_TRUE(animation.Tick(position));
    EXPECT_EQ(position.x, 0);
    EXPECT_EQ(position.y, 10);
    EXPECT_FALSE(animation.Tick(position));
}

TEST(kreAnimationTest, NoDelayOrASingleStepDoesNotRun)
{
    kreAnimation animation;
    kreTablePoint position;
    animation.Start({0, 0}, {10, 10}, 1, 10);
    EXPECT_FALSE(animation.Tick(position));
    animation.Start({0, 0}, {10, 10}, 4, 0);
    EXPECT_FALSE(animation.Tick(position));
}

} // namespace
