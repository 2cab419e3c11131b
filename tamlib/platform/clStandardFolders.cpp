#include "clStandardFolders.h"

#include "clDataFolder.h"

#include <QByteArray>
#include <QDir>
#include <QStandardPaths>
#include <QString>

bool UseStandardAppDataRoot()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (folder.isEmpty())
        return false;
    const QByteArray path = QDir::toNativeSeparators(folder).toUtf8();
    SetAppDataRoot(std::string_view(path.constData(), static_cast<std::size_t>(path.size())));
    return true;
}
