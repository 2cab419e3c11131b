#pragma once
// The interface pictures ("vorta.iface", "splash.iface", "about.iface", "help.iface"): loaded
// from the data folder into 32-bit pictures, and turned into what Qt shows. A missing or
// broken picture is simply not there; every caller has a plain stand-in.

#include <QImage>
#include <QList>
#include <QPixmap>
#include <QString>

class clImage;

// Loads the picture file; false (the image left empty) when it is missing or cannot be read.
bool LoadInterfacePicture(const QString &path, clImage &image);
// A copy of the picture for Qt.
QImage ToQImage(const clImage &image);
// The tool-bar pictures cut side by side from their strip; empty when it is too small.
QList<QPixmap> ToolBarPictures(const clImage &strip);
