#pragma once
// Where the program's data files lie. It is found from the program's own location, never from
// the current folder or a stored path: the folder holding the program when the shipped games
// are there (a build tree, or a folder the program was copied to with its data), else
// ../share/quillon beside it (an installed program).

#include <QString>

// The data folder for a program in programFolder; programFolder itself when neither holds
// the data.
QString FindInstallFolder(const QString &programFolder);
// The data folder of the running program.
QString InstallFolder();
