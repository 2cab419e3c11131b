// quillon-iface: draws the interface pictures and the program icon into a folder:
// vorta.iface, splash.iface, about.iface, help.iface (PNG pictures) and
// icons/hicolor/<size>x<size>/apps/quillon.png for every icon size.
//
//     quillon-iface OUTPUT-FOLDER

#include "kreIfaceArt.h"
#include "kreInterfaceSheet.h"
#include "kreProgramIcon.h"
#include "kreScreens.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QString>

#include <cstdio>
#include <functional>

namespace {

bool Write(const QImage &picture, const QString &path)
{
    if (kreIfaceArt::Save(picture, path))
        return true;
    std::fprintf(stderr, "quillon-iface: cannot write %s\n", path.toLocal8Bit().constData());
    return false;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: quillon-iface OUTPUT-FOLDER\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    bool ok = Write(kreInterfaceSheet::Draw(), folder.filePath("vorta.iface")) &&
              Write(kreScreens::Splash(), folder.filePath("splash.iface")) &&
              Write(kreScreens::About(), folder.filePath("about.iface")) &&
              Write(kreScreens::HelpCenter(), folder.filePath("help.iface"));
    for (const int size : kreProgramIcon::kSizes) {
        if (!ok)
            break;
        const QString sub = QString("icons/hicolor/%1x%1/apps").arg(size);
        if (!folder.mkpath(sub)) {
            std::fprintf(stderr, "quillon-iface: cannot make %s\n", folder.filePath(sub).toLocal8Bit().constData());
            return 1;
        }
        ok = Write(kreProgramIcon::Draw(size), folder.filePath(sub + "/quillon.png"));
    }
    return ok ? 0 : 1;
}
