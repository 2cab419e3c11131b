#pragma once
// The splash: the picture "splash.iface" with the version line written on it, shown on top in
// the middle of the screen while the program starts, for at least two seconds. Without the
// picture a plain box with the program's name and version stands in.

#include <QElapsedTimer>
#include <QPixmap>
#include <QString>

#include <memory>

class QSplashScreen;
class QWidget;

class kreSplash {
public:
    static constexpr int kMinimumMs = 2000;

    kreSplash();
    ~kreSplash();

    // The splash picture of the data folder with the version line drawn on it.
    static QPixmap MakePicture(const QString &dataFolder);
    // Shows the picture and notes the time.
    void Show(const QPixmap &picture);
    // Keeps the splash above the main window (shown after it), then closes it once it has been
    // up kMinimumMs, without holding up the program.
    void FinishLater();
    bool IsShown() const;
    qint64 ShownMs() const { return m_shown.isValid() ? m_shown.elapsed() : 0; }
    QWidget *Widget() const;

private:
    std::unique_ptr<QSplashScreen> m_splash;
    QElapsedTimer m_shown;
};
