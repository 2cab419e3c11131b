// quillon: the patience collection's window. Starts once per user (a second start hands its
// command line to the first), shows the splash, reads the player's settings and the game
// catalogue, and opens the main window on the game list.

#include "clDataFolder.h"
#include "clFaultHandler.h"
#include "clStandardFolders.h"
#include "clWindow.h"
#include "kreCardSetList.h"
#include "kreCatalogue.h"
#include "kreFaultReport.h"
#include "kreGameScreen.h"
#include "kreInstallFolder.h"
#include "kreInterface.h"
#include "kreNameDialog.h"
#include "kreResourceIds.h"
#include "kreSingleInstance.h"
#include "kreSplash.h"
#include "kreSettings.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QScreen>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

constexpr int kHandOverTimeoutMs = 3000;
// Whether the user chose the window system (QT_QPA_PLATFORM); if not, falling back to no
// display means none could be reached.
bool g_platformChosen = false;

const char *const kUsage =
    "Usage: quillon [-p PLAYER] [-o SAVED-GAME] [GAME]\n"
    "A collection of patience (solitaire) games.\n"
    "\n"
    "  -p PLAYER      switch to that player (also /p)\n"
    "  -o FILE        open a saved game (also /o)\n"
    "  GAME           start the game of that name\n"
    "  --help         show this text and exit\n"
    "  --version      show the version and exit\n"
    "\n"
    "When Quillon is already running, its window comes forward and is handed the command line.\n";

bool IsWord(const char *arg, const char *word) { return std::strcmp(arg, word) == 0; }

// Qt ends the process when it cannot reach a display; say so plainly before it tries.
bool HasDisplay()
{
    return std::getenv("QT_QPA_PLATFORM") != nullptr || std::getenv("DISPLAY") != nullptr ||
           std::getenv("WAYLAND_DISPLAY") != nullptr;
}

void NoDisplay(const char *why)
{
    std::fprintf(stderr,
                 "quillon: no display to open a window on (%s); start it from a desktop session, or under "
                 "a virtual display: xvfb-run -a quillon\n",
                 why);
}

// With QUILLON_TIMING set, the moments the splash and the window are on screen, for the
// start-up benchmark.
void NoteTime(const char *what)
{
    if (std::getenv("QUILLON_TIMING") != nullptr)
        std::fprintf(stderr, "quillon-timing %s %lld\n", what,
                     static_cast<long long>(QDateTime::currentMSecsSinceEpoch()));
}

void Fail(const QString &text)
{
    QMessageBox::critical(nullptr, QString::fromLatin1(kProductName), text);
}

QStringList Words(int argc, char **argv)
{
    QStringList words;
    for (int i = 1; i < argc; ++i)
        words.push_back(QString::fromLocal8Bit(argv[i]));
    return words;
}

// The current player: the stored one, else a new one named in the name dialog.
bool ChoosePlayer(kreSettings &settings)
{
    // The player's card-set names are resolved against the installed sets.
    kreCardSetList cardSets;
    cardSets.Build(kreCardSetList::ReadExtraFolders());
    std::vector<std::string> files;
    for (int i = 0; i < cardSets.Count(); ++i)
        files.push_back(cardSets.Entry(i).Path());
    settings.SetInstalledCardSets(files);
    const QScreen *screen = QGuiApplication::primaryScreen();
    const int screenWidth = screen != nullptr ? screen->geometry().width() : 0;
    if (settings.ChooseStartPlayer(screenWidth))
        return true;
    kreNameDialog::RegisterTemplate();
    kreNameDialog dialog;
    if (!dialog.Run(kreResource::kNameDialog, nullptr))
        return false;
    return settings.StartWithNewPlayer(dialog.Name(), screenWidth);
}

int Run(int argc, char **argv)
{
    QApplication app(argc, argv);
    NoteTime("application");
    if (!g_platformChosen && QGuiApplication::platformName() == QLatin1String("offscreen")) {
        NoDisplay("the display named by DISPLAY or WAYLAND_DISPLAY cannot be reached");
        return 1;
    }
    QApplication::setApplicationName(QString::fromLatin1(kProductName));
    QApplication::setOrganizationName(QStringLiteral("Brindle"));
    QApplication::setApplicationVersion(QString::fromLatin1(kProductVersion));
    clWindow::SetLibraryName(kProductName);

    // A saved game named by a relative path is made absolute while the start's own folder is
    // current: the running program works in its data folder.
    QStringList arguments = Words(argc, argv);
    for (QString &word : arguments) {
        if (QFileInfo(word).isRelative() && QFileInfo::exists(word))
            word = QFileInfo(word).absoluteFilePath();
    }
    kreSingleInstance instance(kreSingleInstance::DefaultName(), kreSingleInstance::DefaultFolder());
    if (!instance.BecomeFirst()) {
        if (instance.HandOver(arguments, kHandOverTimeoutMs))
            return 0;
        std::fputs("quillon: already running, but it does not answer\n", stderr);
        return 1;
    }

    const QString dataFolder = InstallFolder();
    // Card sets and pictures are found in the data folder, as the program's own files.
    QDir::setCurrent(dataFolder);
    kreSplash splash;
    splash.Show(kreSplash::MakePicture(dataFolder));
    QApplication::processEvents();
    NoteTime("splash");

    kreSettings settings;
    if (!ChoosePlayer(settings))
        return 1;
    UseStandardAppDataRoot();
    if (!MakeDataFolder(kProductName, ".")) {
        Fail(QStringLiteral("MakeDataFolder"));
        return 1;
    }
    kreCatalogue catalogue;
    const QDir folder(dataFolder);
    const QByteArray mainFile = folder.filePath(QString::fromLatin1(kreCatalogue::kMainFileName)).toLocal8Bit();
    const QByteArray customFile = folder.filePath(QString::fromLatin1(kreCatalogue::kCustomFileName)).toLocal8Bit();
    if (!catalogue.Load(mainFile.constData(), customFile.constData())) {
        Fail(QString::fromLatin1(kreCatalogue::kLoadFailedText).trimmed());
        return 1;
    }

    kreInterface window(settings, catalogue, dataFolder);
    window.SetGameFactory(&kreGameScreen::Make);
    std::string failure;
    if (!window.Initialize(failure)) {
        Fail(QString::fromStdString(failure));
        return 1;
    }
    instance.SetReceiver([&window](const QStringList &words) {
        window.BringToFront();
        window.HandleCommandLine(words);
    });
    window.PlaceAndShow();
    QApplication::processEvents();
    NoteTime("window");
    splash.FinishLater();
    // The Help Center dialog opens here at start while the player's "help" value is on.
    window.HandleCommandLine(arguments);
    return app.exec();
}

// The process a crash starts to tell the player: shows the report's message and exits.
int ShowFaultReport(int argc, char **argv)
{
    const QString report = QString::fromLocal8Bit(argv[2]);
    if (!HasDisplay()) {
        std::fprintf(stderr, "%s\n", kreFaultReport::MessageOf(report).toLocal8Bit().constData());
        return 0;
    }
    if (std::getenv("QT_QPA_PLATFORM") == nullptr)
        setenv("QT_QPA_PLATFORM", std::getenv("DISPLAY") != nullptr ? "xcb;offscreen" : "wayland;offscreen", 1);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromLatin1(kProductName));
    return kreFaultReport::Show(report);
}

bool IsFaultReportShow(int argc, char **argv)
{
    return argc == 3 && IsWord(argv[1], clFaultHandler::kShowReportSwitch);
}

} // namespace

int main(int argc, char **argv)
{
    // The message process of a crash installs no handler of its own: a fault there ends it.
    if (IsFaultReportShow(argc, argv))
        return ShowFaultReport(argc, argv);
    clFaultHandler::InstallForThisProgram(kProductName, kProductVersion);
    NoteTime("main");
    for (int i = 1; i < argc; ++i) {
        if (IsWord(argv[i], "--help") || IsWord(argv[i], "-h")) {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (IsWord(argv[i], "--version")) {
            std::printf("quillon %s\n", kProductVersion);
            return 0;
        }
    }
    if (!HasDisplay()) {
        NoDisplay("DISPLAY and WAYLAND_DISPLAY are not set");
        return 1;
    }
    // A display that cannot be reached falls back to no display at all, which Run reports.
    g_platformChosen = std::getenv("QT_QPA_PLATFORM") != nullptr;
    if (!g_platformChosen)
        setenv("QT_QPA_PLATFORM", std::getenv("DISPLAY") != nullptr ? "xcb;offscreen" : "wayland;offscreen", 1);
    return Run(argc, argv);
}
