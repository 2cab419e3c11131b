/*
 * Paints the interface sheet as one transparent picture. Draw fills the tool strip and both
 * game-icon strips by calling the kreToolPictures and kreGameIcons routines cell by cell. It then
 * adds the result and arrow marks and pastes in the key label strip and the list tile, each built
 * on its own picture, at the regions kreIfaceLayout gives. KeyGlyphs and ListTile can also be
 * called alone by callers that want just those pictures.
 */
#include "kreInterfaceSheet.h"

#include "kreGameIcons.h"
#include "kreIfaceArt.h"
#include "kreIfaceLayout.h"
#include "kreStrokeFont.h"
#include "kreToolPictures.h"

#include <QPainter>
#include <QPainterPath>

namespace kreInterfaceSheet {

namespace {

using namespace kreIfaceArt;
using kreIfaceLayout::Region;

// A label as it sits on a card: a dark round badge with a light rim and a white glyph, so it
// reads on the white of a face, the navy of a back and the green of an empty pile alike.
void KeyBadge(QPainter &p, const QRectF &cell, const QString &text)
{
    p.save();
    Prepare(p);
    p.setPen(QPen(QColor(255, 255, 255, 230), 1.4));
    p.setBrush(QColor(24, 34, 64, 225));
    // The badge is inset 1.5 on each side of its cell, and text longer than one character, such as
    // "TAB", is drawn smaller.
    const QRectF badge = cell.adjusted(1.5, 1.5, -1.5, -1.5);
    p.drawRoundedRect(badge, 9.5, 9.5);
    const double height = text.size() > 1 ? 9 : 12;
    kreStrokeFont::DrawCentred(p, text, badge.center().x(), badge.center().y() - height / 2, height, 2.2,
                               Colour::kWhite);
    p.restore();
}

void DrawStrip(QPainter &p, const Region &strip, int size, int count, void (*draw)(QPainter &, int))
{
    for (int i = 0; i < count; ++i) {
        p.save();
        p.translate(strip.x + size * i, strip.y);
        // The clip is set before the scale, so it is in sheet pixels and keeps a drawing out of
        // the neighbouring cell. The scale then maps the routines' 32-unit square onto the cell:
        // 0.75 for 24-pixel cells.
        p.setClipRect(0, 0, size, size);
        p.scale(size / 32.0, size / 32.0);
        draw(p, i);
        // Restoring undoes this cell's translate, clip and scale before the next cell is drawn.
        p.restore();
    }
}

void Results(QPainter &p, const Region &at)
{
    Prepare(p);
    // Lost: a grey cross; won: a green tick.
    p.setPen(QPen(QColor(150, 40, 40), 2.4, Qt::SolidLine, Qt::RoundCap));
    // The cross fills the left part of the region, and the tick sits 17 units to its right.
    p.drawLine(QPointF(at.x + 4, at.y + 4), QPointF(at.x + 13, at.y + 13));
    p.drawLine(QPointF(at.x + 13, at.y + 4), QPointF(at.x + 4, at.y + 13));
    p.setPen(QPen(QColor(30, 140, 50), 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF({QPointF(at.x + 17 + 3, at.y + 9), QPointF(at.x + 17 + 7, at.y + 13),
                              QPointF(at.x + 17 + 14, at.y + 3.5)}));
}

void Arrows(QPainter &p, const Region &at)
{
    Prepare(p);
    p.setPen(Qt::NoPen);
    p.setBrush(Colour::kInk);
    // An upward triangle on the left and a downward one on the right.
    p.drawPolygon(QPolygonF({QPointF(at.x + 8, at.y + 4), QPointF(at.x + 14, at.y + 11), QPointF(at.x + 2, at.y + 11)}));
    p.drawPolygon(
        QPolygonF({QPointF(at.x + 24, at.y + 12), QPointF(at.x + 30, at.y + 5), QPointF(at.x + 18, at.y + 5)}));
}

} // namespace

QImage KeyGlyphs()
{
    const Region strip = kreIfaceLayout::kKeyGlyphs;
    QImage picture = NewPicture(strip.width, strip.height);
    QPainter p(&picture);
    for (int digit = 0; digit < 10; ++digit)
        KeyBadge(p, QRectF(24 * digit, 0, 24, 24), QString::number(digit));
    for (int letter = 0; letter < 26; ++letter)
        KeyBadge(p, QRectF(240 + 24 * letter, 0, 24, 24), QString(QChar('A' + letter)));
    KeyBadge(p, QRectF(864, 0, 48, 24), "TAB");
    return picture;
}

QImage ListTile()
{
    QImage picture = NewPicture(64, 64);
    QPainter p(&picture);
    Prepare(p);
    p.fillRect(QRect(0, 0, 64, 64), Colour::kFelt);
    // Faint pips on a diamond grid: each one is drawn at every place the repeat puts a copy,
    // so the tile has no seams.
    const QColor shade(255, 255, 255, 22);
    const QPointF centres[] = {QPointF(16, 16), QPointF(48, 48), QPointF(48, 16), QPointF(16, 48)};
    // Suit i sits at centres[i], a quarter tile in from the edges. Shifts of −64, 0 and 64 on each
    // axis give nine copies per pip, and copies falling outside the picture are clipped away.
    for (int i = 0; i < 4; ++i)
        for (int dx = -64; dx <= 64; dx += 64)
            for (int dy = -64; dy <= 64; dy += 64) {
                const auto suit = static_cast<kreDeckArt::Suit>(i);
                const QRectF box(centres[i].x() + dx - 7, centres[i].y() + dy - 7, 14, 14);
                kreDeckArt::FillPip(p, suit, box, shade);
            }
    return picture;
}

QImage Draw()
{
    QImage picture = NewPicture(kreIfaceLayout::kInterfaceWidth, kreIfaceLayout::kInterfaceHeight);
    QPainter p(&picture);
    DrawStrip(p, kreIfaceLayout::kToolStrip, 32, kreIfaceLayout::kToolCount, kreToolPictures::Draw);
    DrawStrip(p, kreIfaceLayout::kLargeIcons, 32, kreIfaceLayout::kIconCount, kreGameIcons::Draw);
    DrawStrip(p, kreIfaceLayout::kSmallIcons, 24, kreIfaceLayout::kIconCount, kreGameIcons::Draw);
    Results(p, kreIfaceLayout::kResultIcons);
    Arrows(p, kreIfaceLayout::kArrowIcons);
    // The key labels and the tile are built on their own pictures at origin 0 and placed with
    // drawImage, so their drawing code needs no offsets.
    p.drawImage(kreIfaceLayout::kKeyGlyphs.x, kreIfaceLayout::kKeyGlyphs.y, KeyGlyphs());
    p.drawImage(kreIfaceLayout::kListTile.x, kreIfaceLayout::kListTile.y, ListTile());
    return picture;
}

} // namespace kreInterfaceSheet
