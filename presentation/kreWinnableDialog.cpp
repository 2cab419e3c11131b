#include "kreWinnableDialog.h"

#include "clWindow.h"
#include "kreDialogParts.h"
#include "kreGameInfo.h"

#include "game/kreSolitaireGame.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kTickMilliseconds = 40;
constexpr int kBarSteps = 1000;

template <typename Control> Control *Find(QWidget *dialog, int id)
{
    return dialog != nullptr ? qobject_cast<Control *>(clWindow::FindItem(dialog, id)) : nullptr;
}

std::string Seconds(double seconds)
{
    const long whole = std::lround(seconds);
    return std::to_string(whole) + (whole == 1 ? " second" : " seconds");
}

} // namespace

void kreWinnableDialog::RegisterTemplate()
{
    clDialog::RegisterTemplate(kResource, [](clDialogWindow &dialog) {
        auto *layout = new QVBoxLayout(&dialog);
        QLabel *text = kreDialogParts::Label(&dialog, QString::fromLatin1(kSearching), nullptr, kText);
        text->setWordWrap(true);
        text->setMinimumWidth(380);
        layout->addWidget(text);
        auto *bar = new QProgressBar(&dialog);
        clWindow::SetId(bar, kProgress);
        bar->setRange(0, kBarSteps);
        bar->setTextVisible(false);
        layout->addWidget(bar);
        QListWidget *moves = kreDialogParts::List(&dialog, kMoves, false);
        moves->setMinimumHeight(260);
        moves->setAccessibleName(QStringLiteral("Winning moves"));
        moves->hide();
        layout->addWidget(moves, 1);
        auto *row = new QHBoxLayout;
        QPushButton *show = kreDialogParts::Button(&dialog, kShowMoves, QStringLiteral("&Show Moves"));
        show->hide();
        row->addWidget(show);
        row->addStretch(1);
        QPushButton *cancel = kreDialogParts::Button(&dialog, kCancel, QStringLiteral("Cancel"));
        cancel->setDefault(true);
        row->addWidget(cancel);
        layout->addLayout(row);
    });
}

kreWinnableDialog::kreWinnableDialog(Mode mode, const kreGameInfo &entry, const Limits &limits)
    : m_mode(mode), m_entry(entry), m_limits(limits)
{
    m_timer.setInterval(kTickMilliseconds);
    m_timer.callOnTimeout([this] { Tick(); });
}

bool kreWinnableDialog::Prepare(const kreSolitaireGame &game)
{
    // Each read takes the definition from the catalogue entry's own place in its document.
    std::string error;
    clXMLDocument *definition = m_entry.SelectDefinition();
    if (definition == nullptr || !m_hint.Prepare(*definition, error))
        return false;
    definition = m_entry.SelectDefinition();
    if (definition == nullptr || !m_twin.Read(*definition))
        return false;
    m_autoPlay = game.IsAutoPlayOn();
    m_geometry = game.Gestures().Geometry();
    return true;
}

kreWinnableDialog::Check kreWinnableDialog::RunCheck(QWidget *owner, const kreGameInfo &entry,
                                                     const kreSolitaireGame &game, const Limits &limits)
{
    if (!HasTemplate(kResource))
        RegisterTemplate();
    kreWinnableDialog dialog(Mode::kCheck, entry, limits);
    if (!dialog.Prepare(game) || !dialog.StartCheck(game)) {
        dialog.m_check.outcome = kreSolverSearch::Outcome::kFailed;
        return std::move(dialog.m_check);
    }
    dialog.Run(kResource, owner);
    return std::move(dialog.m_check);
}

kreWinnableDialog::Deal kreWinnableDialog::RunDeal(QWidget *owner, const kreGameInfo &entry,
                                                   const kreSolitaireGame &game, const Limits &limits,
                                                   const NumberSource &next)
{
    if (!HasTemplate(kResource))
        RegisterTemplate();
    kreWinnableDialog dialog(Mode::kDeal, entry, limits);
    dialog.m_next = next;
    if (!dialog.Prepare(game))
        return {};
    dialog.m_clock.start();
    if (!dialog.StartNextDeal())
        return std::move(dialog.m_deal);
    dialog.Run(kResource, owner);
    return std::move(dialog.m_deal);
}

bool kreWinnableDialog::StartCheck(const kreSolitaireGame &game)
{
    // The twin keeps the position searched from, for the play to be replayed and listed.
    kreLegalCommands::Synchronize(game, m_twin.Game());
    m_fromDeal = game.History().Position() == 0;
    m_clock.start();
    m_searching = m_hint.Start(game, m_limits.check);
    return m_searching;
}

bool kreWinnableDialog::StartNextDeal()
{
    const double left = m_limits.dealSeconds - static_cast<double>(m_clock.elapsed()) / 1000.0;
    if (left <= 0.0 || !m_next)
        return false;
    const std::int32_t number = m_next();
    if (number < 1)
        return false;
    kreSolitaireGame &dealt = m_twin.Game();
    dealt.Gestures().SetGeometry(m_geometry);
    dealt.SetAutoPlayOn(m_autoPlay);
    if (!dealt.DealGame(number))
        return false;
    m_deal.number = number;
    ++m_deal.tried;
    kreSolverSearch::Limits limits = m_limits.eachDeal;
    limits.seconds = std::min(limits.seconds, left);
    m_searching = m_hint.Start(dealt, limits);
    SetText("Looking for a winnable deal: game #" + std::to_string(number) + " (" + std::to_string(m_deal.tried) +
            (m_deal.tried == 1 ? " deal" : " deals") + " tried)...");
    return m_searching;
}

void kreWinnableDialog::Initialize(QWidget *dialog)
{
    dialog->setWindowTitle(QString::fromLatin1(m_mode == Mode::kCheck ? kCheckTitle : kDealTitle));
    if (m_mode == Mode::kDeal)
        SetText("Looking for a winnable deal: game #" + std::to_string(m_deal.number) + "...");
    m_timer.start();
}

void kreWinnableDialog::SetText(const std::string &text)
{
    if (auto *label = Find<QLabel>(Window(), kText)) {
        label->setText(QString::fromStdString(text));
        // A longer text may take another line.
        if (label->heightForWidth(label->width()) > label->height())
            Window()->adjustSize();
    }
}

void kreWinnableDialog::Tick()
{
    if (!m_searching)
        return;
    const double total = m_mode == Mode::kCheck ? m_limits.check.seconds : m_limits.dealSeconds;
    const double elapsed = static_cast<double>(m_clock.elapsed()) / 1000.0;
    if (auto *bar = Find<QProgressBar>(Window(), kProgress))
        bar->setValue(std::min(kBarSteps, static_cast<int>(elapsed / std::max(total, 0.001) * kBarSteps)));
    if (!m_hint.IsFinished())
        return;
    m_searching = false;
    Finish(m_hint.Wait());
}

void kreWinnableDialog::Finish(const kreSolverHint::Answer &answer)
{
    if (m_mode == Mode::kDeal) {
        if (answer.outcome == kreSolverSearch::Outcome::kWon) {
            m_deal.proven = true;
            m_deal.line.Replay(m_twin.Game(), answer.play);
        } else if (StartNextDeal()) {
            return;
        }
        m_timer.stop();
        if (Window() != nullptr)
            Window()->accept();
        return;
    }
    m_timer.stop();
    m_check.outcome = answer.outcome;
    if (answer.outcome == kreSolverSearch::Outcome::kWon)
        m_check.line.Replay(m_twin.Game(), answer.play);
    QWidget *dialog = Window();
    if (dialog == nullptr)
        return;
    SetText(AnswerText(answer.outcome, m_fromDeal, static_cast<int>(answer.play.size()), m_limits.check.seconds));
    if (auto *bar = Find<QProgressBar>(dialog, kProgress))
        bar->hide();
    if (auto *show = Find<QPushButton>(dialog, kShowMoves))
        show->setVisible(!m_check.line.IsEmpty());
    if (auto *close = Find<QPushButton>(dialog, kCancel))
        close->setText(QStringLiteral("Close"));
    dialog->adjustSize();
}

std::string kreWinnableDialog::AnswerText(kreSolverSearch::Outcome outcome, bool fromDeal, int steps, double seconds)
{
    const std::string what = fromDeal ? "This deal" : "This game";
    switch (outcome) {
    case kreSolverSearch::Outcome::kWon:
        if (steps == 0)
            return "This game is won.";
        return (fromDeal ? "Winnable: this deal can be won" : "Winnable: this game can still be won from here") +
               std::string(" in ") + std::to_string(steps) + (steps == 1 ? " step." : " steps.");
    case kreSolverSearch::Outcome::kExhausted:
        return "Not winnable: " + std::string(fromDeal ? "this deal cannot be won" : "this game cannot be won from here") +
               ". Every position the moves can reach was searched.";
    case kreSolverSearch::Outcome::kLimit:
        return "Not decided: no winning line was found within the limit of " + Seconds(seconds) + ".";
    case kreSolverSearch::Outcome::kCancelled: return "The search was cancelled.";
    case kreSolverSearch::Outcome::kFailed: break;
    }
    return "Not decided: " + what + " cannot be searched.";
}

void kreWinnableDialog::ShowMoves()
{
    QWidget *dialog = Window();
    auto *list = Find<QListWidget>(dialog, kMoves);
    if (list == nullptr)
        return;
    list->clear();
    const kreSolverLine &line = m_check.line;
    for (int step = 0; step < line.Count(); ++step) {
        auto *item = new QListWidgetItem(QString::number(step + 1) + QStringLiteral(". ") +
                                         QString::fromStdString(line.Text(step)), list);
        // The step as the command-line player writes it, for whoever wants to replay it.
        item->setData(Qt::UserRole, QString::fromStdString(kreLegalCommands::Format(line.Command(step))));
    }
    list->show();
    list->setCurrentRow(0);
    list->setFocus();
    if (auto *show = Find<QPushButton>(dialog, kShowMoves))
        show->setEnabled(false);
    dialog->adjustSize();
}

bool kreWinnableDialog::Command(QWidget *, int, int id, QWidget *)
{
    if (id != kShowMoves)
        return false;
    ShowMoves();
    return true;
}

bool kreWinnableDialog::Cancel(QWidget *)
{
    m_timer.stop();
    if (m_searching) {
        // Cancel is seen by the search after the position it is at: the thread ends at once.
        m_hint.Cancel();
        const kreSolverSearch::Outcome outcome = m_hint.Wait().outcome;
        m_searching = false;
        if (m_mode == Mode::kCheck)
            m_check.outcome = outcome; // kCancelled, unless the search ended just before
        else
            m_deal.cancelled = true;
    }
    return true;
}
