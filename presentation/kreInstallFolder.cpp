#include "kreInstallFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

// The file whose presence marks a data folder: the shipped games.
constexpr const char *kMarker = "vorta.kregames";

bool HoldsData(const QString &folder) { return QFileInfo::exists(QDir(folder).filePath(QString::fromLatin1(kMarker))); }

} // namespace

QString FindInstallFolder(const QString &programFolder)
{
    if (HoldsData(programFolder))
        return QDir(programFolder).absolutePath();
    const QString shared = QDir(programFolder).absoluteFilePath(QStringLiteral("../share/quillon"));
    if (HoldsData(shared))
        return QDir(shared).absolutePath();
    return QDir(programFolder).absolutePath();
}

QString InstallFolder() { return FindInstallFolder(QCoreApplication::applicationDirPath()); }
