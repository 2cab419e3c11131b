// The game list's backup and restore commands run through the window's dialogs: the folder
// browser with the command's title, then the questions and messages as message boxes. A
// restore refills the list; a running game's snapshot commands are left alone.

#include "WindowTestSupport.h"
#include "clDataFolder.h"
#include "kreBackup.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

namespace fs = std::filesystem;

class BackupCommandsTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        m_root = fs::path(m_folder.path().toStdString());
        SetAppDataRoot(m_root.string());
        ASSERT_TRUE(MakeDataFolder("Quillon", "Ann"));
        std::ofstream(m_root / "Brindle" / "Quillon" / "Ann" / "klondike.log") << "Ann's log";
        fs::create_directories(m_root / "chosen");
    }
    void TearDown() override
    {
        SetAppDataRoot("");
        WindowTest::TearDown();
    }

    // Answers every dialog the command opens: the folder browser with the chosen folder, a
    // question with yes, a message with OK; notes what each showed.
    void RunAnswering(int command)
    {
        QTimer answer;
        QObject::connect(&answer, &QTimer::timeout, [this] {
            QWidget *modal = QApplication::activeModalWidget();
            if (auto *browser = qobject_cast<QFileDialog *>(modal)) {
                m_seen.push_back("folder: " + browser->windowTitle().toStdString());
                browser->setDirectory(QString::fromStdString((m_root / "chosen").string()));
                static_cast<QDialog *>(browser)->accept();
            } else if (auto *box = qobject_cast<QMessageBox *>(modal)) {
                m_seen.push_back(box->windowTitle().toStdString() + ": " + box->text().toStdString());
                QAbstractButton *yes = box->button(QMessageBox::Yes);
                (yes != nullptr ? yes : box->button(QMessageBox::Ok))->click();
            }
        });
        answer.start(10);
        m_window->Command(command);
        answer.stop();
    }

    fs::path m_root;
    std::vector<std::string> m_seen;
};

std::string ReadText(const fs::path &path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST_F(BackupCommandsTest, BackupShowsTheBrowserThenTheSuccessMessage)
{
    RunAnswering(40005);
    EXPECT_EQ(m_seen, (std::vector<std::string>{"folder: " + std::string(kreBackup::kBackupTitle),
                                                "Backup Statistics: " + std::string(kreBackup::kBackupDone)}));
    EXPECT_EQ(ReadText(m_root / "chosen" / "Quillon" / "Ann" / "klondike.log"), "Ann's log");
    EXPECT_TRUE(m_log.empty());
}

TEST_F(BackupCommandsTest, RestoreAsksThenRefillsTheList)
{
    fs::create_directories(m_root / "chosen" / "Quillon" / "Ann");
    std::ofstream(m_root / "chosen" / "Quillon" / "Ann" / "klondike.log") << "restored log";
    RunAnswering(40006);
    EXPECT_EQ(m_seen, (std::vector<std::string>{
                          "folder: " + std::string(kreBackup::kRestoreTitle),
                          "Restore Statistics: " + std::string(kreBackup::kRestoreQuestion),
                          "Restore Statistics: " + std::string(kreBackup::kRestoreDone)}));
    EXPECT_EQ(ReadText(m_root / "Brindle" / "Quillon" / "Ann" / "klondike.log"), "restored log");
    EXPECT_EQ(m_log, std::vector<std::string>{"PlayerChanged Ann"});
}

} // namespace
