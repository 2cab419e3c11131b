#include "kreStatisticsDialog.h"

#include "clWindow.h"
#include "kreSettings.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

void kreStatisticsDialog::RegisterTemplate()
{
    clDialog::RegisterTemplate(kResource, [](clDialogWindow &dialog) {
        auto *layout = new QVBoxLayout(&dialog);
        kreStatisticsPanel::BuildUpper(&dialog, layout);
        kreStatisticsPanel::BuildOnline(&dialog, layout);
        auto *buttons = new QHBoxLayout;
        auto *clear = new QPushButton(QStringLiteral("&Clear"), &dialog);
        clWindow::SetId(clear, kClear);
        clear->setAutoDefault(false);
        auto *offline = new QPushButton(QStringLiteral("&Offline"), &dialog);
        clWindow::SetId(offline, kreStatisticsPanel::kOffline);
        offline->setAutoDefault(false);
        auto *ok = new QPushButton(QStringLiteral("OK"), &dialog);
        clWindow::SetId(ok, clDialog::kOk);
        ok->setDefault(true);
        buttons->addWidget(clear);
        buttons->addWidget(offline);
        buttons->addStretch(1);
        buttons->addWidget(ok);
        layout->addLayout(buttons);
    });
}

kreStatisticsDialog::Outcome kreStatisticsDialog::Run(QWidget *parent, kreStatistics &statistics,
                                                      kreSettings &settings, Origin origin, const kreOnlineGame &game)
{
    if (!HasTemplate(kResource))
        RegisterTemplate();
    kreStatisticsDialog dialog(statistics, settings, origin, game);
    dialog.clDialog::Run(kResource, parent);
    return dialog.Result();
}

kreStatisticsDialog::kreStatisticsDialog(kreStatistics &statistics, kreSettings &settings, Origin origin,
                                         const kreOnlineGame &game)
    : m_statistics(statistics), m_settings(settings), m_origin(origin), m_game(game)
{
}

void kreStatisticsDialog::Initialize(QWidget *dialog)
{
    dialog->setWindowTitle(QString::fromStdString(kreStatisticsText::StatisticsTitle(m_statistics.GameName())));
    const bool climbMode = m_settings.Player().climbmode;
    m_panel.Attach(dialog, m_statistics, m_settings,
                   kreStatisticsText::OpeningTab(m_origin == Origin::kGameList, climbMode), m_game);
    if (QWidget *ok = clWindow::FindItem(dialog, clDialog::kOk))
        ok->setFocus();
}

bool kreStatisticsDialog::Command(QWidget *dialog, int notification, int id, QWidget *)
{
    if (m_panel.Command(notification, id))
        return true;
    if (notification != kClicked || id != kClear)
        return false;
    Clear(dialog);
    return true;
}

void kreStatisticsDialog::Clear(QWidget *dialog)
{
    const QMessageBox::StandardButton answer =
        QMessageBox::question(dialog, QString::fromLatin1(kreStatisticsText::kClearTitle),
                              QString::fromLatin1(kreStatisticsText::kClearQuestion),
                              QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer != QMessageBox::Yes)
        return;
    const kreStatistics::Which which = m_panel.CurrentHistory();
    const bool climb = which != kreStatistics::Which::kNormal;
    if (climb)
        m_statistics.ClearClimb();
    if (which != kreStatistics::Which::kClimb)
        m_statistics.ClearNormal();
    m_panel.Refill();
    m_panel.StatisticsChanged();
    clWindow(dialog, kreStatisticsPanel::kSubmit).Enable(false);
    clWindow clear(dialog, kClear);
    clear.Enable(false);
    if (QWidget *ok = clWindow::FindItem(dialog, clDialog::kOk))
        ok->setFocus();
    // A running climb whose history is gone starts again at level 1: the game does that once the
    // dialog has closed.
    if (climb && m_origin == Origin::kRunningGame && m_settings.Player().climbmode) {
        m_outcome = Outcome::kClimbCleared;
        if (auto *window = Window())
            window->done(QDialog::Accepted);
    }
}
