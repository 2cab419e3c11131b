#include "kreDeckPictures.h"

#include "clImage.h"
#include "kreCardSetWriter.h"

#include <cstring>

namespace kreDeckPicturesIo {

clImage ToImage(const QImage &picture, QRgb hidden)
{
    const QImage straight = picture.convertToFormat(QImage::Format_ARGB32);
    clImage image(straight.width(), straight.height());
    const clPixel fill{static_cast<std::uint8_t>(qBlue(hidden)), static_cast<std::uint8_t>(qGreen(hidden)),
                       static_cast<std::uint8_t>(qRed(hidden)), 0};
    for (int y = 0; y < straight.height(); ++y) {
        const QRgb *source = reinterpret_cast<const QRgb *>(straight.constScanLine(y));
        clPixel *row = image.Row(y);
        for (int x = 0; x < straight.width(); ++x) {
            const QRgb p = source[x];
            row[x] = qAlpha(p) == 0 ? fill
                                    : clPixel{static_cast<std::uint8_t>(qBlue(p)), static_cast<std::uint8_t>(qGreen(p)),
                                              static_cast<std::uint8_t>(qRed(p)), static_cast<std::uint8_t>(qAlpha(p))};
        }
    }
    return image;
}

QImage FromImage(const clImage &image)
{
    QImage picture(image.Width(), image.Height(), QImage::Format_ARGB32);
    for (int y = 0; y < image.Height(); ++y) {
        const clPixel *row = image.Row(y);
        QRgb *target = reinterpret_cast<QRgb *>(picture.scanLine(y));
        for (int x = 0; x < image.Width(); ++x)
            target[x] = qRgba(row[x].r, row[x].g, row[x].b, row[x].a);
    }
    return picture;
}

namespace {

std::vector<clImage> ToImages(const std::vector<QImage> &pictures, QRgb hidden)
{
    std::vector<clImage> images;
    images.reserve(pictures.size());
    for (const QImage &picture : pictures)
        images.push_back(ToImage(picture, hidden));
    return images;
}

std::vector<const clImage *> Pointers(const std::vector<clImage> &images)
{
    std::vector<const clImage *> pointers;
    for (const clImage &image : images)
        pointers.push_back(&image);
    return pointers;
}

} // namespace

bool AddSize(kreCardSetWriter &writer, const kreDeckPictures &pictures)
{
    if (pictures.mask.isNull() || pictures.faces.size() < 55)
        return false;
    // Card edges are grey, symbols white: invisible pixels take the colour next to them.
    const QRgb edge = qRgb(120, 120, 126);
    const clImage mask = ToImage(pictures.mask, qRgb(0, 0, 0));
    const std::vector<clImage> faces = ToImages(pictures.faces, edge);
    writer.AddFaces(mask, Pointers(faces));
    if (!pictures.backs.empty())
        writer.AddBacks(Pointers(ToImages(pictures.backs, edge)));
    if (!pictures.symbols.empty())
        writer.AddSymbols(Pointers(ToImages(pictures.symbols, qRgb(255, 255, 255))));
    return true;
}

} // namespace kreDeckPicturesIo
