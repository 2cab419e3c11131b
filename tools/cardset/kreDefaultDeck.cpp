#include "kreDefaultDeck.h"

#include "kreBackPainter.h"
#include "kreFacePainter.h"
#include "kreSymbolPainter.h"

namespace kreDefaultDeck {

kreDeckPictures Draw(QSize size)
{
    kreDeckPictures pictures;
    pictures.mask = kreFacePainter::Mask(size);
    for (int code = 0; code < 55; ++code)
        pictures.faces.push_back(kreFacePainter::Face(code, size));
    for (int number = 0; number < kreBackPainter::kCount; ++number)
        pictures.backs.push_back(kreBackPainter::Back(number, size));
    for (int code = 0; code < kreSymbolPainter::kCount; ++code)
        pictures.symbols.push_back(kreSymbolPainter::Symbol(code, size));
    return pictures;
}

} // namespace kreDefaultDeck
