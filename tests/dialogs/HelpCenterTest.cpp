// The Help Center: its hot spots, the check box that goes to the setting "help", and the
// layout of its picture and buttons.

#include "DialogTestSupport.h"
#include "kreHelpCenter.h"
#include "kreIfaceLayout.h"

#include <QCheckBox>
#include <QDialog>
#include <QTest>

#include <cstring>

namespace {

using namespace dialogtest;

struct SpotCase {
    const char *name;
    int x;
    int y;
    const char *action; // nullptr: no hot spot
};

const SpotCase kSpotCases[] = {
    {"Logo", 8, 16, "logo"},           {"LogoLastPixel", 168, 127, "logo"}, {"LogoRightEdge", 169, 60, nullptr},
    {"Index", 200, 150, "index"},      {"CardSets", 400, 160, "cardsets"},  {"Mail", 300, 470, "mail"},
    {"Contents", 200, 190, "help:contents"}, {"GameRules", 200, 220, "help:1000"}, {"Shortcuts", 700, 490, "help:912"},
    {"Latest", 300, 250, "latest"},    {"Nothing", 600, 300, nullptr},      {"Corner", 0, 0, nullptr},
};

class HotSpotTest : public ::testing::TestWithParam<SpotCase> {};

TEST_P(HotSpotTest, APointFindsItsSpot)
{
    const SpotCase &spot = GetParam();
    const char *found = kreHelpCenter::ActionAt(spot.x, spot.y);
    if (spot.action == nullptr)
        EXPECT_EQ(found, nullptr);
    else
        EXPECT_STREQ(found, spot.action);
}

INSTANTIATE_TEST_SUITE_P(Spots, HotSpotTest, ::testing::ValuesIn(kSpotCases), ByName());

TEST(HelpCenterTest, ClicksRunTheirActionsAndTheBoxIsHandedBackEitherWay)
{
    const QString data = QString::fromLatin1(QUILLON_BUILD_DIR) + QStringLiteral("/bin");
    std::vector<std::string> actions;
    QSize size;
    QRect play;
    bool showAtStart = true;
    WhenOpen([&](QWidget *dialog) {
        size = dialog->size();
        play = clWindow::FindItem(dialog, 1)->geometry();
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Quillon Help Center"));
        QWidget *face = dialog->childAt(250, 158);
        ASSERT_NE(face, nullptr);
        QTest::mouseClick(face, Qt::LeftButton, {}, QPoint(250, 158));
        QTest::mouseClick(face, Qt::LeftButton, {}, QPoint(600, 300)); // no spot
        QTest::mouseClick(face, Qt::LeftButton, {}, QPoint(200, 190));
        Click(dialog, kreHelpCenter::kShowAtStart);
        static_cast<QDialog *>(dialog)->reject(); // Escape or the frame
    });
    EXPECT_FALSE(kreHelpCenter::Run(nullptr, data, showAtStart, [&](const char *action) { actions.push_back(action); }));
    EXPECT_EQ(actions, (std::vector<std::string>{"index", "help:contents"}));
    EXPECT_FALSE(showAtStart);
    EXPECT_EQ(size, QSize(kreIfaceLayout::kHelpWidth, kreIfaceLayout::kHelpHeight));
    EXPECT_EQ(play, QRect(704, 512, 72, 24));
}

} // namespace
