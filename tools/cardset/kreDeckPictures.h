#pragma once
// The pictures of one size of a card set, as the tool draws or reads them, and their hand-over
// to the card-set writer.

#include <QImage>

#include <string>
#include <vector>

class clImage;
class kreCardSetWriter;

struct kreDeckPictures {
    QImage mask;
    std::vector<QImage> faces;   // card codes 0..54
    std::vector<QImage> backs;   // may be empty: the file then has no backs of this size
    std::vector<QImage> symbols; // symbol codes 0..15, or empty
};

namespace kreDeckPicturesIo {

// A QImage as a card picture: straight (not premultiplied) blue-green-red-alpha pixels.
// Fully transparent pixels take the colour `hidden`, so that filtering a picture down never
// darkens its edges with the black of the invisible corners.
clImage ToImage(const QImage &picture, QRgb hidden);
QImage FromImage(const clImage &image);

// Adds the sheets of one size to the writer: faces, then backs and symbols when present.
bool AddSize(kreCardSetWriter &writer, const kreDeckPictures &pictures);

} // namespace kreDeckPicturesIo
