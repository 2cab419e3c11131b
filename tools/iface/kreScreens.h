#pragma once
// The three screen pictures: the splash shown while the program starts, the face of the
// About window and the face of the Help Center. Each leaves plain room where the program
// writes its version or places its controls (kreIfaceLayout).

#include <QImage>

namespace kreScreens {

QImage Splash();
QImage About();
QImage HelpCenter();

} // namespace kreScreens
