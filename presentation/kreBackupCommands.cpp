#include "kreBackupCommands.h"

#include "game/kreGame.h"
#include "kreBackup.h"
#include "kreCatalogue.h"
#include "kreDesktopShortcut.h"
#include "kreResourceIds.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>

namespace kreBackupCommands {

namespace {

QString Text(const std::string &text) { return QString::fromStdString(text); }

QString CaptionOf(const std::string &caption)
{
    return caption.empty() ? QString::fromLatin1(kProductName) : Text(caption);
}

// The questions of a backup or a restore as the window's dialogs.
class DialogQuestions : public kreBackupQuestions {
public:
    explicit DialogQuestions(QWidget *owner) : m_owner(owner) {}
    ~DialogQuestions() override { SetBusy(false); }

    bool ChooseFolder(const std::string &title, std::string &folder) override
    {
        const QString chosen = QFileDialog::getExistingDirectory(m_owner, Text(title), m_last,
                                                                 QFileDialog::ShowDirsOnly);
        if (chosen.isEmpty())
            return false;
        m_last = chosen;
        folder = QDir::toNativeSeparators(chosen).toStdString();
        return true;
    }
    bool Confirm(const std::string &caption, const std::string &text) override
    {
        return QMessageBox::question(m_owner, CaptionOf(caption), Text(text), QMessageBox::Yes | QMessageBox::No,
                                     QMessageBox::No) == QMessageBox::Yes;
    }
    void Tell(const std::string &caption, const std::string &text) override
    {
        QMessageBox::information(m_owner, CaptionOf(caption), Text(text));
    }
    void SetBusy(bool on) override
    {
        if (on == m_busy)
            return;
        m_busy = on;
        if (on)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QApplication::restoreOverrideCursor();
    }

private:
    QWidget *m_owner;
    QString m_last;
    bool m_busy = false;
};

} // namespace

bool IsBackupCommand(int command)
{
    return command == kreCommand::kBackupStatistics || command == kreCommand::kRestoreStatistics;
}

std::vector<kreStatistics::Game> CatalogueGames(const kreCatalogue &catalogue)
{
    std::vector<kreStatistics::Game> games;
    for (int index = 0; index < catalogue.Count(); ++index) {
        const kreGameInfo *entry = catalogue.Entry(index);
        games.push_back({entry->FileName(), entry->Name()});
    }
    return games;
}

void Run(int command, QWidget *owner, const kreBackupRecords &records, kreGame &list)
{
    DialogQuestions questions(owner);
    if (command == kreCommand::kBackupStatistics) {
        kreBackup::Backup(records.players, records.dataFolder, questions);
        return;
    }
    if (command != kreCommand::kRestoreStatistics)
        return;
    const kreBackup::Outcome outcome =
        kreBackup::Restore(records.players, records.dataFolder, records.currentPlayer, records.games, questions);
    if (outcome != kreBackup::Outcome::kCancelled)
        list.PlayerChanged(records.currentPlayer.c_str());
}

void CreateDesktopShortcut(QWidget *owner, const std::string &player, const std::string &game)
{
    if (!kreDesktopShortcut::Create(player, game))
        return;
    QMessageBox::information(owner, QString::fromLatin1(kProductName),
                             QStringLiteral("A desktop shortcut has been created for %1.").arg(Text(game)));
}

} // namespace kreBackupCommands
