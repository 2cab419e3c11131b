#include "kreGameSession.h"

#include "kreGameInfo.h"
#include "kreKeywords.h"
#include "kreSavedGame.h"
#include "kreSettings.h"

#include "game/kreSessionHost.h"
#include "game/kreSolitaireGame.h"
#include "game/kreSoundSink.h"
#include "game/kreTableView.h"

#include <random>

namespace {

constexpr int kFavoriteCommand = 40017;
constexpr int kPauseCommand = 40037;
constexpr int kGameSavingCommand = 40045;
constexpr int kAutoPlayCommand = 40046;

} // namespace

kreGameSession::kreGameSession(kreSettings &settings, const kreGameInfo &entry, kreSolitaireGame &game,
                               kreSessionHost &host, kreSessionWindow &window)
    : m_settings(settings), m_entry(entry), m_game(game), m_host(host), m_window(window),
      m_statistics(std::make_unique<kreStatistics>()), m_climb(*m_statistics)
{
    m_clock.SetTickListener([this] { ShowClock(); });
}

kreGameSession::~kreGameSession() = default;

std::int32_t kreGameSession::RandomNumber()
{
    // One generator for the whole run, seeded from the system's entropy, so every deal of the
    // range can come up (a 15-bit source would only ever reach 32768 of them).
    static std::mt19937 generator{std::random_device{}()};
    std::uniform_int_distribution<std::int32_t> numbers(1, kLastNumber);
    return numbers(generator);
}

bool kreGameSession::IsClimbing() const { return m_settings.Player().climbmode; }

bool kreGameSession::IsPaused() const { return m_game.IsPaused(); }

void kreGameSession::Begin()
{
    m_statistics->Load(m_settings.PlayerName(), m_entry.FileName(), m_entry.Name(), true);
    ReadGameValues();
    UpdateMenus();
    const std::int32_t stored = m_settings.GameNumber();
    if ((m_settings.Player().autosave || IsClimbing()) && ResumeAutoSave())
        return;
    if (IsClimbing()) {
        const kreClimbMode::Start start = kreClimbMode::ChooseStart(false, stored);
        StartDeal(start == kreClimbMode::Start::kBeginClimb ? m_climb.BeginClimb() : m_climb.Level());
        return;
    }
    if (stored >= 1)
        StartDeal(stored);
    else
        StartDeal(RandomNumber());
}

void kreGameSession::Leave()
{
    AutoSave();
    WriteGameValues();
    m_clock.Stop();
}

void kreGameSession::SaveForLeavingPlayer()
{
    AutoSave();
    WriteGameValues();
}

void kreGameSession::ChangePlayer(const std::string &name, int screenWidth)
{
    // The options' player page switches the settings itself and has the old player's save
    // written first (SaveForLeavingPlayer); anyone else leaves the switch to this.
    if (m_settings.PlayerName() != name) {
        SaveForLeavingPlayer();
        if (!m_settings.SelectPlayer(name, screenWidth))
            return;
    }
    m_inProgress = false;
    m_game.History().Clear();
    Begin();
}

void kreGameSession::ReadGameValues()
{
    kreGameBackground own;
    own.kind = static_cast<std::int32_t>(m_entry.BackgroundKind());
    own.color = static_cast<std::int32_t>(m_entry.BackgroundColour());
    own.image = m_entry.BackgroundImage();
    m_settings.ReadGameValues(m_entry.Name(), own, m_game.HasAutoPlay());
    m_game.SetAutoPlayOn(m_settings.IsAutoPlayOn());
}

void kreGameSession::WriteGameValues()
{
    if (m_game.GameNumber() >= 1)
        m_settings.SetGameNumber(m_game.GameNumber());
    m_settings.SetAutoPlayOn(m_game.IsAutoPlayOn());
    m_settings.WriteGameValues(m_game.HasAutoPlay());
}

std::string kreGameSession::AutoSavePath() const
{
    std::string path;
    if (!kreSavedGame::AutomaticSavePath(path, m_settings.PlayerName(), m_entry.FileName(), IsClimbing()))
        return {};
    return path;
}

void kreGameSession::DeleteAutoSave()
{
    kreSavedGame::DeleteAutomaticSave(m_settings.PlayerName(), m_entry.FileName(), IsClimbing());
}

void kreGameSession::AutoSave()
{
    const bool due = kreClimbMode::ShouldSaveOnLeaving(m_game.History().Count() > 0, m_inProgress,
                                                        m_settings.Player().autosave, IsClimbing());
    if (!due || m_game.IsGameOver() || m_game.GameNumber() < 1)
        return;
    const std::string path = AutoSavePath();
    std::string error;
    if (!path.empty())
        SaveFile(path, error);
}

bool kreGameSession::ResumeAutoSave()
{
    const std::string path = AutoSavePath();
    if (path.empty())
        return false;
    kreSavedGame saved(m_game.History());
    if (!saved.Read(path) || !saved.IsForGame(m_entry.Name())) {
        m_game.History().Clear();
        return false;
    }
    if (!saved.Resume(m_game)) {
        m_game.History().Clear();
        return false;
    }
    m_clock.SetTenths(saved.clock);
    ResumeGame();
    return true;
}

bool kreGameSession::OpenFile(const std::string &path, std::string &error)
{
    std::string name;
    if (!kreSavedGame::ReadName(path, name)) {
        error = "This file is not a saved game.";
        return false;
    }
    if (!kreKeywords::EqualNoCase(name.c_str(), m_entry.Name().c_str())) {
        // The table this game shows stays as it is; the window starts the file's own game.
        m_window.OpenInOtherGame(name, path);
        return false;
    }
    kreSavedGame saved(m_game.History());
    if (!saved.Read(path)) {
        error = saved.Error();
        m_game.History().Clear();
        StartDeal(m_game.GameNumber() >= 1 ? m_game.GameNumber() : RandomNumber());
        return false;
    }
    if (!saved.Resume(m_game)) {
        error = "Its moves do not replay on this deal.";
        m_game.History().Clear();
        StartDeal(saved.gameNumber);
        return false;
    }
    m_clock.SetTenths(saved.clock);
    ResumeGame();
    return true;
}

bool kreGameSession::SaveFile(const std::string &path, std::string &error)
{
    kreSavedGame saved(m_game.History());
    saved.name = m_entry.Name();
    saved.gameNumber = m_game.GameNumber();
    saved.clock = m_clock.Tenths();
    saved.SetSnapshot(m_game.Snapshot());
    if (saved.Write(path))
        return true;
    error = saved.Error().empty() ? "The file cannot be written." : saved.Error();
    return false;
}

void kreGameSession::ResumeGame()
{
    m_game.SetGameOver(false);
    m_game.SetPaused(false);
    m_game.View().SuspendDrawing(true);
    m_game.RebuildToPosition();
    m_game.View().SuspendDrawing(false);
    m_game.UpdatePiles();
    m_game.View().Repaint();
    UpdateTitle();
    ShowScore();
    UpdateMenus();
    m_clock.Start();
    m_inProgress = true;
    m_game.CheckVictory();
}

bool kreGameSession::ConfirmAbandon(const char *title)
{
    const bool hasMove = m_game.History().Count() > 0;
    if (!m_inProgress && !hasMove)
        return true;
    if (m_settings.Player().prompt && !m_inResults && !m_host.Ask(title, kResignQuestion))
        return false;
    // A climb level counts once it is recorded: then the climb's games played reach its number.
    const bool unrecordedLevel =
        IsClimbing() && m_statistics->History(kreStatistics::Which::kClimb).GamesPlayed() != m_game.GameNumber();
    if (!m_game.IsGameOver() && (hasMove || unrecordedLevel))
        RecordLoss();
    m_game.History().Clear();
    m_inProgress = false;
    DeleteAutoSave();
    m_game.SetGameOver(true);
    return true;
}

void kreGameSession::RecordLoss()
{
    m_clock.Stop();
    kreGameResult result;
    result.gameNumber = m_game.GameNumber();
    result.score = m_game.GetScore();
    result.time = m_clock.Tenths();
    result.won = false;
    result.climb = IsClimbing();
    result.date = kreDate::Now();
    m_statistics->Record(result, IsClimbing());
    m_game.Sound().Play(kreSound::Loss);
}

void kreGameSession::StartDeal(std::int32_t number)
{
    m_clock.Stop();
    m_game.History().Clear();
    m_game.SetGameOver(false);
    m_game.SetPaused(false);
    m_window.DiscardInput();
    if (IsClimbing())
        number = m_climb.Level();
    m_game.Sound().Play(kreSound::Shuffle);
    // The deal is shown card by card only when the player wants to watch it.
    const bool watch = m_settings.Player().dealanimation;
    if (!watch)
        m_game.View().SuspendDrawing(true);
    m_game.DealGame(number);
    if (!watch)
        m_game.View().SuspendDrawing(false);
    m_game.View().Repaint();
    m_game.DeleteSnapshot();
    m_settings.SetGameNumber(number);
    SetMessage("");
    UpdateTitle();
    UpdateMenus();
    ShowScore();
    m_clock.ResetAndStart();
    m_inProgress = false;
    m_game.CheckVictory();
}

void kreGameSession::NewGame()
{
    if (!ConfirmAbandon("New Game"))
        return;
    // A climb deals its level whatever the number.
    const std::int32_t chosen = IsClimbing() ? 0 : m_window.NewDealNumber();
    StartDeal(chosen >= 1 ? chosen : RandomNumber());
}

void kreGameSession::SelectNumber(std::int32_t number)
{
    if (number >= 1 && ConfirmAbandon("Select Game"))
        StartDeal(number);
}

void kreGameSession::NextGame()
{
    if (IsClimbing())
        m_inProgress = true;
    const std::int32_t number = m_game.GameNumber();
    if (ConfirmAbandon("Next Game"))
        StartDeal(number >= kLastNumber ? 1 : number + 1);
}

void kreGameSession::PreviousGame()
{
    const std::int32_t number = m_game.GameNumber();
    if (ConfirmAbandon("Previous Game"))
        StartDeal(number <= 1 ? kLastNumber : number - 1);
}

void kreGameSession::RestartGame()
{
    if (m_settings.Player().confirm && !m_host.Ask("Restart Game", kRestartQuestion))
        return;
    DeleteAutoSave();
    const std::int32_t clock = m_clock.Tenths();
    StartDeal(m_game.GameNumber());
    if (IsClimbing())
        m_clock.SetTenths(clock);
    m_inProgress = true;
}

void kreGameSession::RecordVictory()
{
    if (m_game.IsGameOver())
        return;
    m_clock.Stop();
    m_window.DiscardInput();
    const std::int32_t tenths = m_clock.Tenths();
    if (tenths == 0)
        return;
    kreGameResult result;
    result.gameNumber = m_game.GameNumber();
    result.score = m_game.GetScore();
    result.time = tenths;
    result.won = true;
    result.climb = IsClimbing();
    result.date = kreDate::Now();
    m_statistics->Record(result, IsClimbing());
    m_game.Sound().Play(kreSound::Victory);
    m_game.History().Clear();
    m_game.DeleteSnapshot();
    m_inProgress = false;
    DeleteAutoSave();
    m_game.SetGameOver(true);
    UpdateMenus();
    RunResults(result);
}

void kreGameSession::RunResults(const kreGameResult &result)
{
    std::int32_t chosen = 0;
    m_inResults = true;
    const kreSessionWindow::Results choice = m_window.ShowResults(result, IsClimbing(), chosen);
    switch (choice) {
    case kreSessionWindow::Results::kNew: NewGame(); break;
    case kreSessionWindow::Results::kNext: NextGame(); break;
    case kreSessionWindow::Results::kPrevious: PreviousGame(); break;
    case kreSessionWindow::Results::kPlay:
        if (chosen >= 1) {
            m_game.SetGameNumber(chosen == 1 ? kLastNumber : chosen - 1);
            NextGame();
        }
        break;
    case kreSessionWindow::Results::kExit: {
        const std::int32_t number = m_game.GameNumber();
        m_settings.SetGameNumber(number >= kLastNumber ? 1 : number + 1);
        m_game.SetGameNumber(m_settings.GameNumber());
        m_clock.SetTenths(0);
        m_inResults = false;
        m_window.LeaveGame();
        return;
    }
    case kreSessionWindow::Results::kClose: break;
    }
    m_inResults = false;
}

void kreGameSession::Pause()
{
    if (m_game.IsPaused()) {
        m_game.ShowCards();
        m_clock.Start();
        SetMessage("");
        m_game.SetPaused(false);
        m_game.UpdatePiles();
        m_game.View().Repaint();
        UpdateMenus();
        m_game.CheckVictory();
        return;
    }
    m_clock.Stop();
    m_game.HideCards();
    SetMessage(kPausedText);
    m_game.SetPaused(true);
    UpdateMenus();
}

void kreGameSession::ToggleFavorite()
{
    m_settings.SetFavourite(!m_settings.IsFavourite());
    WriteGameValues();
    UpdateMenus();
}

void kreGameSession::ToggleGameSaving()
{
    m_settings.Player().autosave = !m_settings.Player().autosave;
    m_settings.WritePlayerValues();
    UpdateMenus();
}

void kreGameSession::ToggleAutoPlay()
{
    m_game.SetAutoPlayOn(!m_game.IsAutoPlayOn());
    m_settings.SetAutoPlayOn(m_game.IsAutoPlayOn());
    if (m_game.IsAutoPlayOn())
        m_game.AutoMove();
    UpdateMenus();
}

void kreGameSession::UpdateMenus()
{
    m_game.UpdateMenus();
    m_host.CheckCommand(kFavoriteCommand, m_settings.IsFavourite());
    m_host.CheckCommand(kPauseCommand, m_game.IsPaused());
    m_host.EnableCommand(kAutoPlayCommand, m_game.HasAutoPlay());
    m_host.CheckCommand(kAutoPlayCommand, m_game.HasAutoPlay() && m_game.IsAutoPlayOn());
    m_host.CheckCommand(kGameSavingCommand,
                        kreClimbMode::IsGameSavingChecked(m_settings.Player().autosave, IsClimbing()));
    m_host.EnableCommand(kGameSavingCommand, kreClimbMode::IsGameSavingEnabled(IsClimbing()));
    for (const int command : {kreClimbMode::kNewCommand, kreClimbMode::kSelectCommand,
                              kreClimbMode::kPreviousCommand, kreClimbMode::kOpenCommand})
        m_host.EnableCommand(command, kreClimbMode::IsCommandEnabled(command, IsClimbing()));
}

void kreGameSession::UpdateTitle()
{
    const std::string title = "Quillon: " + m_entry.Name() + " [" + m_settings.PlayerName() + "]";
    m_window.SetTitle(kreClimbMode::Title(title, IsClimbing()));
    m_host.SetStatusText(kNumberPart, ("Game #" + std::to_string(m_game.GameNumber())).c_str());
}

void kreGameSession::ShowScore()
{
    m_host.SetStatusText(kScorePart, (" score: " + std::to_string(m_game.GetScore())).c_str());
    m_game.ShowPileCounts();
}

void kreGameSession::ShowClock()
{
    if (m_settings.Player().showtimer)
        m_host.SetStatusText(ClockPart(), kreGameClock::Format(m_clock.Tenths()).c_str());
}

void kreGameSession::SetMessage(const char *text)
{
    m_message = text;
    m_host.SetStatusText(m_messagePart, text);
}

void kreGameSession::SetupStatusParts()
{
    m_host.AddStatusPart("Game #0000000000");
    m_host.AddStatusPart(" score: 000");
    m_game.SetupStatusPanes();
    m_messagePart = m_game.MessagePart();
    m_host.AddStatusPart(" no suggested moves available ");
    m_host.AddStatusPart(" 00:00.0 ");
}
