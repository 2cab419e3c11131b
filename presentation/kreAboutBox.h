#pragma once
// The about window: the picture "about.iface" with the version line written on it and an "OK"
// button, modeless, centred on the main window. It frees itself when closed.

#include <QString>

class QWidget;

QWidget *CreateAboutBox(QWidget *owner, const QString &dataFolder);
