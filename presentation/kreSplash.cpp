#include "kreSplash.h"

#include "clImage.h"
#include "clTextPainter.h"
#include "kreInterfacePictures.h"
#include "kreResourceIds.h"

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QSplashScreen>
#include <QTimer>

namespace {

constexpr std::uint32_t kBlack = 0x000000;
constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr int kTextSize = 20;

QString VersionLine() { return QStringLiteral("Version %1").arg(QString::fromLatin1(kProductVersion)); }

// The version line drawn three times for a shadowed look: black twice, then white.
void DrawVersion(clImage &picture)
{
    const QByteArray line = VersionLine().toUtf8();
    clTextPainter painter(picture);
    const int width = picture.Width() - 24;
    painter.Draw(line.constData(), 26, 106, width, kTextSize, kBlack, kTextSize, true);
    painter.Draw(line.constData(), 25, 105, width, kTextSize, kBlack, kTextSize, true);
    painter.Draw(line.constData(), 24, 104, width, kTextSize, kWhite, kTextSize, true);
}

QPixmap PlainPicture()
{
    QPixmap picture(400, 240);
    picture.fill(QColor(0x1E, 0x6B, 0x3A));
    QPainter painter(&picture);
    painter.setPen(Qt::white);
    QFont font = QApplication::font();
    font.setPixelSize(40);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(QRect(0, 50, 400, 80), Qt::AlignCenter, QString::fromLatin1(kProductName));
    font.setPixelSize(kTextSize);
    painter.setFont(font);
    painter.drawText(QRect(0, 130, 400, 40), Qt::AlignCenter, VersionLine());
    return picture;
}

} // namespace

kreSplash::kreSplash() = default;

kreSplash::~kreSplash() = default;

QPixmap kreSplash::MakePicture(const QString &dataFolder)
{
    clImage picture;
    if (!LoadInterfacePicture(QDir(dataFolder).filePath(QStringLiteral("splash.iface")), picture))
        return PlainPicture();
    DrawVersion(picture);
    return QPixmap::fromImage(ToQImage(picture));
}

void kreSplash::Show(const QPixmap &picture)
{
    m_splash = std::make_unique<QSplashScreen>(picture, Qt::WindowStaysOnTopHint);
    m_splash->setObjectName(QStringLiteral("splash"));
    m_splash->show();
    m_shown.start();
}

void kreSplash::FinishLater()
{
    if (!m_splash)
        return;
    m_splash->raise();
    const qint64 remaining = kMinimumMs - m_shown.elapsed();
    QSplashScreen *splash = m_splash.get();
    QTimer::singleShot(static_cast<int>(std::max<qint64>(0, remaining)), splash, [this] { m_splash.release()->deleteLater(); });
}

bool kreSplash::IsShown() const { return m_splash && m_splash->isVisible(); }

QWidget *kreSplash::Widget() const { return m_splash.get(); }
