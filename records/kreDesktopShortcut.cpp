#include "kreDesktopShortcut.h"

#include "clAtomicFile.h"
#include "clDataFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QString>

namespace kreDesktopShortcut {

namespace {

// The longest file name the common file systems take.
constexpr std::size_t kMaxFileName = 255;
constexpr const char *kExtension = ".desktop";
constexpr int kGioTimeoutMs = 5000;

// The escapes of a string value: a backslash, and the control characters a value cannot hold.
std::string EscapeValue(const std::string &text)
{
    std::string out;
    for (char c : text) {
        switch (c) {
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\t': out += "\\t"; break;
        case '\r': out += "\\r"; break;
        default: out += c; break;
        }
    }
    return out;
}

std::string QString8(const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

// Desktops that refuse to start an entry they did not install until the user trusts it
// (GNOME's file manager and desktop icons) read the trusted flag from gio's metadata; the
// others look at the executable bit.
void MarkTrusted(const std::string &path)
{
    QFile::setPermissions(QString::fromStdString(path), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                            QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                                            QFile::ExeOther);
    const QString gio = QStandardPaths::findExecutable(QStringLiteral("gio"));
    if (gio.isEmpty())
        return;
    // A desktop without the metadata service refuses the flag and says so: not the player's
    // concern, so what gio prints is dropped.
    QProcess process;
    process.start(gio, {QStringLiteral("set"), QString::fromStdString(path), QStringLiteral("metadata::trusted"),
                        QStringLiteral("true")});
    process.waitForFinished(kGioTimeoutMs);
}

} // namespace

std::string Title(const std::string &player, const std::string &game) { return player + "'s " + game; }

std::string QuoteArgument(const std::string &word)
{
    std::string quoted = "\"";
    for (char c : word) {
        if (c == '"' || c == '`' || c == '$' || c == '\\')
            quoted += '\\';
        quoted += c;
        // A lone '%' would be read as a field code that the desktop replaces.
        if (c == '%')
            quoted += '%';
    }
    quoted += '"';
    return quoted;
}

std::string EntryText(const std::string &player, const std::string &game, const std::string &executable,
                      const std::string &workingFolder)
{
    const std::string command =
        QuoteArgument(executable) + " /p " + QuoteArgument(player) + " " + QuoteArgument(game);
    std::string text = "[Desktop Entry]\n"
                       "Type=Application\n"
                       "Version=1.0\n";
    text += "Name=" + EscapeValue(Title(player, game)) + "\n";
    text += "Comment=" + std::string(kDescription) + "\n";
    text += "Exec=" + EscapeValue(command) + "\n";
    if (!workingFolder.empty())
        text += "Path=" + EscapeValue(workingFolder) + "\n";
    text += "Icon=" + std::string(kIconName) + "\n";
    text += "Terminal=false\n"
            "Categories=Game;CardGame;\n";
    return text;
}

bool Write(const std::string &folder, const std::string &player, const std::string &game,
           const std::string &executable, const std::string &workingFolder, std::string &path)
{
    path.clear();
    const std::string fileName = Title(player, game) + kExtension;
    if (!IsValidFolderName(player) || !IsValidFolderName(game) || executable.empty() || folder.empty() ||
        fileName.size() > kMaxFileName)
        return false;
    if (!QDir().mkpath(QString::fromStdString(folder)))
        return false;
    const std::string target = QString8(QDir(QString::fromStdString(folder)).filePath(QString::fromStdString(fileName)));
    if (!clAtomicFile::Write(target.c_str(), EntryText(player, game, executable, workingFolder)))
        return false;
    MarkTrusted(target);
    path = target;
    return true;
}

bool Create(const std::string &player, const std::string &game)
{
    const std::string executable = QString8(QCoreApplication::applicationFilePath());
    if (executable.empty())
        return false;
    const std::string working = QString8(QDir::currentPath());
    std::string path;
    const QString applications = QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation);
    if (!applications.isEmpty())
        Write(QString8(applications), player, game, executable, working, path);
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    return !desktop.isEmpty() && Write(QString8(desktop), player, game, executable, working, path);
}

} // namespace kreDesktopShortcut
