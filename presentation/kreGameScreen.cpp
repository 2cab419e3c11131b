#include "kreGameScreen.h"

#include "clAudio.h"
#include "kreBackupCommands.h"
#include "kreCardSetInfo.h"
#include "kreCatalogue.h"
#include "kreCelebration.h"
#include "kreResultsDialog.h"
#include "kreStatisticsDialog.h"
#include "kreOnlineScores.h"
#include "kreCustomSizeDialog.h"
#include "kreSelectDialog.h"
#include "kreGameInfo.h"
#include "kreHelpWindow.h"
#include "kreInterface.h"
#include "kreMainWindow.h"
#include "kreResourceIds.h"
#include "kreSavedGame.h"
#include "kreSettings.h"
#include "kreSolverCommands.h"
#include "kreTableWidget.h"

#include "clXMLDocument.h"
#include "game/kreSolitaireGame.h"
#include "play/kreGestures.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>

namespace {

using namespace kreCommand;

constexpr int kCardSizePresets = 5;

QString Text(const char *text) { return QString::fromUtf8(text); }

kreTableBackground BackgroundOf(std::int32_t kind, std::int32_t colour, const std::string &image)
{
    kreTableBackground background;
    background.mode = kind;
    background.colour = static_cast<std::uint32_t>(colour);
    background.picture = image;
    return background;
}

} // namespace

const char *const kreGameScreen::kFileFilter = "Quillon files (*.brindle);;All files (*)";

std::unique_ptr<kreGame> kreGameScreen::Make(kreInterface &owner, const std::string &gameName,
                                              const std::string &savedFile)
{
    std::string name = gameName;
    if (!savedFile.empty() && !kreSavedGame::ReadName(savedFile, name)) {
        QMessageBox::warning(owner.Window(), QString::fromLatin1(kProductName),
                             QStringLiteral("\"%1\" is not a saved game.").arg(QString::fromStdString(savedFile)));
        return nullptr;
    }
    const kreGameInfo *entry = owner.Catalogue().Find(name.c_str());
    if (entry == nullptr) {
        QMessageBox::warning(owner.Window(), QString::fromLatin1(kProductName),
                             QStringLiteral("There is no game named \"%1\".").arg(QString::fromStdString(name)));
        return nullptr;
    }
    return std::make_unique<kreGameScreen>(owner, *entry, savedFile);
}

kreGameScreen::kreGameScreen(kreInterface &owner, const kreGameInfo &entry, std::string savedFile)
    : m_owner(owner), m_entry(entry), m_savedFile(std::move(savedFile))
{
}

kreGameScreen::~kreGameScreen() { Shutdown(); }

bool kreGameScreen::ReadGame()
{
    m_game = std::make_unique<kreSolitaireGame>();
    clXMLDocument *document = m_entry.SelectDefinition();
    if (document == nullptr || !m_game->LoadDefinition(*document)) {
        ShowMessage(kProductName, ("The game \"" + m_entry.Name() + "\" cannot be read.").c_str());
        return false;
    }
    if (!m_game->CreateDeck()) {
        ShowMessage(kProductName, "kreSolitaireType::CreateDeck");
        return false;
    }
    return true;
}

void kreGameScreen::ApplyPlayerDrawing()
{
    const krePlayerValues &player = m_owner.Settings().Player();
    kreDrawingSettings drawing;
    drawing.shading = player.shading;
    drawing.shadeColour = static_cast<std::uint32_t>(player.shadecolor);
    drawing.keyboard = player.keyboard;
    drawing.animation = player.animation;
    m_graphics->SetSettings(drawing);
    m_game->SetAnimation(player.animation, player.undoanimation);
    const kreGameBackground &own = m_owner.Settings().GameBackground();
    m_display.SetBackground(BackgroundOf(player.background, player.color, player.image),
                            BackgroundOf(own.kind, own.color, own.image));
    if (m_owner.Audio() != nullptr)
        m_owner.Audio()->SetEnabled(player.sounds);
}

bool kreGameScreen::MakeTable()
{
    const kreSettings &settings = m_owner.Settings();
    const krePlayerValues &player = settings.Player();
    m_cardSets.Build(kreCardSetList::ReadExtraFolders());
    QWidget *window = m_owner.Window();
    m_display.SetDevicePixelRatio(window != nullptr ? window->devicePixelRatioF() : 1.0);
    kreCardChoice choice;
    choice.faceFile = player.cardset;
    choice.backFile = player.backs;
    choice.symbolFile = player.symbols;
    choice.backNumber = player.cardback;
    if (player.minsize != 0 || player.maxsize != 0)
        m_display.UsePresetSize(player.minsize, player.maxsize);
    kreTableSizeSettings sizes;
    sizes.forceVirtual = player.forcevirtual;
    sizes.virtualWidth = player.virtualwidth;
    sizes.virtualHeight = player.virtualheight;
    if (!m_display.Initialize(m_cardSets, choice, sizes)) {
        ShowMessage(kProductName, m_display.LastError());
        return false;
    }
    m_graphics = std::make_unique<kreGraphics>(m_display);
    m_graphics->LoadKeyBitmap(QDir(m_owner.DataFolder()).filePath(QStringLiteral("vorta.iface")).toLocal8Bit().constData());
    m_graphics->SetAnimationClock(&m_animationLoop);
    m_graphics->SetStopCheck([this] { return m_game->IsGameOver(); });
    m_graphics->SetTable(m_game->Table());
    const kreGameSettings &layout = m_game->Settings();
    m_graphics->SetLayoutSize(layout.layoutWidth, layout.layoutHeight);
    m_game->SetTableView(m_graphics.get());
    m_game->SetSoundSink(m_owner.Audio());
    m_game->SetSessionHost(this);
    m_table = new kreTableWidget(m_display);
    m_table->setObjectName(QStringLiteral("table"));
    m_table->SetAutoScroll(player.autoscroll);
    m_animationLoop.SetTable(m_table);
    m_input = std::make_unique<kreGameInput>(m_game->Gestures(), *m_graphics);
    m_table->SetInput(m_input.get());
    m_owner.ShowScreenWidget(m_table);
    m_table->setFocus();
    m_table->SyncSize();
    return true;
}

bool kreGameScreen::Initialize()
{
    if (!ReadGame())
        return false;
    kreSettings &settings = m_owner.Settings();
    m_session = std::make_unique<kreGameSession>(settings, m_entry, *m_game, *this, *this);
    if (!MakeTable()) {
        m_session.reset();
        return false;
    }
    m_solver = std::make_unique<kreSolverCommands>(m_owner.Window(), settings, m_entry, *m_game, *m_graphics,
                                                   [this] { AfterCommand(); });
    m_initialised = true;
    m_owner.SetMenu(kreResource::kGameMenu);
    m_owner.StatusBar().Reset();
    m_session->SetupStatusParts();
    m_owner.StatusBar().SetParts();
    BuildToolBar();
    m_owner.CheckCommand(kCardSizeAutomatic + settings.Player().maxsize, true);
    if (!m_savedFile.empty()) {
        const std::string file = std::exchange(m_savedFile, {});
        m_session->Statistics().Load(settings.PlayerName(), m_entry.FileName(), m_entry.Name(), true);
        std::string error;
        if (!m_session->OpenFile(file, error)) {
            if (!error.empty())
                ShowMessage("Open", ("The saved game cannot be opened: " + error).c_str());
            m_session->Begin();
        }
    } else {
        m_session->Begin();
    }
    ApplyPlayerDrawing();
    m_graphics->Rebuild();
    return true;
}

void kreGameScreen::Shutdown()
{
    if (!m_initialised)
        return;
    m_initialised = false;
    // A search still running is stopped before anything of the game goes.
    m_solver.reset();
    m_animationLoop.SetTable(nullptr);
    m_graphics->StopAnimation();
    m_session->Leave();
    m_owner.SetLastGame(m_entry.Name());
    m_owner.StatusBar().Reset();
    if (m_table != nullptr) {
        m_table->SetInput(nullptr);
        m_owner.RemoveScreenWidget(m_table);
        // The widget goes later (this may run inside one of its own events); the display it
        // shows goes with this screen now.
        m_table->ReleaseDisplay();
        m_table->deleteLater();
        m_table = nullptr;
    }
    m_game->SetTableView(nullptr);
    m_game->SetSessionHost(nullptr);
    m_game->SetSoundSink(nullptr);
    m_input.reset();
    m_session.reset();
    m_owner.RestoreToolBar();
}

void kreGameScreen::BuildToolBar()
{
    clToolBar &bar = m_owner.ToolBar();
    if (!bar.IsValid())
        return;
    const bool labels = m_owner.Settings().Player().gamelabels;
    m_toolBarLabels = labels;
    const bool climbing = m_owner.Settings().Player().climbmode;
    while (bar.Count() > 0)
        bar.DeleteButton(0);
    const auto add = [&bar, labels](int picture, int command, const char *text) {
        bar.AddButton(picture, command, labels ? text : "");
    };
    bar.AddSeparator();
    add(12, kUndo, "Undo");
    add(13, kRedo, "Redo");
    bar.AddSeparator();
    add(14, kTakeSnapshot, "Snapshot");
    add(15, kBackToSnapshot, "UndoSnap");
    add(16, kAutoMove, "AutoMove");
    bar.AddSeparator();
    if (climbing)
        add(21, kNextGame, "Next Game");
    else
        add(9, kNewGame, "New Game");
    add(10, kRestartGame, "Restart");
    if (!climbing)
        add(11, kSelectGame, "Select");
    bar.AddSeparator();
    add(17, kStatisticsButton, "Statistics");
    add(4, kWebSite, "Web Site");
    add(7, kRules, "Rules");
    bar.AddSeparator();
    add(8, kExit, "Close");
    m_owner.LayoutBars();
}

const char *kreGameScreen::GetToolTip(int command) const
{
    switch (command) {
    case kExit: return "Close";
    case kNewGame: return "New Game";
    case kSelectGame: return "Select Game";
    case kNextGame: return "Next Game";
    case kRestartGame: return "Restart Game";
    case kRules: return "How to Play";
    case kUndo: return "Undo";
    case kRedo: return "Redo";
    case kTakeSnapshot: return "Snapshot";
    case kBackToSnapshot: return "Undo to Snapshot";
    case kAutoMove: return "AutoMove";
    case kStatisticsButton: return "Statistics";
    case kWebSite: return "Web Site";
    default: return nullptr;
    }
}

void kreGameScreen::AfterCommand()
{
    if (m_session)
        m_session->UpdateMenus();
}

void kreGameScreen::NewGame() { m_session->NewGame(); }
void kreGameScreen::SelectGame()
{
    std::int32_t number = m_game->GameNumber();
    if (kreSelectDialog::Run(m_owner.Window(), number))
        m_session->SelectNumber(number);
}
void kreGameScreen::NextGame() { m_session->NextGame(); }
void kreGameScreen::PreviousGame() { m_session->PreviousGame(); }
void kreGameScreen::RestartGame() { m_session->RestartGame(); }

void kreGameScreen::OpenGame()
{
    const QString path = QFileDialog::getOpenFileName(m_owner.Window(), QStringLiteral("Open"), QString(),
                                                      QString::fromLatin1(kFileFilter));
    if (!path.isEmpty())
        OpenGameFile(QDir::toNativeSeparators(path).toLocal8Bit().constData());
}

bool kreGameScreen::OpenGameFile(const char *path)
{
    std::string error;
    if (m_session->OpenFile(path, error))
        return true;
    if (!error.empty())
        ShowMessage("Open", ("The saved game cannot be opened: " + error).c_str());
    return false;
}

void kreGameScreen::SaveGame()
{
    QFileDialog dialog(m_owner.Window(), QStringLiteral("Save"), QString(), QString::fromLatin1(kFileFilter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("brindle"));
    // The overwrite question is ours, in the program's own words.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString path = dialog.selectedFiles().constFirst();
    if (QFileInfo::exists(path) && !Ask("Save Game", "Do you want to overwrite the existing file?"))
        return;
    std::string error;
    if (!m_session->SaveFile(path.toLocal8Bit().toStdString(), error))
        ShowMessage("Save Game", ("The game cannot be saved: " + error).c_str());
}

void kreGameScreen::Undo()
{
    m_game->Undo();
    AfterCommand();
}

void kreGameScreen::Redo()
{
    m_game->Redo();
    AfterCommand();
}

void kreGameScreen::TakeSnapshot()
{
    m_game->TakeSnapshot();
    AfterCommand();
}

void kreGameScreen::BackToSnapshot()
{
    m_game->BackToSnapshot();
    AfterCommand();
}

void kreGameScreen::ShowRules() { m_owner.OpenHelp(std::to_string(m_entry.HelpId()).c_str()); }

void kreGameScreen::Hint()
{
    m_solver->Hint();
    AfterCommand();
}

void kreGameScreen::AutoMove()
{
    if (!m_game->IsPaused())
        m_game->AutoMove();
    AfterCommand();
}

void kreGameScreen::Pause()
{
    m_session->Pause();
    if (m_game->IsPaused()) {
        // The cards leave the table while the clock stands.
        m_display.ShowBackground();
        m_display.InvalidateAll();
    } else {
        m_graphics->Rebuild();
    }
}

bool kreGameScreen::IsPaused() const { return m_game && m_game->IsPaused(); }

void kreGameScreen::ToggleFavorite() { m_session->ToggleFavorite(); }

void kreGameScreen::ShowStatistics()
{
    const kreStatisticsDialog::Outcome outcome = kreStatisticsDialog::Run(
        m_owner.Window(), m_session->Statistics(), m_owner.Settings(), kreStatisticsDialog::Origin::kRunningGame,
        {m_entry.FileName(), m_entry.Code(), m_owner.Audio()});
    // A climb whose record was cleared starts again at its first level.
    if (outcome == kreStatisticsDialog::Outcome::kClimbCleared)
        m_session->StartDeal(1);
}

void kreGameScreen::CreateShortcut()
{
    kreBackupCommands::CreateDesktopShortcut(m_owner.Window(), m_owner.Settings().PlayerName(), m_entry.Name());
}
void kreGameScreen::ToggleGameSaving() { m_session->ToggleGameSaving(); }
void kreGameScreen::ToggleAutoPlay() { m_session->ToggleAutoPlay(); }

void kreGameScreen::OptionsChanged()
{
    if (!m_initialised)
        return;
    if (m_owner.Settings().Player().gamelabels != m_toolBarLabels)
        BuildToolBar();
    ApplyPlayerDrawing();
    const krePlayerValues &player = m_owner.Settings().Player();
    kreCardChoice choice = m_display.CardChoice();
    if (choice.faceFile != player.cardset || choice.backFile != player.backs || choice.symbolFile != player.symbols ||
        choice.backNumber != player.cardback) {
        choice.faceFile = player.cardset;
        choice.backFile = player.backs;
        choice.symbolFile = player.symbols;
        choice.backNumber = player.cardback;
        m_display.Reapply(choice);
    }
    if (!player.showtimer)
        SetStatusText(m_session->ClockPart(), "");
    m_table->SetAutoScroll(player.autoscroll);
    m_display.DrawBackground();
    m_graphics->Rebuild();
    m_session->ShowClock();
}

void kreGameScreen::PlayerLeaving()
{
    m_session->SaveForLeavingPlayer();
}

void kreGameScreen::PlayerChanged(const char *player)
{
    const QScreen *screen = m_owner.Window() != nullptr ? m_owner.Window()->screen() : nullptr;
    m_session->ChangePlayer(player, screen != nullptr ? screen->geometry().width() : 0);
    OptionsChanged();
}

void kreGameScreen::Refresh()
{
    AfterCommand();
    m_graphics->Repaint();
    m_game->CheckVictory();
}

bool kreGameScreen::CommandHook(int command)
{
    if (command >= kCardSizeAutomatic && command <= kCardSizeTiny) {
        SetCardSize(command);
        return true;
    }
    if (command == kCardSizeCustom) {
        ChooseCustomSize();
        return true;
    }
    if (command == kGameScorePage) {
        kreOnlineScores::OpenGamePage(m_owner.Window(), m_owner.Settings(), m_entry.Name(),
                                      m_owner.Settings().Player().climbmode);
        return true;
    }
    if (command == kWinnable) {
        m_solver->CheckDeal();
        return true;
    }
    return false;
}

void kreGameScreen::ChooseCustomSize()
{
    std::vector<kreCardSize> sizes;
    if (const kreCardSetInfo *faces = m_cardSets.Find(m_display.CardChoice().faceFile))
        sizes = faces->CardSizes();
    const kreCardSize current{m_display.CardWidth(), m_display.CardHeight()};
    kreCardSizeRequest request;
    if (!kreCustomSizeDialog::Run(m_owner.Window(), sizes, current, m_owner.Settings(), request))
        return;
    if (request.mode == kreCardSizeMode::Native)
        m_display.UseNativeSize(request.native);
    else
        m_display.UseCustomSize(request.custom.width, request.custom.height);
    for (int item = kCardSizeAutomatic; item <= kCardSizeCustom; ++item)
        m_owner.CheckCommand(item, item == kCardSizeCustom);
    m_graphics->Rebuild();
}

void kreGameScreen::SetCardSize(int command)
{
    const int preset = command - kCardSizeAutomatic;
    if (preset < 0 || preset > kCardSizePresets)
        return;
    krePlayerValues &player = m_owner.Settings().Player();
    player.minsize = preset;
    player.maxsize = preset;
    for (int item = kCardSizeAutomatic; item <= kCardSizeCustom; ++item)
        m_owner.CheckCommand(item, item == command);
    m_display.UsePresetSize(preset, preset);
    m_graphics->Rebuild();
}

void kreGameScreen::UpdateTitle()
{
    if (m_session)
        m_session->UpdateTitle();
}

// ---- Host ---------------------------------------------------------------------------------------

void kreGameScreen::SetStatusText(int part, const char *text) { m_owner.StatusBar().SetText(part, text); }

void kreGameScreen::AddStatusPart(const char *sample) { m_owner.StatusBar().AddPart(sample); }

void kreGameScreen::EnableCommand(int command, bool enabled)
{
    m_owner.EnableCommand(command, enabled);
    // The solver's check goes with Hint: both search the position the player is at.
    if (command == kHint)
        m_owner.EnableCommand(kWinnable, enabled);
}

void kreGameScreen::CheckCommand(int command, bool checked) { m_owner.CheckCommand(command, checked); }

bool kreGameScreen::Ask(const char *title, const char *question)
{
    if (m_askHandler)
        return m_askHandler(title, question);
    return QMessageBox::question(m_owner.Window(), Text(title), Text(question), QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::Yes) == QMessageBox::Yes;
}

void kreGameScreen::ShowMessage(const char *title, const char *text)
{
    QMessageBox::information(m_owner.Window(), Text(title), Text(text));
}

void kreGameScreen::GameWon()
{
    if (m_session)
        m_session->RecordVictory();
}

void kreGameScreen::StartClock() { m_session->Clock().Start(); }
void kreGameScreen::StopClock() { m_session->Clock().Stop(); }
bool kreGameScreen::IsClockRunning() const { return m_session && m_session->Clock().IsRunning(); }
int kreGameScreen::ClockTenths() const { return m_session ? m_session->Clock().Tenths() : 0; }
void kreGameScreen::SetClockTenths(int tenths) { m_session->Clock().SetTenths(tenths); }

// ---- Window -------------------------------------------------------------------------------------

kreSessionWindow::Results kreGameScreen::ShowResults(const kreGameResult &result, bool climb,
                                                     std::int32_t &chosenNumber)
{
    if (m_resultsHandler)
        return m_resultsHandler(result, climb, chosenNumber);
    kreCelebration celebration(*m_graphics);
    const kreResultsDialog::Outcome outcome =
        kreResultsDialog::Run(m_owner.Window(), m_session->Statistics(), m_owner.Settings(), result, &celebration,
                              {m_entry.FileName(), m_entry.Code(), m_owner.Audio()});
    switch (outcome.choice) {
    case kreResultsDialog::Choice::kNew: return Results::kNew;
    case kreResultsDialog::Choice::kNext: return Results::kNext;
    case kreResultsDialog::Choice::kPrevious: return Results::kPrevious;
    case kreResultsDialog::Choice::kPlay: chosenNumber = outcome.number; return Results::kPlay;
    case kreResultsDialog::Choice::kExit: return Results::kExit;
    }
    return Results::kClose;
}

void kreGameScreen::LeaveGame()
{
    // The game's own operation is still running: the list comes once it has returned.
    kreInterface *owner = &m_owner;
    QTimer::singleShot(0, owner->Window(), [owner] { owner->ShowGameList(); });
}

void kreGameScreen::OpenInOtherGame(const std::string &gameName, const std::string &path)
{
    if (m_owner.Catalogue().Find(gameName.c_str()) == nullptr) {
        ShowMessage("Open", ("The saved game is of \"" + gameName + "\", which is not installed.").c_str());
        return;
    }
    kreInterface *owner = &m_owner;
    QTimer::singleShot(0, owner->Window(), [owner, path] { owner->OpenSavedGame(path); });
}

void kreGameScreen::SetTitle(const std::string &title) { m_owner.SetTitle(QString::fromStdString(title)); }

std::int32_t kreGameScreen::NewDealNumber() { return m_solver ? m_solver->NewDealNumber() : 0; }
