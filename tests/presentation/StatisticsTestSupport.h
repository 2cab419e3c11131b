#pragma once
// Statistics of one player and one game for the dialog tests: a settings store and a data
// folder of their own in the temporary folder, the statistics of "Klondike" loaded for player
// "Ann", and helpers to record fixture results and to drive the open modal dialog.

#include "clDataFolder.h"
#include "clRegistryKey.h"
#include "clWindow.h"
#include "kreSettings.h"
#include "kreStatistics.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace stattest {

// Parameterised cases are named by their name field.
template <class Case> auto CaseName()
{
    return [](const ::testing::TestParamInfo<Case> &info) { return std::string(info.param.name); };
}

class StatisticsFixture {
public:
    StatisticsFixture()
    {
        const auto *info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "-" + info->name();
        for (char &c : name)
            if (c == '/')
                c = '-';
        m_root = std::filesystem::temp_directory_path() / ("quillon-stats-" + std::to_string(::getpid()) + "-" + name);
        std::filesystem::remove_all(m_root);
        std::filesystem::create_directories(m_root);
        clRegistryKey::UseStoreFile((m_root / "store.conf").string());
        SetAppDataRoot(m_root.string());
        MakeDataFolder("Quillon", ".");
        std::filesystem::create_directories(m_root / "Brindle" / "Quillon" / "Ann");
        statistics = std::make_unique<kreStatistics>();
        EXPECT_TRUE(statistics->Load("Ann", "klondike", "Klondike", true));
        settings.Program().player = "Ann";
        settings.Player().online = true;
    }
    ~StatisticsFixture()
    {
        statistics.reset();
        clRegistryKey::UseStoreFile("");
        SetAppDataRoot("");
        std::filesystem::remove_all(m_root);
    }

    // Records a result dated the given day of December 2026 at noon.
    bool Add(std::int32_t number, std::int32_t score, std::int32_t time, bool won, bool climb = false, int day = 1)
    {
        kreGameResult result;
        result.gameNumber = number;
        result.score = score;
        result.time = time;
        result.won = won;
        result.date = kreDate{2026, 12, 0, day, 12, 0, 0, 0};
        result.date.SetDayOfWeek();
        return statistics->Record(result, climb);
    }

    std::unique_ptr<kreStatistics> statistics;
    kreSettings settings;

private:
    std::filesystem::path m_root;
};

// The texts of a list's rows in one column.
inline std::vector<std::string> Column(QWidget *dialog, int id, int column)
{
    std::vector<std::string> texts;
    auto *tree = qobject_cast<QTreeWidget *>(clWindow::FindItem(dialog, id));
    for (int row = 0; tree != nullptr && row < tree->topLevelItemCount(); ++row)
        texts.push_back(tree->topLevelItem(row)->text(column).toStdString());
    return texts;
}

inline QAbstractButton *ButtonOf(QWidget *dialog, int id)
{
    return qobject_cast<QAbstractButton *>(clWindow::FindItem(dialog, id));
}

// A button's text without its mnemonic.
inline std::string Plain(const QAbstractButton *button)
{
    return button->text().remove(QLatin1Char('&')).toStdString();
}

// Runs body once the modal dialog is open (the dialog window passed), from the event loop.
inline void WhenOpen(std::function<void(QWidget *dialog)> body)
{
    QTimer::singleShot(0, [body] {
        QWidget *dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        const QPointer<QWidget> open(dialog);
        body(dialog);
        // A body stopped by a failed assertion has not closed the dialog: close it, so that
        // the test fails instead of waiting for ever.
        if (open && open == QApplication::activeModalWidget() && open->isVisible() &&
            ::testing::Test::HasFatalFailure())
            open->close();
    });
}

// Answers the next question box with the button; the text and caption it showed go to the
// strings.
inline void AnswerQuestion(QMessageBox::StandardButton answer, std::string *text = nullptr,
                           std::string *caption = nullptr)
{
    QTimer::singleShot(0, [=] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        if (text != nullptr)
            *text = box->text().toStdString();
        if (caption != nullptr)
            *caption = box->windowTitle().toStdString();
        box->button(answer)->click();
    });
}

} // namespace stattest
