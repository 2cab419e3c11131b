/*
 * Builds the About dialog: a picture with the version line drawn on it and an OK button that
 * closes the dialog. The picture comes from "about.iface" in the data folder when it loads.
 * Otherwise a plain green picture is painted with the version and the product name. The dialog
 * takes the picture's size and is centred over its owner.
 */
#include "kreAboutBox.h"

#include "clImage.h"
#include "clTextPainter.h"
#include "clWindow.h"
#include "kreInterfacePictures.h"
#include "kreResourceIds.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace {

constexpr const char *kReleaseDate = "August 2021";
constexpr int kTextSize = 20;

QString VersionLine()
{
    return QStringLiteral("Version %1  (%2)").arg(QString::fromLatin1(kProductVersion), QString::fromLatin1(kReleaseDate));
}

QPixmap AboutPicture(const QString &dataFolder)
{
    clImage picture;
    if (LoadInterfacePicture(QDir(dataFolder).filePath(QStringLiteral("about.iface")), picture)) {
        const QByteArray line = VersionLine().toUtf8();
        clTextPainter painter(picture);
        const int width = picture.Width() - 48;
        // The version line is drawn in black twice, one and two pixels down and right, and then in
        // white on top, giving a shadow.
        painter.Draw(line.constData(), 50, 38, width, kTextSize, 0x000000, kTextSize, true);
        painter.Draw(line.constData(), 49, 37, width, kTextSize, 0x000000, kTextSize, true);
        painter.Draw(line.constData(), 48, 36, width, kTextSize, 0xFFFFFF, kTextSize, true);
        return QPixmap::fromImage(ToQImage(picture));
    }
    // This fallback is 500 by 320 pixels, which the OK button's fixed position fits inside.
    QPixmap plain(500, 320);
    plain.fill(QColor(0x1E, 0x6B, 0x3A));
    QPainter painter(&plain);
    painter.setPen(Qt::white);
    QFont font = QApplication::font();
    font.setPixelSize(kTextSize);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(QRect(48, 36, 500 - 48, kTextSize), Qt::AlignLeft, VersionLine());
    font.setPixelSize(36);
    painter.setFont(font);
    painter.drawText(QRect(0, 110, 500, 60), Qt::AlignCenter, QString::fromLatin1(kProductName));
    return plain;
}

} // namespace

QWidget *CreateAboutBox(QWidget *owner, const QString &dataFolder)
{
    auto *box = new QDialog(owner);
    box->setObjectName(QStringLiteral("QuillonAboutClass"));
    // The dialog deletes itself once closed, so the caller need not keep or free the returned
    // pointer.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowTitle(QStringLiteral("About %1").arg(QString::fromLatin1(kProductName)));
    const QPixmap picture = AboutPicture(dataFolder);
    auto *label = new QLabel(box);
    label->setPixmap(picture);
    label->setGeometry(0, 0, picture.width(), picture.height());
    auto *ok = new QPushButton(QStringLiteral("OK"), box);
    clWindow::SetId(ok, 1);
    // As the default button, OK is triggered by Enter.
    ok->setDefault(true);
    ok->setGeometry(404, 276, 80, 24);
    QObject::connect(ok, &QPushButton::clicked, box, &QDialog::close);
    // The dialog takes the picture's exact size and cannot be resized.
    box->setFixedSize(picture.size());
    clWindow::CenterOver(box, owner);
    return box;
}
