#include "kreInterface.h"

#include "clAudio.h"
#include "clDataFolder.h"

#include "game/kreGame.h"
#include "kreAboutBox.h"
#include "kreAcceleratorTable.h"
#include "kreBackupCommands.h"
#include "kreCommandLine.h"
#include "kreGameListScreen.h"
#include "kreHelpCenter.h"
#include "kreHelpWindow.h"
#include "kreInterfacePictures.h"
#include "kreMainWindow.h"
#include "kreMenuResource.h"
#include "kreOnlineScores.h"
#include "kreOptionsSheet.h"
#include "kreResourceIds.h"
#include "kreOptionsSheet.h"
#include "kreSelectBack.h"
#include "kreSettings.h"
#include "kreWebPages.h"
#include "kreSettings.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QScreen>
#include <QStackedWidget>
#include <QStatusBar>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QToolBar>

namespace {

using namespace kreCommand;

// The width of the screen the window opens on, for the player values that depend on it.
int ScreenWidth()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->geometry().width() : 0;
}

// The table area a window gets when no placement is stored.
constexpr int kTableWidth = 640;
constexpr int kTableHeight = 480;
// Tool-bar pictures of the climb-mode button.
constexpr int kClimbOnPicture = 19;
constexpr int kClimbOffPicture = 20;

// The program's icon: the desktop theme's when installed, else one drawn here.
QIcon ProgramIcon()
{
    QIcon icon = QIcon::fromTheme(QStringLiteral("quillon"));
    if (!icon.isNull())
        return icon;
    QPixmap picture(32, 32);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(0x1E, 0x6B, 0x3A));
    painter.setPen(Qt::NoPen);
    painter.drawRoundedRect(QRectF(1, 1, 30, 30), 5, 5);
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(QRectF(8, 5, 16, 22), 2, 2);
    painter.setPen(QColor(0xB0, 0x10, 0x20));
    QFont font = painter.font();
    font.setPixelSize(14);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(QRect(8, 5, 16, 22), Qt::AlignCenter, QStringLiteral("Q"));
    return QIcon(picture);
}

// The web page each web command opens.
const char *WebPageOf(int command)
{
    switch (command) {
    case kWebSite:
        return "index";
    case kLatestVersion:
        return "latest";
    case kCardSetsPage:
    case kCardSetsPageInternet:
        return "cardsets";
    case kNewsletter:
        return "newsletter";
    case kCustomerService:
        return "customer";
    case kForum:
        return "forum";
    case kVelmora:
        return "vlm";
    case kTessaly:
        return "tsly";
    case kRushmere:
        return "rushmere";
    default:
        return nullptr;
    }
}

} // namespace

kreInterface::kreInterface(kreSettings &settings, const kreCatalogue &catalogue, const QString &dataFolder)
    : m_settings(settings), m_catalogue(catalogue), m_dataFolder(dataFolder),
      m_makeGameList([](kreInterface &owner) { return std::make_unique<kreGameListScreen>(owner); })
{
}

kreInterface::~kreInterface()
{
    if (m_screen)
        m_screen->Shutdown();
    m_screen.reset();
    m_retired.clear();
    m_tray.reset();
}

bool kreInterface::Initialize(std::string &failure)
{
    m_icon = ProgramIcon();
    m_window = std::make_unique<kreMainWindow>(*this);
    m_window->setWindowTitle(QString::fromLatin1(kProductName));
    m_window->setWindowIcon(m_icon);
    SetMenu(kreResource::kListMenu);
    CreateAccelerators();
    if (!CreateToolBar()) {
        failure = "kreInterface::CreateToolBar";
        m_window.reset();
        return false;
    }
    CreateStatusBar();
    // Sounds come after the bars and before the game list becomes the current screen; a slot
    // whose file cannot be read stays silent, so this never stops the start.
    m_audio = std::make_unique<clAudio>();
    m_audio->SetEnabled(m_settings.Player().sounds);
    m_audio->Initialize(m_dataFolder.toStdString());
    if (!ShowGameList()) {
        failure = "kreInterface::InitGameList";
        m_statusBar.Destroy();
        m_toolBar.Destroy();
        m_window.reset();
        return false;
    }
    return true;
}

bool kreInterface::CreateToolBar()
{
    try {
        m_toolBar.Initialize(m_window.get(), kreResource::kToolBar, [this](int command) { Command(command); });
    } catch (const std::exception &) {
        return false;
    }
    clImage strip;
    if (GetImage(kToolBarStripX, kToolBarStripY, kToolBarPictureSize * kToolBarPictureCount, kToolBarPictureSize,
                 strip))
        m_toolBar.SetPictures(ToolBarPictures(strip));
    RestoreToolBar();
    return true;
}

void kreInterface::RestoreToolBar()
{
    if (!m_toolBar.IsValid())
        return;
    while (m_toolBar.Count() > 0)
        m_toolBar.DeleteButton(0);
    m_toolBar.AddSeparator();
    m_toolBar.AddButton(0, kHelpButton, " Help ");
    m_toolBar.AddSeparator();
    m_toolBar.AddButton(1, kExit, " Exit ");
}

void kreInterface::CreateStatusBar() { m_statusBar.Initialize(m_window.get(), kreResource::kStatusBar); }

void kreInterface::CreateAccelerators()
{
    for (const kreAccelerator &entry : AcceleratorTable()) {
        auto *action = new QAction(m_window.get());
        action->setObjectName(QStringLiteral("accelerator%1").arg(entry.command));
        action->setData(entry.command);
        action->setShortcut(QKeySequence(QString::fromLatin1(entry.key), QKeySequence::PortableText));
        action->setShortcutContext(Qt::WindowShortcut);
        const int command = entry.command;
        QObject::connect(action, &QAction::triggered, m_window.get(), [this, command] { Accelerator(command); });
        m_window->addAction(action);
        m_accelerators.push_back(action);
    }
}

clMenu kreInterface::BuildMenu(int resource, QWidget *owner)
{
    clMenu root = clMenu::Create(owner, [this](int command) { Command(command); });
    clMenu open[3];
    for (const kreMenuItem &item : ::MenuResource(resource)) {
        clMenu &parent = item.depth == 0 ? root : open[item.depth - 1];
        switch (item.kind) {
        case kreMenuItemKind::Popup:
            open[item.depth] = parent.AppendPopup(item.text);
            break;
        case kreMenuItemKind::Command:
            parent.Append(item.command, item.text, !item.grayed);
            break;
        case kreMenuItemKind::Separator:
            parent.AppendSeparator();
            break;
        }
    }
    return root;
}

void kreInterface::SetMenu(int resource)
{
    QWidget *old = m_menu.Widget();
    m_menu = BuildMenu(resource, m_window.get());
    m_menu.Widget()->setObjectName(QString::number(resource));
    m_menuResource = resource;
    m_menu.SetAsWindowMenu(m_window.get());
    if (resource == kreResource::kListMenu)
        m_menu.Check(kClimbMode, m_settings.Player().climbmode);
    // The command that changes the menu often comes from the old menu itself (Game > Exit back
    // to the list), which Qt still uses when the command's handler returns.
    if (old != nullptr)
        old->deleteLater();
}

QMenu *kreInterface::PopupMenu(int resource)
{
    QMenu *&menu = resource == kreResource::kTrayMenu ? m_trayMenu : m_contextMenu;
    if (menu == nullptr) {
        clMenu root = BuildMenu(resource, m_window.get());
        root.Widget()->setObjectName(QString::number(resource));
        menu = root.Widget()->actions().isEmpty() ? nullptr : root.Widget()->actions().front()->menu();
        if (menu != nullptr && resource == kreResource::kTrayMenu && !menu->actions().isEmpty())
            menu->actions().front()->setText(QString::fromLatin1(kProductName));
    }
    return menu;
}

void kreInterface::EnableCommand(int command, bool enabled)
{
    m_menu.Enable(command, enabled);
    m_toolBar.SetState(command, enabled);
}

void kreInterface::CheckCommand(int command, bool checked) { m_menu.Check(command, checked); }

void kreInterface::SetTitle(const QString &title)
{
    if (m_window)
        m_window->setWindowTitle(title);
}

void kreInterface::ShowScreenWidget(QWidget *widget)
{
    QStackedWidget *area = m_window->TableArea();
    if (area->indexOf(widget) < 0)
        area->addWidget(widget);
    area->setCurrentWidget(widget);
}

void kreInterface::RemoveScreenWidget(QWidget *widget)
{
    if (m_window && widget != nullptr)
        m_window->TableArea()->removeWidget(widget);
}

void kreInterface::LayoutBars()
{
    if (!m_window || !m_toolBar.IsValid())
        return;
    m_toolBar.Bar()->setVisible(m_settings.Player().toolbar);
    if (m_settings.Player().toolbar)
        m_toolBar.AutoSize();
    if (m_statusBar.Bar() != nullptr) {
        m_statusBar.Bar()->setVisible(m_settings.Player().statusbar);
        m_statusBar.SetParts();
    }
    for (QAction *action : m_toolBar.Bar()->actions()) {
        const char *tip = m_screen ? m_screen->GetToolTip(action->data().toInt()) : nullptr;
        if (tip != nullptr)
            action->setToolTip(QString::fromUtf8(tip));
    }
    if (m_screen)
        m_screen->OptionsChanged();
}

bool kreInterface::GetImage(int x, int y, int width, int height, clImage &view)
{
    if (x < 0 || y < 0 || width < 0 || height < 0)
        return false;
    if (!m_pictureTried) {
        m_pictureTried = true;
        LoadInterfacePicture(QDir(m_dataFolder).filePath(QStringLiteral("vorta.iface")), m_interfacePicture);
    }
    return !m_interfacePicture.IsEmpty() && view.CreateView(m_interfacePicture, x, y, width, height);
}

void kreInterface::PlaceAndShow()
{
    const kreWindowPlacement &placement = m_settings.Program().position;
    if (placement.valid) {
        const QRect normal(placement.left, placement.top, placement.width, placement.height);
        if (QGuiApplication::screenAt(normal.center()) != nullptr)
            m_window->setGeometry(normal);
        else
            m_window->resize(normal.size());
        m_wasMaximized = placement.maximised;
        if (placement.maximised)
            m_window->showMaximized();
        else
            m_window->show();
        return;
    }
    int height = kTableHeight + m_window->menuBar()->sizeHint().height();
    if (m_settings.Player().toolbar)
        height += m_toolBar.Bar()->sizeHint().height();
    if (m_settings.Player().statusbar)
        height += m_statusBar.Bar()->sizeHint().height();
    m_window->resize(kTableWidth, height);
    m_window->show();
}

void kreInterface::HandleCommandLine(const QStringList &words)
{
    std::vector<std::string> list;
    for (const QString &word : words)
        list.push_back(word.toStdString());
    const kreCommandLine line = kreCommandLine::Parse(list);
    if (!line.file.empty()) {
        m_pendingFile = line.file;
        if (m_settings.Player().climbmode)
            FlipClimbMode();
    }
    // A running game is left first, so that its automatic save is the old player's.
    if (!line.player.empty() && m_screen && !m_screen->IsGameList())
        ShowGameList();
    if (!line.player.empty() && SwitchPlayer(line.player)) {
        if (m_audio)
            m_audio->SetEnabled(m_settings.Player().sounds);
        if (m_screen)
            m_screen->PlayerChanged(line.player.c_str());
        LayoutBars();
    }
    if (!line.game.empty())
        m_pendingGame = line.game;
    if (line.HasPending())
        QTimer::singleShot(0, m_window.get(), [this] { StartPending(); });
}

void kreInterface::StartPending()
{
    const std::string game = std::exchange(m_pendingGame, {});
    const std::string file = std::exchange(m_pendingFile, {});
    bool fresh = false;
    if (!m_screen || !m_screen->IsGameList()) {
        SetScreen(m_makeGameList(*this));
        fresh = true;
    }
    const bool started = !game.empty() ? m_screen->StartGameByName(game.c_str())
                                       : !file.empty() && m_screen->OpenGameFile(file.c_str());
    // A list that was made for the start and did not start anything shows itself.
    if (!started && fresh && !m_screen->Initialize())
        m_window->close();
    LayoutBars();
}

void kreInterface::BringToFront()
{
    if (m_iconised)
        LeaveIcon();
    else if (m_window->isMinimized())
        m_window->showNormal();
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

void kreInterface::SetScreen(std::unique_ptr<kreGame> screen)
{
    if (m_screen)
        m_screen->Shutdown();
    // The old screen may be the caller (the list starting a game from its own operation):
    // it is freed once the event loop runs again, never under its own feet.
    if (m_screen) {
        if (m_retired.empty() && m_window)
            QTimer::singleShot(0, m_window.get(), [this] { m_retired.clear(); });
        m_retired.push_back(std::move(m_screen));
    }
    m_screen = std::move(screen);
}

bool kreInterface::StartGame(const std::string &gameName) { return StartGameScreen(gameName, {}); }

bool kreInterface::OpenSavedGame(const std::string &path) { return StartGameScreen({}, path); }

bool kreInterface::StartGameScreen(const std::string &gameName, const std::string &savedFile)
{
    if (!m_makeGame)
        return false;
    std::unique_ptr<kreGame> game = m_makeGame(*this, gameName, savedFile);
    if (!game)
        return false;
    SetScreen(std::move(game));
    if (!m_screen->Initialize()) {
        ShowGameList();
        return false;
    }
    LayoutBars();
    return true;
}

bool kreInterface::ShowGameList()
{
    SetScreen(m_makeGameList(*this));
    if (!m_screen || !m_screen->Initialize()) {
        m_screen.reset();
        return false;
    }
    LayoutBars();
    return true;
}

void kreInterface::Accelerator(int command)
{
    const QAction *item = m_menu.Find(command);
    if (item != nullptr && !item->isEnabled())
        return;
    Command(command);
}

void kreInterface::Command(int command)
{
    if (m_screen && m_screen->CommandHook(command))
        return;
    if (kreBackupCommands::IsBackupCommand(command) && m_screen && m_screen->IsGameList()) {
        kreBackupCommands::Run(command, m_window.get(),
                               {kreSettings::ListPlayers(), ProductDataFolder(), m_settings.PlayerName(),
                                kreBackupCommands::CatalogueGames(m_catalogue)},
                               *m_screen);
        return;
    }
    if (const char *page = WebPageOf(command)) {
        OpenWebPage(page);
        return;
    }
    switch (command) {
    case kExit:
        m_window->close();
        return;
    case kAbout:
        ShowAbout();
        return;
    case kHelpCenter:
    case kHelpButton:
        RunHelpCenter(*this);
        return;
    case kOptions:
        RunOptionsSheet(*this);
        return;
    case kClimbMode:
        FlipClimbMode();
        return;
    case kCardBacks:
        ChooseCardBack();
        return;
    case kListingPage:
        kreOnlineScores::OpenListing(m_window.get(), m_settings);
        return;
    case kMinimize:
        m_window->showMinimized();
        return;
    case kLeaveTrayIcon:
        LeaveIcon();
        return;
    default:
        break;
    }
    if (command >= kCardSizeAutomatic && command <= kCardSizeCustom) {
        SelectCardSize(command);
        return;
    }
    ScreenCommand(command);
}

void kreInterface::ScreenCommand(int command)
{
    kreGame *screen = m_screen.get();
    if (screen == nullptr)
        return;
    switch (command) {
    case kRandom: screen->RandomGame(); break;
    case kBackupStatistics: screen->TakeSnapshot(); break;
    case kRestoreStatistics: screen->BackToSnapshot(); break;
    case kNewGame: screen->NewGame(); break;
    case kSelectGame: screen->SelectGame(); break;
    case kNextGame: screen->NextGame(); break;
    case kPreviousGame: screen->PreviousGame(); break;
    case kRestartGame: screen->RestartGame(); break;
    case kOpenGame: screen->OpenGame(); break;
    case kSaveGame: screen->SaveGame(); break;
    case kFavorite: screen->ToggleFavorite(); break;
    case kShortcut: screen->CreateShortcut(); break;
    case kStatistics:
    case kStatisticsButton: screen->ShowStatistics(); break;
    case kRules: screen->ShowRules(); break;
    case kHint: screen->Hint(); break;
    case kUndo: screen->Undo(); break;
    case kRedo: screen->Redo(); break;
    case kTakeSnapshot: screen->TakeSnapshot(); break;
    case kBackToSnapshot: screen->BackToSnapshot(); break;
    case kPlaySelected: screen->PlaySelected(); break;
    case kAutoMove: screen->AutoMove(); break;
    case kPause: screen->Pause(); break;
    case kReserved: screen->ReservedCommand(); break;
    case kGameSaving: screen->ToggleGameSaving(); break;
    case kAutoPlay: screen->ToggleAutoPlay(); break;
    case kViewReset: screen->ViewReset(); break;
    case kViewLargeIcons: screen->ViewLargeIcons(); break;
    case kViewSmallIcons: screen->ViewSmallIcons(); break;
    case kViewList: screen->ViewList(); break;
    case kViewDetails: screen->ViewDetails(); break;
    default: break; // the options sheet and the dialogs of later screens
    }
}

void kreInterface::ChooseCardBack()
{
    const std::vector<kreSelectBack::CardSetFile> files = CardSetFiles(m_settings, m_dataFolder);
    krePlayerValues &player = m_settings.Player();
    int file = m_settings.BacksIndex();
    int number = player.cardback;
    const std::string opening = player.backs;
    // Another file is shown on the table at once; Cancel gives the opening one back.
    const auto fileChanged = [this, &files](int index) {
        if (index < 0 || index >= static_cast<int>(files.size()))
            return;
        m_settings.Player().backs = files[static_cast<std::size_t>(index)].path;
        LayoutBars();
    };
    if (!kreSelectBack::Run(m_window.get(), files, file, number, kreCardSize{71, 96}, fileChanged)) {
        player.backs = opening;
        LayoutBars();
        return;
    }
    player.cardback = number;
    if (file >= 0 && file < static_cast<int>(files.size()))
        player.backs = files[static_cast<std::size_t>(file)].path;
    m_settings.WritePlayerValues();
    LayoutBars();
}

bool kreInterface::SwitchPlayer(const std::string &name)
{
    // A name new to the store (a shortcut made for a player since removed) starts that player
    // with the defaults, as the name box of the game list does.
    if (!kreSettings::PlayerExists(name) && !kreSettings::AddPlayer(name))
        return false;
    return m_settings.SelectPlayer(name, ScreenWidth());
}

void kreInterface::FlipClimbMode()
{
    // The flag is the current player's: read where it is kept, so a player switch cannot leave
    // a stale copy behind.
    const bool on = !m_settings.Player().climbmode;
    m_settings.Player().climbmode = on;
    m_menu.Check(kClimbMode, on);
    m_toolBar.SetPicture(kClimbMode, on ? kClimbOnPicture : kClimbOffPicture);
}

void kreInterface::SelectCardSize(int command)
{
    // The card size itself is the table display's; the menu shows which one is chosen.
    for (int item = kCardSizeAutomatic; item <= kCardSizeCustom; ++item)
        m_menu.Check(item, item == command);
}

void kreInterface::OpenWebPage(const char *pageKey)
{
    OpenWebAddress(WebPageAddress(m_settings.Program().website, pageKey, m_settings.Program().source));
}

kreHelpWindow &kreInterface::Help()
{
    if (!m_help)
        m_help = std::make_unique<kreHelpWindow>(QDir(m_dataFolder).filePath(QStringLiteral("help")));
    return *m_help;
}

void kreInterface::OpenHelp(const char *topic) { Help().Open(topic); }

void kreInterface::ShowAbout()
{
    if (m_about) {
        m_about->raise();
        m_about->activateWindow();
        return;
    }
    m_about = CreateAboutBox(m_window.get(), m_dataFolder);
    m_about->show();
}

bool kreInterface::Close()
{
    if (m_iconised)
        LeaveIcon();
    if (m_screen && !m_screen->IsGameList() && ShowGameList())
        return false;
    StorePlacement();
    m_window->hide();
    if (m_screen)
        m_screen->Shutdown();
    m_screen.reset();
    m_statusBar.Destroy();
    m_toolBar.Destroy();
    m_tray.reset();
    if (m_help && m_help->Window() != nullptr)
        m_help->Window()->close();
    m_settings.WriteProgramValues();
    m_settings.WritePlayerValues();
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    return true;
}

void kreInterface::StorePlacement()
{
    kreWindowPlacement placement;
    QRect normal = m_window->normalGeometry();
    if (!normal.isValid())
        normal = m_window->geometry();
    placement.valid = true;
    placement.maximised = m_window->isMaximized() || (m_window->isMinimized() && m_wasMaximized);
    placement.left = normal.left();
    placement.top = normal.top();
    placement.width = normal.width();
    placement.height = normal.height();
    m_settings.Program().position = placement;
}

void kreInterface::RememberMaximized(bool maximized) { m_wasMaximized = maximized; }

void kreInterface::Iconise()
{
    if (m_iconised)
        return;
    if (m_screen && !m_screen->IsGameList() && !m_screen->IsPaused())
        m_screen->Pause();
    if (!m_settings.Player().taskbaricon || !QSystemTrayIcon::isSystemTrayAvailable())
        return;
    if (!m_tray) {
        m_tray = std::make_unique<QSystemTrayIcon>(m_icon);
        m_tray->setToolTip(QString::fromLatin1(kProductName).left(127));
        m_tray->setContextMenu(PopupMenu(kreResource::kTrayMenu));
        QObject::connect(m_tray.get(), &QSystemTrayIcon::activated, m_window.get(),
                         [this](QSystemTrayIcon::ActivationReason reason) {
                             if (reason == QSystemTrayIcon::Trigger)
                                 LeaveIcon();
                         });
    }
    m_tray->show();
    if (!m_tray->isVisible())
        return; // no icon: the window stays where the player can find it
    m_iconised = true;
    QTimer::singleShot(0, m_window.get(), [this] {
        if (m_iconised)
            m_window->hide();
    });
}

void kreInterface::LeaveIcon()
{
    if (!m_iconised)
        return;
    m_iconised = false;
    if (m_wasMaximized)
        m_window->showMaximized();
    else
        m_window->showNormal();
    m_window->raise();
    m_window->activateWindow();
    if (m_tray)
        m_tray->hide();
}
