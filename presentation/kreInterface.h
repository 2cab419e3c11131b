#pragma once
// The object behind the main window. It owns the window, the current screen (the game list or
// a running game), the menus, the tool bar, the status bar and the tray icon, and turns every
// command into a call of one operation of the current screen. Commands come from the menus,
// the accelerators and the tool bar, all by their numbers; a command a menu shows greyed is
// not sent by its accelerator either.

#include "clImage.h"
#include "clMenu.h"
#include "clStatusBar.h"
#include "clToolBar.h"

#include <QIcon>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QAction;
class QMenu;
class QSystemTrayIcon;
class QWidget;
class clAudio;
class kreCatalogue;
class kreGame;
class kreHelpWindow;
class kreMainWindow;
class kreSettings;

class kreInterface {
public:
    using ScreenFactory = std::function<std::unique_ptr<kreGame>(kreInterface &)>;
    // Makes the screen of a running game: the game of that name from the catalogue, or, with
    // savedFile not empty, the game a saved file names (gameName is then empty).
    using GameFactory =
        std::function<std::unique_ptr<kreGame>(kreInterface &, const std::string &gameName, const std::string &savedFile)>;

    kreInterface(kreSettings &settings, const kreCatalogue &catalogue, const QString &dataFolder);
    ~kreInterface();
    kreInterface(const kreInterface &) = delete;
    kreInterface &operator=(const kreInterface &) = delete;

    // Creates the window, the base screen, the tool bar and the status bar and makes the game
    // list the current screen. False with the failing step's text in failure, everything built
    // so far undone.
    bool Initialize(std::string &failure);
    // Places the window as stored, or sizes it for a 640 x 480 table, and shows it.
    void PlaceAndShow();
    // The game list screen the window starts with and returns to; the default is the
    // program's list screen.
    void SetGameListFactory(ScreenFactory factory) { m_makeGameList = std::move(factory); }
    void SetGameFactory(GameFactory factory) { m_makeGame = std::move(factory); }

    // Starts a game as the current screen: the catalogue's game of that name, or the game of a
    // saved file. The screen that asks (the game list, a running game) may call these from its
    // own operations: it is shut down at once and freed only when the event loop next runs.
    // False when the game cannot start; the game list is then the current screen.
    bool StartGame(const std::string &gameName);
    bool OpenSavedGame(const std::string &path);
    // The name of the game the last game screen played; the list selects it on return.
    const std::string &LastGame() const { return m_lastGame; }
    void SetLastGame(const std::string &gameName) { m_lastGame = gameName; }

    // The command line of this start or of a later start handed over.
    void HandleCommandLine(const QStringList &words);
    // Restores the window if it is minimised or behind the tray icon and brings it forward.
    void BringToFront();

    // Command dispatch: the screen's hook first, then the table of commands.
    void Command(int command);
    // An accelerator's command: dropped when the window's menu shows the command greyed.
    void Accelerator(int command);

    // What screens use.
    kreMainWindow *Window() const { return m_window.get(); }
    kreGame *Screen() const { return m_screen.get(); }
    kreSettings &Settings() const { return m_settings; }
    const kreCatalogue &Catalogue() const { return m_catalogue; }
    const QString &DataFolder() const { return m_dataFolder; }
    // The sound slots, shared by every screen; none before Initialize.
    clAudio *Audio() const { return m_audio.get(); }
    // Builds a menu resource and shows it as the window's menu (the game list 111, a game 112).
    void SetMenu(int resource);
    int MenuResource() const { return m_menuResource; }
    clMenu &Menu() { return m_menu; }
    // A pop-up menu resource (114, 115), built on first use, owned by the window.
    QMenu *PopupMenu(int resource);
    clToolBar &ToolBar() { return m_toolBar; }
    // The game list's buttons on the tool bar again, after a game's.
    void RestoreToolBar();
    clStatusBar &StatusBar() { return m_statusBar; }
    void EnableCommand(int command, bool enabled);
    void CheckCommand(int command, bool checked);
    void SetTitle(const QString &title);
    // Shows a screen's widget in the table area, or takes it away.
    void ShowScreenWidget(QWidget *widget);
    void RemoveScreenWidget(QWidget *widget);
    // Shows the tool bar and status bar as the settings say, sets the status parts, and tells
    // the screen.
    void LayoutBars();
    // A view of the rectangle of "vorta.iface" (a width or height of 0 reaches the edge);
    // false when the picture is missing or the rectangle is refused.
    bool GetImage(int x, int y, int width, int height, clImage &view);

    // Web pages by key ("index", "latest", ...) and the high-score listing.
    void OpenWebPage(const char *pageKey);
    void OpenHelp(const char *topic);
    kreHelpWindow &Help();
    void ShowAbout();

    // Close: leaves a running game for the list (false: the window stays), or closes the
    // program (true).
    bool Close();
    // Minimised: pauses a running game and, when the player wants it and the desktop has a
    // tray, hides the window behind a tray icon.
    void Iconise();
    void LeaveIcon();
    bool IsIconised() const { return m_iconised; }
    void RememberMaximized(bool maximized);
    QSystemTrayIcon *TrayIcon() const { return m_tray.get(); }
    // The accelerator actions of the window (table 110).
    const QList<QAction *> &Accelerators() const { return m_accelerators; }
    // The start of a pending game or saved file, queued after the command line.
    void StartPending();
    // Makes a new game list the current screen; false when it cannot start.
    bool ShowGameList();
    // Makes another screen current (a game the list starts), shutting the old one down; the
    // new screen is initialised by the caller.
    void SetScreen(std::unique_ptr<kreGame> screen);
    // Makes the named player current, adding a player new to the store with the defaults;
    // false for a name that cannot be a player. The caller tells the screen (PlayerChanged).
    bool SwitchPlayer(const std::string &name);

private:
    clMenu BuildMenu(int resource, QWidget *owner);
    void CreateAccelerators();
    bool CreateToolBar();
    void CreateStatusBar();
    void StorePlacement();
    void FlipClimbMode();
    void ChooseCardBack();
    void SelectCardSize(int command);
    void ScreenCommand(int command);
    bool StartGameScreen(const std::string &gameName, const std::string &savedFile);

    kreSettings &m_settings;
    const kreCatalogue &m_catalogue;
    QString m_dataFolder;
    ScreenFactory m_makeGameList;
    GameFactory m_makeGame;
    std::string m_lastGame;
    std::vector<std::unique_ptr<kreGame>> m_retired;
    std::unique_ptr<kreMainWindow> m_window;
    std::unique_ptr<kreGame> m_screen;
    clMenu m_menu;
    int m_menuResource = 0;
    QMenu *m_trayMenu = nullptr;
    QMenu *m_contextMenu = nullptr;
    clToolBar m_toolBar;
    clStatusBar m_statusBar;
    QList<QAction *> m_accelerators;
    std::unique_ptr<QSystemTrayIcon> m_tray;
    std::unique_ptr<kreHelpWindow> m_help;
    std::unique_ptr<clAudio> m_audio;
    QPointer<QWidget> m_about;
    clImage m_interfacePicture;
    bool m_pictureTried = false;
    QIcon m_icon;
    bool m_iconised = false;
    bool m_wasMaximized = false;
    std::string m_pendingGame;
    std::string m_pendingFile;
};
