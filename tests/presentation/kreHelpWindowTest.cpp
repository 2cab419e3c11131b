#include "kreHelpWindow.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

void Write(const QString &path, const char *text)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

struct TopicCase {
    const char *name;
    const char *topic;
    const char *page; // "" for none
};

const TopicCase kTopicCases[] = {
    {"OwnPage", "klondike", "klondike.html"},
    {"MissingPageGivesContents", "spider", "index.html"},
    {"Contents", "index", "index.html"},
    {"PathIsNoTopic", "../secret", "index.html"},
    {"EmptyTopic", "", "index.html"},
    {"NullTopic", nullptr, "index.html"},
    {"ListedNumberWithItsPlace", "2001", "klondike.html#klondike"},
    {"ListedPageOutsideTheFolderIsRefused", "66", "index.html"},
    {"ListedPageThatIsMissing", "67", "index.html"},
};

class HelpTopicTest : public ::testing::TestWithParam<TopicCase> {};

TEST_P(HelpTopicTest, TopicOpensItsPage)
{
    QTemporaryDir root;
    QDir().mkpath(root.filePath("help"));
    Write(root.filePath("help/index.html"), "<h1>Contents</h1>");
    Write(root.filePath("help/klondike.html"), "<h1>Klondike</h1>");
    Write(root.filePath("secret.html"), "<h1>Secret</h1>");
    Write(root.filePath("help/topics.txt"),
          "# topics\n2001 klondike.html#klondike\n66 ../secret.html\n67 spider.html\n");
    kreHelpWindow help(root.filePath("help"));
    EXPECT_EQ(help.PageFor(GetParam().topic), QDir(root.filePath("help")).filePath(GetParam().page));
}

INSTANTIATE_TEST_SUITE_P(Topics, HelpTopicTest, ::testing::ValuesIn(kTopicCases),
                         [](const ::testing::TestParamInfo<TopicCase> &testCase) { return std::string(testCase.param.name); });

TEST(HelpWindowTest, ShowsThePageInItsWindow)
{
    QTemporaryDir root;
    Write(root.filePath("index.html"), "<h1>Contents</h1><p>All games</p>");
    kreHelpWindow help(root.path());
    help.Open("missing");
    ASSERT_NE(help.Window(), nullptr);
    EXPECT_TRUE(help.Window()->isVisible());
    EXPECT_TRUE(help.Browser()->toPlainText().contains("All games"));
}

TEST(HelpWindowTest, WithoutPagesSaysWhereItLooked)
{
    QTemporaryDir root;
    kreHelpWindow help(root.filePath("help"));
    help.Open("index");
    EXPECT_EQ(help.PageFor("index"), QString());
    EXPECT_TRUE(help.Browser()->toPlainText().contains("not installed"));
}

} // namespace
