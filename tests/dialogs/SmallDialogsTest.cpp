// The small dialogs: the question, the game number with its wrap-around, the custom card size
// with its limits, adding games, and the card-back strip's geometry.

#include "DialogTestSupport.h"
#include "clEditBox.h"
#include "kreAddGameDialog.h"
#include "kreCustomSizeDialog.h"
#include "krePromptDialog.h"
#include "kreResourceIds.h"
#include "kreSelectBack.h"
#include "kreSelectDialog.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace {

using namespace dialogtest;

// Tests the small dialogs by scripting them while they are open and then checking what their
// static entry points hand back. Most tests register a WhenOpen callback that types into fields,
// clicks controls by id and reads state, then call Run or Ask, which opens the dialog and fires
// that callback. Type and Text reach an edit field by binding a clEditBox to the dialog and
// control id. Parameterized suites run tables of cases through the game-number arrows, the
// custom-size limits and the card-back strip geometry. The custom-size tests share static state
// through SetLastWasCustom, so each one sets it before opening.
void Type(QWidget *dialog, int id, const char *text)
{
    clEditBox field;
    field.Initialize(dialog, id);
    field.SetText(text);
}

// Reads into a zeroed 64-char buffer; when GetText returns false the result is an empty string, so
// a failed read looks the same as an empty field.
std::string Text(QWidget *dialog, int id)
{
    clEditBox field;
    field.Initialize(dialog, id);
    char text[64] = {};
    return field.GetText(text, sizeof text) ? text : "";
}

TEST(PromptDialogTest, AsksUnderTheCallersTitleAndAnswersYesOrNo)
{
    // Runs once answering yes and once answering no, so a prompt that always returns the same
    // value fails one pass.
    for (const bool yes : {true, false}) {
        std::string question;
        std::string title;
        // The question and title the prompt shows are written back through these pointers and
        // compared below.
        AnswerPrompt(yes, &question, &title);
        EXPECT_EQ(krePromptDialog::Ask(nullptr, "Start over?", "Restart"), yes);
        EXPECT_EQ(question, "Start over?");
        EXPECT_EQ(title, "Restart");
    }
}

// ------------------------------------------------------------------------------- select game
struct StepCase {
    const char *name;
    const char *start;
    // Control id clicked after typing the start text, either kUp or kDown.
    int button;
    // Both the text shown after the step and the number Run hands back.
    const char *expected;
};

// Game numbers run from 1 to 2147483647. Down from 1 wraps to the top and up from the top wraps to
// 1. A start of 0, a non-number or a value above the range such as 3000000000 counts as outside
// it: up gives 1, and down from 0 wraps to 2147483647.
const StepCase kStepCases[] = {
    {"UpFromOne", "1", kreSelectDialog::kUp, "2"},
    {"DownFromOneWraps", "1", kreSelectDialog::kDown, "2147483647"},
    {"UpFromLastWraps", "2147483647", kreSelectDialog::kUp, "1"},
    {"DownFromLast", "2147483647", kreSelectDialog::kDown, "2147483646"},
    {"UpFromZero", "0", kreSelectDialog::kUp, "1"},
    {"DownFromZeroWraps", "0", kreSelectDialog::kDown, "2147483647"},
    {"UpFromTextStartsAtOne", "abc", kreSelectDialog::kUp, "1"},
    {"UpPastTheLastWraps", "3000000000", kreSelectDialog::kUp, "1"},
};

class SelectGameStepTest : public ::testing::TestWithParam<StepCase> {};

TEST_P(SelectGameStepTest, ArrowsStepWithWrapAround)
{
    const StepCase &step = GetParam();
    // Starts at 5, which no case expects, so the check on number shows Run wrote the stepped
    // value.
    std::int32_t number = 5;
    std::string shown;
    WhenOpen([&](QWidget *dialog) {
        Type(dialog, kreSelectDialog::kNumber, step.start);
        Click(dialog, step.button);
        shown = Text(dialog, kreSelectDialog::kNumber);
        // Button 1 accepts, so Run returns true and hands back the field's number.
        Click(dialog, 1);
    });
    ASSERT_TRUE(kreSelectDialog::Run(nullptr, number));
    EXPECT_EQ(shown, step.expected);
    EXPECT_EQ(std::to_string(number), step.expected);
}

INSTANTIATE_TEST_SUITE_P(Steps, SelectGameStepTest, ::testing::ValuesIn(kStepCases), ByName());

TEST(SelectGameTest, StartsAtTheCurrentNumberAndRefusesWhatIsNoGameNumber)
{
    std::int32_t number = 1234;
    std::string initial;
    bool closedEarly = false;
    WhenOpen([&](QWidget *dialog) {
        initial = Text(dialog, kreSelectDialog::kNumber);
        // Zero, a negative, a word, an empty field and 2147483648 (one past the top) must all be
        // refused.
        for (const char *refused : {"0", "-5", "twelve", "", "2147483648"}) {
            Type(dialog, kreSelectDialog::kNumber, refused);
            static_cast<QDialog *>(dialog)->accept(); // Enter, whatever the Play button shows
            // Accumulated over every refused input, so a close on any one of them is caught.
            closedEarly = closedEarly || !dialog->isVisible();
        }
        // A valid number and button 1 finally close the dialog, proving the refusals left it
        // usable.
        Type(dialog, kreSelectDialog::kNumber, "77");
        Click(dialog, 1);
    });
    ASSERT_TRUE(kreSelectDialog::Run(nullptr, number));
    EXPECT_EQ(initial, "1234");
    EXPECT_FALSE(closedEarly);
    EXPECT_EQ(number, 77);
}

TEST(SelectGameTest, PlayIsGreyedWhileTheFieldIsNoNumberAndRandomGivesOne)
{
    std::int32_t number = 9;
    bool greyed = false;
    std::string random;
    WhenOpen([&](QWidget *dialog) {
        auto *field = qobject_cast<QLineEdit *>(clWindow::FindItem(dialog, kreSelectDialog::kNumber));
        field->clear();
        field->insert(QStringLiteral("x")); // typed: re-validated
        // Button 1 (Play) must be disabled while the field holds "x".
        greyed = !clWindow::FindItem(dialog, 1)->isEnabled();
        Click(dialog, kreSelectDialog::kRandom);
        random = Text(dialog, kreSelectDialog::kNumber);
        // Button 2 cancels, so Run returns false and number keeps its 9.
        Click(dialog, 2);
    });
    EXPECT_FALSE(kreSelectDialog::Run(nullptr, number));
    EXPECT_EQ(number, 9); // cancelled: unchanged
    EXPECT_TRUE(greyed);
    // stoll throws on non-numeric text, which fails the test. The value is checked against the
    // full game range 1..2147483647.
    const long long value = std::stoll(random);
    EXPECT_GE(value, 1);
    EXPECT_LE(value, 2147483647LL);
}

// ------------------------------------------------------------------------------- custom size
TEST(CustomSizeTest, ListsTheNativeSizesAndHandsBackTheChosenOne)
{
    // Clears the remembered option so the dialog opens on the native list. A value left true would
    // open it on the custom option.
    kreCustomSizeDialog::SetLastWasCustom(false);
    kreSettings settings;
    // Non-zero values that accepting a native size is expected to reset to 0.
    settings.Player().minsize = 2;
    settings.Player().maxsize = 4;
    std::vector<std::string> items;
    WhenOpen([&](QWidget *dialog) {
        auto *list = qobject_cast<QComboBox *>(clWindow::FindItem(dialog, kreCustomSizeDialog::kNativeList));
        for (int index = 0; index < list->count(); ++index)
            items.push_back(list->itemText(index).toStdString());
        // With the native option chosen, the list is enabled and the width field is not.
        EXPECT_TRUE(list->isEnabled());
        EXPECT_FALSE(clWindow::FindItem(dialog, kreCustomSizeDialog::kWidth)->isEnabled());
        // Index 1 is the second set, 150 x 200.
        list->setCurrentIndex(1);
        Click(dialog, 1);
    });
    kreCardSizeRequest request;
    // Native sizes 71x96 and 150x200; the cards are currently 90x120.
    ASSERT_TRUE(kreCustomSizeDialog::Run(nullptr, {{71, 96}, {150, 200}}, {90, 120}, settings, request));
    // Each entry is labelled by index and size, in the order the sizes were passed.
    EXPECT_EQ(items, (std::vector<std::string>{"Set #0: 71 x 96", "Set #1: 150 x 200"}));
    EXPECT_EQ(request.mode, kreCardSizeMode::Native);
    EXPECT_EQ(request.native, 1);
    EXPECT_EQ(settings.Player().minsize, 0);
    EXPECT_EQ(settings.Player().maxsize, 0);
}

struct SizeCase {
    const char *name;
    const char *width;
    const char *height;
    // Whether OK closes the dialog and Run returns true.
    bool accepted;
};

// Each side must be between 16 and 1024 inclusive, so 15 and 1025 fail. Zero, negative,
// non-numeric and empty sides are refused too.
const SizeCase kSizeCases[] = {
    {"Ordinary", "100", "140", true},
    {"SmallestAllowed", "16", "16", true},
    {"LargestAllowed", "1024", "1024", true},
    {"WidthTooSmall", "15", "140", false},
    {"HeightTooLarge", "100", "1025", false},
    {"Zero", "0", "0", false},
    {"Negative", "-100", "140", false},
    {"NotANumber", "wide", "140", false},
    {"Empty", "100", "", false},
};

class CustomSizeLimitTest : public ::testing::TestWithParam<SizeCase> {};

TEST_P(CustomSizeLimitTest, TakesOnlySidesWithinTheLimits)
{
    const SizeCase &size = GetParam();
    kreCustomSizeDialog::SetLastWasCustom(false);
    kreSettings settings;
    // Set to 3 so that a cancel, which leaves 3, can be told apart from an accept, which resets to
    // 0.
    settings.Player().minsize = 3;
    settings.Player().maxsize = 3;
    std::string width;
    bool stayedOpen = false;
    WhenOpen([&](QWidget *dialog) {
        // Read before typing: the width field opens with the cards' current width.
        width = Text(dialog, kreCustomSizeDialog::kWidth);
        // Choosing the custom option disables the native list.
        Click(dialog, kreCustomSizeDialog::kCustomOption);
        EXPECT_FALSE(clWindow::FindItem(dialog, kreCustomSizeDialog::kNativeList)->isEnabled());
        Type(dialog, kreCustomSizeDialog::kWidth, size.width);
        Type(dialog, kreCustomSizeDialog::kHeight, size.height);
        Click(dialog, 1);
        // A refused size leaves the dialog open; button 2 then cancels so Run returns false.
        stayedOpen = dialog->isVisible();
        if (stayedOpen)
            Click(dialog, 2);
    });
    kreCardSizeRequest request;
    EXPECT_EQ(kreCustomSizeDialog::Run(nullptr, {{71, 96}}, {90, 120}, settings, request), size.accepted);
    EXPECT_EQ(width, "90"); // the cards' size now
    EXPECT_EQ(stayedOpen, !size.accepted);
    if (size.accepted) {
        EXPECT_EQ(request.mode, kreCardSizeMode::Custom);
        // stoi is reached only for accepted cases, whose sides are all numeric.
        EXPECT_EQ(request.custom, (kreCardSize{std::stoi(size.width), std::stoi(size.height)}));
        EXPECT_EQ(settings.Player().minsize, 0);
        // The custom option is remembered for the next opening.
        EXPECT_TRUE(kreCustomSizeDialog::LastWasCustom());
    } else {
        EXPECT_EQ(settings.Player().minsize, 3); // cancelled: untouched
    }
}

INSTANTIATE_TEST_SUITE_P(Limits, CustomSizeLimitTest, ::testing::ValuesIn(kSizeCases), ByName());

TEST(CustomSizeTest, OpensWithTheOptionChosenLast)
{
    // Opening with the custom option remembered should preselect the custom radio button.
    kreCustomSizeDialog::SetLastWasCustom(true);
    kreSettings settings;
    bool custom = false;
    WhenOpen([&](QWidget *dialog) {
        custom = qobject_cast<QRadioButton *>(clWindow::FindItem(dialog, kreCustomSizeDialog::kCustomOption))->isChecked();
        Click(dialog, 2);
    });
    kreCardSizeRequest request;
    EXPECT_FALSE(kreCustomSizeDialog::Run(nullptr, {{71, 96}}, {71, 96}, settings, request));
    EXPECT_TRUE(custom);
    // Resets the shared flag so later tests open on the native option.
    kreCustomSizeDialog::SetLastWasCustom(false);
}

// --------------------------------------------------------------------------------- add games
TEST(AddGamesTest, OffersTheGamesNotYetInTheSetAndHandsBackTheChosen)
{
    std::vector<std::string> offered;
    bool okGreyed = false;
    WhenOpen([&](QWidget *dialog) {
        auto *list = qobject_cast<QListWidget *>(clWindow::FindItem(dialog, kreAddGameDialog::kGames));
        for (int row = 0; row < list->count(); ++row)
            offered.push_back(list->item(row)->text().toStdString());
        // OK is disabled before anything is selected.
        okGreyed = !clWindow::FindItem(dialog, 1)->isEnabled();
        // Rows are selected in the order 2, 0, yet the result comes back in list order: Klondike,
        // then Golf.
        list->item(2)->setSelected(true);
        list->item(0)->setSelected(true);
        Click(dialog, 1);
    });
    std::vector<std::string> chosen;
    // "FreeCell" is left out because the set already holds "freecell", so the match ignores case.
    ASSERT_TRUE(kreAddGameDialog::Run(nullptr, {"Klondike", "FreeCell", "Spider", "Golf"}, {"freecell"}, chosen));
    EXPECT_EQ(offered, (std::vector<std::string>{"Klondike", "Spider", "Golf"}));
    EXPECT_TRUE(okGreyed);
    EXPECT_EQ(chosen, (std::vector<std::string>{"Klondike", "Golf"}));
}

// ------------------------------------------------------------------------------ card backs
struct StripCase {
    const char *name;
    // Index of the chosen back.
    int number;
    // Number of backs in the file.
    int count;
    // Index of the leftmost back in view.
    int first;
};

// The strip shows six cells. Back 4 of nine, back 5 of six and back 3 of four all fit in the first
// six, so the strip starts at 0. Back 6 or 7 of nine starts at 3, showing the last six. Back 10 of
// twenty starts at 9, showing 9..14.
const StripCase kStripCases[] = {
    {"NineBacksBackSeven", 7, 9, 3},  {"NineBacksBackFour", 4, 9, 0}, {"NineBacksBackSix", 6, 9, 3},
    {"TwentyBacksBackTen", 10, 20, 9}, {"SixBacksBackFive", 5, 6, 0},  {"FourBacks", 3, 4, 0},
};

class BackStripTest : public ::testing::TestWithParam<StripCase> {};

TEST_P(BackStripTest, OpensWithTheChosenBackInView)
{
    const StripCase &strip = GetParam();
    EXPECT_EQ(kreSelectBack::FirstShown(strip.number, strip.count), strip.first);
}

INSTANTIATE_TEST_SUITE_P(Geometry, BackStripTest, ::testing::ValuesIn(kStripCases), ByName());

TEST(BackStripTest, ClicksPickTheCellUnderThePointerUpToTheLastBack)
{
    // Cell pitch: card width 71 plus a 4-pixel gap.
    const int cell = 71 + 4;
    // Six cards plus six 4-pixel gaps.
    EXPECT_EQ(kreSelectBack::StripWidth(71), 6 * 71 + 24);
    EXPECT_EQ(kreSelectBack::BackAt(0, 0, 9, cell), 0);
    EXPECT_EQ(kreSelectBack::BackAt(cell - 1, 0, 9, cell), 0);
    EXPECT_EQ(kreSelectBack::BackAt(cell, 0, 9, cell), 1);
    // x = 2*cell+5 lies in the third visible cell (offset 2); with first shown 3 that is back 5.
    EXPECT_EQ(kreSelectBack::BackAt(2 * cell + 5, 3, 9, cell), 5);
    // x = 5*cell+1 lies in cell 5, but with only 3 backs the result is capped at index 2.
    EXPECT_EQ(kreSelectBack::BackAt(5 * cell + 1, 0, 3, cell), 2); // past the last back
}

TEST(SelectBackTest, ChoosesABackOfTheFileAndCancelRestoresTheFile)
{
    const std::string tiny = std::string(QUILLON_TEST_DATA) + "/cards/tiny.cards";
    // Both entries name the same file, so switching between them still loads valid backs.
    const std::vector<kreSelectBack::CardSetFile> files = {{"Tiny", tiny}, {"Other", tiny}};
    // A click on the second cell chooses back 1; OK hands it back.
    int file = 0;
    int number = 0;
    int count = 0;
    WhenOpen([&](QWidget *dialog) {
        QWidget *strip = clWindow::FindItem(dialog, kreSelectBack::kStrip);
        count = qobject_cast<QComboBox *>(clWindow::FindItem(dialog, kreSelectBack::kFiles))->count();
        // The strip is sized for 40x56 cards: six 40-pixel cells wide and 56+4 high.
        EXPECT_EQ(strip->width(), kreSelectBack::StripWidth(40));
        EXPECT_EQ(strip->height(), 56 + 4);
        // x = 54 lies past the first 44-pixel cell (40 plus gap), so the click picks back 1.
        QTest::mouseClick(strip, Qt::LeftButton, {}, QPoint(44 + 10, 10));
        Click(dialog, 1);
    });
    ASSERT_TRUE(kreSelectBack::Run(nullptr, files, file, number, {40, 56}));
    EXPECT_EQ(count, 2);
    EXPECT_EQ(number, 1);

    // Another file is made current at once; Cancel hands the opening one back.
    std::vector<int> changes;
    WhenOpen([&](QWidget *dialog) {
        auto *list = qobject_cast<QComboBox *>(clWindow::FindItem(dialog, kreSelectBack::kFiles));
        list->setCurrentIndex(1);
        // In Qt, setCurrentIndex does not emit activated, so the test emits it to act like a
        // user's choice.
        emit list->activated(1);
        Click(dialog, 2);
    });
    // Sets the opening file explicitly, since Cancel is expected to restore it.
    file = 0;
    // The callback sees each change of current file: 1 when switched, then 0 when Cancel restores
    // the opening file.
    EXPECT_FALSE(kreSelectBack::Run(nullptr, files, file, number, {40, 56}, [&](int chosen) { changes.push_back(chosen); }));
    EXPECT_EQ(changes, (std::vector<int>{1, 0}));
    EXPECT_EQ(file, 0);
}

} // namespace
