#include "kreFolderDeck.h"

#include "clImage.h"
#include "clCompiler.h"

#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

namespace {

constexpr const char *kRanks[] = {"a", "2", "3", "4", "5", "6", "7", "8", "9", "10", "j", "q", "k"};
constexpr const char *kSuits[] = {"c", "d", "h", "s"};

std::string Lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

QImage RenderSvg(const std::string &path, QSize size)
{
    QSvgRenderer renderer(QString::fromStdString(path));
    if (!renderer.isValid())
        return {};
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    renderer.render(&painter, QRectF(0, 0, size.width(), size.height()));
    return picture;
}

QImage LoadPng(const std::string &path, QSize size)
{
    QImage picture(QString::fromStdString(path), "PNG");
    if (picture.isNull() || picture.size() == size)
        return picture;
    // Our own Lanczos-3 resampling, the same filter the program scales cards with.
    clImage image = kreDeckPicturesIo::ToImage(picture, qRgb(128, 128, 128));
    if (!image.Resample(size.width(), size.height()))
        return {};
    return kreDeckPicturesIo::FromImage(image);
}

// A mask made from a face's own shape: white where the face is seen, transparent black
// elsewhere.
QImage MaskFrom(const QImage &face)
{
    QImage mask = face.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < mask.height(); ++y) {
        QRgb *row = reinterpret_cast<QRgb *>(mask.scanLine(y));
        for (int x = 0; x < mask.width(); ++x)
            row[x] = qAlpha(row[x]) == 0 ? qRgba(0, 0, 0, 0) : qRgba(255, 255, 255, qAlpha(row[x]));
    }
    return mask;
}

} // namespace

std::string kreFolderDeck::FaceName(int code)
{
    if (code == 52)
        return "joker1";
    if (code == 53)
        return "joker2";
    if (code == 54)
        return "nocard";
    return std::string(kRanks[code % 13]) + kSuits[code / 13];
}

std::string kreFolderDeck::SymbolName(int code)
{
    if (code == 0)
        return "nodeal";
    if (code == 1)
        return "redeal";
    if (code == 2)
        return "blank";
    return std::string("rank-") + kRanks[code - 3];
}

std::string kreFolderDeck::BackName(int number)
{
    return "back" + std::to_string(number);
}

CL_GCC_RESTRICT_FALSE_POSITIVE_BEGIN
bool kreFolderDeck::Open(const std::string &folder)
{
    m_files.clear();
    m_error.clear();
    std::error_code error;
    for (const auto &entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string extension = Lower(entry.path().extension().string());
        if (!entry.is_regular_file(error) || (extension != ".png" && extension != ".svg"))
            continue;
        const std::string name = Lower(entry.path().stem().string());
        if (!m_files.emplace(name, entry.path().string()).second) {
            m_error = "two pictures are named '" + name + "'";
            return false;
        }
    }
    if (error) {
        m_error = "cannot read the folder '" + folder + "': " + error.message();
        return false;
    }
    std::string missing;
    for (int code = 0; code < 55; ++code) {
        if (m_files.count(FaceName(code)) == 0)
            missing += " " + FaceName(code);
    }
    if (!missing.empty()) {
        m_error = "missing faces:" + missing;
        return false;
    }
    for (m_backs = 0; m_files.count(BackName(m_backs)) != 0; ++m_backs) {
    }
    return true;
}
CL_GCC_RESTRICT_FALSE_POSITIVE_END

bool kreFolderDeck::Load(const std::string &name, QSize size, QImage &picture)
{
    const auto file = m_files.find(name);
    if (file == m_files.end())
        return false;
    const std::string &path = file->second;
    picture = Lower(std::filesystem::path(path).extension().string()) == ".svg" ? RenderSvg(path, size) : LoadPng(path, size);
    if (picture.isNull()) {
        m_error = "cannot read '" + path + "'";
        return false;
    }
    return true;
}

bool kreFolderDeck::Read(QSize size, kreDeckPictures &pictures)
{
    pictures = kreDeckPictures();
    pictures.faces.resize(55);
    for (int code = 0; code < 55; ++code) {
        if (!Load(FaceName(code), size, pictures.faces[static_cast<std::size_t>(code)]))
            return false;
    }
    if (m_files.count("mask") != 0) {
        if (!Load("mask", size, pictures.mask))
            return false;
    } else {
        pictures.mask = MaskFrom(pictures.faces[0]);
    }
    pictures.backs.resize(static_cast<std::size_t>(m_backs));
    for (int number = 0; number < m_backs; ++number) {
        if (!Load(BackName(number), size, pictures.backs[static_cast<std::size_t>(number)]))
            return false;
    }
    const bool anySymbol = std::any_of(m_files.begin(), m_files.end(), [](const auto &file) {
        for (int code = 0; code < 16; ++code) {
            if (file.first == SymbolName(code))
                return true;
        }
        return false;
    });
    if (anySymbol) {
        for (int code = 0; code < 16; ++code) {
            QImage symbol(size, QImage::Format_ARGB32);
            symbol.fill(Qt::transparent);
            if (m_files.count(SymbolName(code)) != 0 && !Load(SymbolName(code), size, symbol))
                return false;
            pictures.symbols.push_back(symbol);
        }
    }
    return true;
}
