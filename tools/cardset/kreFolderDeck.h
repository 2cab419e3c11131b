#pragma once
// Reads a card set from a folder of pictures, one PNG or SVG file a picture, named after what
// it shows (the names are listed in README.md). SVG pictures are drawn at each size asked
// for; PNG pictures are resampled to it with the Lanczos-3 filter.

#include "kreDeckPictures.h"

#include <QSize>

#include <map>
#include <string>

class kreFolderDeck {
public:
    // Finds the pictures of the folder; false (with the reason in Error) when the folder
    // cannot be read, a name is given twice or a face is missing.
    bool Open(const std::string &folder);
    // The pictures at one size; false (with the reason in Error) when a file cannot be read.
    bool Read(QSize size, kreDeckPictures &pictures);

    const std::string &Error() const { return m_error; }

    // The file name, without extension, of each picture.
    static std::string FaceName(int code);
    static std::string SymbolName(int code);
    static std::string BackName(int number);

private:
    bool Load(const std::string &name, QSize size, QImage &picture);

    std::map<std::string, std::string> m_files; // lower-case name without extension -> path
    int m_backs = 0;
    std::string m_error;
};
