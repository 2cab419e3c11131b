#include "kreInterfacePictures.h"

#include "clImage.h"
#include "kreResourceIds.h"

#include <QFileInfo>

bool LoadInterfacePicture(const QString &path, clImage &image)
{
    // The loader reports a missing file to the player; a missing picture is no error here.
    if (!QFileInfo(path).isFile())
        return false;
    clImage loaded;
    if (!loaded.LoadFile(QFileInfo(path).absoluteFilePath().toLocal8Bit().constData()) || loaded.IsEmpty())
        return false;
    image = std::move(loaded);
    return true;
}

QImage ToQImage(const clImage &image)
{
    if (image.IsEmpty())
        return {};
    return QImage(image.Bits(), image.Width(), image.Height(), image.Stride(), QImage::Format_ARGB32).copy();
}

QList<QPixmap> ToolBarPictures(const clImage &strip)
{
    QList<QPixmap> pictures;
    if (strip.Width() < kToolBarPictureSize * kToolBarPictureCount || strip.Height() < kToolBarPictureSize)
        return pictures;
    const QImage image = ToQImage(strip);
    for (int index = 0; index < kToolBarPictureCount; ++index)
        pictures.push_back(QPixmap::fromImage(
            image.copy(index * kToolBarPictureSize, 0, kToolBarPictureSize, kToolBarPictureSize)));
    return pictures;
}
