#include "kreOnlineScores.h"

#include "clWindow.h"
#include "game/kreSoundSink.h"
#include "kreHttpPost.h"
#include "kreResourceIds.h"
#include "kreScoreSubmitter.h"
#include "kreSettings.h"
#include "kreStatistics.h"
#include "kreWebPages.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QString>

namespace kreOnlineScores {

namespace {

bool Filled(const std::string &text) { return text.find_first_not_of(" \t") != std::string::npos; }

void TellNoService(QWidget *parent)
{
    QMessageBox::information(parent, QString::fromLatin1(kProductName),
                             QString::fromUtf8(kreHighScores::kNoServiceText.data(),
                                               static_cast<qsizetype>(kreHighScores::kNoServiceText.size())));
}

} // namespace

bool HasService(const kreSettings &settings) { return !settings.SubmitAddress().empty(); }

std::string NoticeText(const kreSettings &settings)
{
    if (!HasService(settings))
        return std::string(kreHighScores::kNoServiceText);
    kreHttpPost::Target target;
    if (!kreHttpPost::SplitAddress(settings.SubmitAddress(), target))
        return "High scores are sent to " + settings.SubmitAddress() + ".";
    return "High scores are sent to " + target.hostField + ".";
}

bool TextsReady(const std::string &name, const std::string &location, const std::string &email)
{
    return Filled(name) && Filled(location) && Filled(email) && email.find('@') != std::string::npos &&
           email.find('.') != std::string::npos;
}

std::vector<kreScoreRecord> TabRecords(const kreStatistics &statistics, kreHighScores::Tab tab,
                                       const kreOnlineGame &game)
{
    using Tab = kreHighScores::Tab;
    std::vector<kreScoreRecord> records;
    kreScoreRecord record;
    if (tab != Tab::kNormal &&
        kreHighScores::BuildRecord(statistics.History(kreStatistics::Which::kClimb), 1, game.fileName, game.code, record))
        records.push_back(record);
    if (tab != Tab::kClimb &&
        kreHighScores::BuildRecord(statistics.History(kreStatistics::Which::kNormal), 0, game.fileName, game.code, record))
        records.push_back(record);
    return records;
}

bool TabHasGames(const kreStatistics &statistics, kreHighScores::Tab tab)
{
    using Tab = kreHighScores::Tab;
    const kreStatistics::Which which = tab == Tab::kClimb    ? kreStatistics::Which::kClimb
                                       : tab == Tab::kNormal ? kreStatistics::Which::kNormal
                                                             : kreStatistics::Which::kCombined;
    return statistics.History(which).GamesPlayed() > 0;
}

void OpenListing(QWidget *parent, const kreSettings &settings)
{
    if (settings.ListingAddress().empty()) {
        TellNoService(parent);
        return;
    }
    OpenWebAddress(WebAddressWithQuery(settings.ListingAddress(), settings.Program().source));
}

void OpenGamePage(QWidget *parent, const kreSettings &settings, const std::string &gameName, bool climb)
{
    if (settings.ScorePagesAddress().empty()) {
        TellNoService(parent);
        return;
    }
    const std::string page = kreHighScores::ScorePage(settings.ScorePagesAddress(), gameName,
                                                      climb ? kreHighScores::Tab::kClimb : kreHighScores::Tab::kNormal);
    OpenWebAddress(WebAddressWithQuery(page, settings.Program().source));
}

} // namespace kreOnlineScores

kreOnlineArea::~kreOnlineArea() { EndWait(); }

void kreOnlineArea::Attach(QWidget *dialog, kreSettings &settings, kreSoundSink *sounds, Hooks hooks)
{
    m_dialog = dialog;
    m_settings = &settings;
    m_sounds = sounds;
    m_hooks = std::move(hooks);
    m_service = kreOnlineScores::HasService(settings);
    const krePlayerValues &player = settings.Player();
    const struct {
        int id;
        const std::string &text;
    } fields[] = {{kName, player.name}, {kLocation, player.location}, {kEmail, player.email}};
    for (const auto &field : fields) {
        if (auto *edit = qobject_cast<QLineEdit *>(clWindow::FindItem(dialog, field.id))) {
            edit->setText(QString::fromStdString(field.text));
            edit->setEnabled(m_service);
        }
    }
    if (QWidget *view = clWindow::FindItem(dialog, kView))
        view->setEnabled(m_service);
    SetNotice(kreOnlineScores::NoticeText(settings));
    UpdateSubmit();
}

std::string kreOnlineArea::Text(int id) const
{
    const auto *edit = m_dialog ? qobject_cast<QLineEdit *>(clWindow::FindItem(m_dialog, id)) : nullptr;
    return edit != nullptr ? edit->text().toStdString() : std::string();
}

void kreOnlineArea::SetNotice(const std::string &text)
{
    if (auto *notice = m_dialog ? qobject_cast<QLabel *>(clWindow::FindItem(m_dialog, kNotice)) : nullptr)
        notice->setText(QString::fromStdString(text));
}

std::string kreOnlineArea::Notice() const
{
    const auto *notice = m_dialog ? qobject_cast<QLabel *>(clWindow::FindItem(m_dialog, kNotice)) : nullptr;
    return notice != nullptr ? notice->text().toStdString() : std::string();
}

void kreOnlineArea::UpdateSubmit()
{
    QWidget *submit = m_dialog ? clWindow::FindItem(m_dialog, kSubmit) : nullptr;
    if (submit == nullptr)
        return;
    const bool hasGames = m_hooks.hasGames ? m_hooks.hasGames() : false;
    submit->setEnabled(m_service && !m_submitting && hasGames &&
                       kreOnlineScores::TextsReady(Text(kName), Text(kLocation), Text(kEmail)));
}

bool kreOnlineArea::Command(int notification, int id)
{
    if (id == kName || id == kLocation || id == kEmail) {
        UpdateSubmit();
        return true;
    }
    if (notification != 0)
        return false;
    if (id == kView) {
        if (m_service && m_hooks.view)
            m_hooks.view();
        return true;
    }
    if (id == kSubmit) {
        Submit();
        return true;
    }
    return false;
}

bool kreOnlineArea::Submit()
{
    QWidget *submit = m_dialog ? clWindow::FindItem(m_dialog, kSubmit) : nullptr;
    if (submit == nullptr || m_settings == nullptr)
        return false;
    UpdateSubmit();
    if (!submit->isEnabled())
        return false;
    // The texts typed are the player's from now on, sent or not.
    krePlayerValues &player = m_settings->Player();
    player.name = Text(kName);
    player.location = Text(kLocation);
    player.email = Text(kEmail);
    m_settings->WritePlayerValues();
    std::vector<kreScoreRecord> records = m_hooks.records ? m_hooks.records() : std::vector<kreScoreRecord>();
    if (records.empty())
        return false;
    m_submitting = true;
    UpdateSubmit();
    SetNotice("Submitting high scores...");
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_waitCursor = true;
    kreScoreSubmitter::Start(kreHighScores::RequestFor(*m_settings, std::move(records)), m_dialog,
                             [this](const kreHighScores::Result &result) { Finished(result); });
    return true;
}

void kreOnlineArea::EndWait()
{
    if (m_waitCursor)
        QApplication::restoreOverrideCursor();
    m_waitCursor = false;
}

void kreOnlineArea::Finished(const kreHighScores::Result &result)
{
    EndWait();
    m_submitting = false;
    if (result.outcome == kreHighScores::Outcome::kSubmitted) {
        SetNotice(kreOnlineScores::NoticeText(*m_settings));
        if (m_hooks.answered)
            m_hooks.answered(result.records);
        if (m_sounds != nullptr)
            m_sounds->Play(kreSound::Move);
    } else {
        const std::string_view message = kreHighScores::MessageOf(result.outcome);
        SetNotice(message.empty() ? kreOnlineScores::NoticeText(*m_settings) : std::string(message));
    }
    UpdateSubmit();
}
