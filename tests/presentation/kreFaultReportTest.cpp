// The message process of a crash: the box shows the message of the report's last block with
// the crash caption and icon, above other windows.

#include "kreFaultReport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <fstream>

namespace {

const QString kRequest = QStringLiteral(
    "Please report this problem to support@brindle-games.example with a description of the situation that "
    "resulted in this error, along with a copy of the 'brindle.error' file (from your documents folder) and a "
    "screenshot, if possible.  The program will now exit.");

TEST(FaultReportTest, ShowsTheLastBlocksMessage)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("brindle.error"));
    std::ofstream(path.toStdString()) << "Quillon 2.40 error - Tue Dec 15 17:20:00 2026\n\nUnidentified exception.\n"
                                         "-----\nQuillon 2.40 error - Tue Dec 15 17:21:00 2026\n\nAccess violation at "
                                         "0000000000401000: writing to address 0000000000000000\n-----\n";
    QString shown;
    QString caption;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    bool onTop = false;
    QTimer::singleShot(50, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (box == nullptr)
            return;
        shown = box->text();
        caption = box->windowTitle();
        icon = box->icon();
        onTop = box->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
        box->button(QMessageBox::Ok)->click();
    });
    EXPECT_EQ(kreFaultReport::Show(path), 0);
    EXPECT_EQ(shown, QStringLiteral("The following error has occurred in Quillon:\n\tAccess violation at "
                                    "0000000000401000: writing to address 0000000000000000\n\n") +
                         kRequest);
    EXPECT_EQ(caption, QStringLiteral("Exception"));
    EXPECT_EQ(icon, QMessageBox::Critical);
    EXPECT_TRUE(onTop);
}

TEST(FaultReportTest, AMissingReportIsAnUnidentifiedError)
{
    EXPECT_EQ(kreFaultReport::MessageOf(QStringLiteral("/nonexistent/brindle.error")),
              QStringLiteral("An unidentified error has occurred in Quillon.\n\n") + kRequest);
}

} // namespace
