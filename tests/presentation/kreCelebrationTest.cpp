// The celebration on the table: pictures scattered over the table while a results dialog is
// open, the back now and then, and the table as it was once the dialog has closed.

#include "StatisticsTestSupport.h"
#include "TableTestSupport.h"

#include "kreCelebration.h"
#include "kreResultsDialog.h"

#include <QTest>

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

using namespace tabletest;

class CelebrationTest : public TableTest {
protected:
    void SetUp() override
    {
        TableTest::SetUp();
        ASSERT_TRUE(StartGame("s0: #5C #6D\nw0: 9H\nt0: KC QH\nt1: 2S\n"));
        m_before = Pixels();
    }

    std::vector<std::uint8_t> Pixels() const
    {
        const clImage &surface = m_display.Surface();
        std::vector<std::uint8_t> pixels(static_cast<std::size_t>(surface.Stride()) * surface.Height());
        std::memcpy(pixels.data(), surface.Bits(), pixels.size());
        return pixels;
    }
    // Pixels of the surface that differ from the table before the celebration.
    int Changed() const
    {
        const std::vector<std::uint8_t> now = Pixels();
        int changed = 0;
        for (std::size_t i = 0; i < now.size(); i += 4)
            changed += std::memcmp(&now[i], &m_before[i], 4) != 0 ? 1 : 0;
        return changed;
    }

    std::vector<std::uint8_t> m_before;
};

TEST_F(CelebrationTest, TicksScatterCardsAndStopLaysTheTableAgain)
{
    kreCelebration celebration(*m_graphics, 7);
    int faces = 0, backs = 0;
    for (int tick = 0; tick < 1200; ++tick) {
        const int code = celebration.Tick();
        ASSERT_GE(code, -1);
        ASSERT_LT(code, kreCelebration::kCardCodes);
        (code < 0 ? backs : faces) += 1;
    }
    EXPECT_GT(Changed(), 0);
    // One tick in twelve shows the back: about a hundred of 1200.
    EXPECT_GT(backs, 60);
    EXPECT_LT(backs, 140);
    celebration.Stop();
    EXPECT_EQ(Changed(), 0);
}

TEST_F(CelebrationTest, AScatteredPictureIsACardsFace)
{
    kreCelebration celebration(*m_graphics, 3);
    // Pixels of a face's colour on the table (a face of the test card set is one colour).
    auto count = [this](int code) {
        const clPixel face = FacePixel(code);
        const clImage &surface = m_display.Surface();
        int pixels = 0;
        for (int y = 0; y < surface.Height(); ++y)
            for (int x = 0; x < surface.Width(); ++x) {
                const clPixel p = surface.GetPixel(x, y);
                pixels += p.b == face.b && p.g == face.g && p.r == face.r ? 1 : 0;
            }
        return pixels;
    };
    for (int tick = 0; tick < 5; ++tick) {
        std::vector<int> before(kreCelebration::kCardCodes);
        for (int code = 0; code < kreCelebration::kCardCodes; ++code)
            before[static_cast<std::size_t>(code)] = count(code);
        const int code = celebration.Tick();
        if (code < 0)
            continue;
        EXPECT_GT(count(code), before[static_cast<std::size_t>(code)]) << code;
    }
    celebration.Stop();
}

TEST_F(CelebrationTest, PlaysWhileTheResultsDialogIsOpenAndStopsWithIt)
{
    stattest::StatisticsFixture statistics;
    kreGameResult won;
    won.gameNumber = 5;
    won.score = 52;
    won.time = 1234;
    won.won = true;
    ASSERT_TRUE(statistics.statistics->Record(won, false));
    kreCelebration celebration(*m_graphics, 11);
    bool runningWhileOpen = false;
    int ticksWhileOpen = 0, changedWhileOpen = 0;
    stattest::WhenOpen([&](QWidget *dialog) {
        QTest::qWait(450);
        runningWhileOpen = celebration.IsRunning();
        ticksWhileOpen = celebration.Ticks();
        changedWhileOpen = Changed();
        stattest::ButtonOf(dialog, kreResultsDialog::kNext)->click();
    });
    const kreResultsDialog::Outcome outcome =
        kreResultsDialog::Run(nullptr, *statistics.statistics, statistics.settings, won, &celebration);
    EXPECT_EQ(outcome.choice, kreResultsDialog::Choice::kNext);
    EXPECT_TRUE(runningWhileOpen);
    EXPECT_GE(ticksWhileOpen, 2);
    EXPECT_GT(changedWhileOpen, 0);
    EXPECT_FALSE(celebration.IsRunning());
    EXPECT_EQ(Changed(), 0);
    // No tick comes after the dialog closed.
    QTest::qWait(250);
    EXPECT_EQ(Changed(), 0);
}

} // namespace
