#include "kreDeckArt.h"

#include <QPainter>
#include <QPainterPathStroker>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace kreDeckArt {

namespace {

QPainterPath Heart()
{
    QPainterPath p;
    p.moveTo(0, -0.24);
    p.cubicTo(0.06, -0.44, 0.18, -0.5, 0.27, -0.5);
    p.cubicTo(0.42, -0.5, 0.5, -0.37, 0.5, -0.22);
    p.cubicTo(0.5, 0.04, 0.22, 0.22, 0, 0.5);
    p.cubicTo(-0.22, 0.22, -0.5, 0.04, -0.5, -0.22);
    p.cubicTo(-0.5, -0.37, -0.42, -0.5, -0.27, -0.5);
    p.cubicTo(-0.18, -0.5, -0.06, -0.44, 0, -0.24);
    p.closeSubpath();
    return p;
}

QPainterPath Diamond()
{
    QPainterPath p;
    p.moveTo(0, -0.5);
    p.quadTo(0.16, -0.2, 0.4, 0);
    p.quadTo(0.16, 0.2, 0, 0.5);
    p.quadTo(-0.16, 0.2, -0.4, 0);
    p.quadTo(-0.16, -0.2, 0, -0.5);
    p.closeSubpath();
    return p;
}

// The flared foot that spades and clubs stand on.
void AddStem(QPainterPath &p, double top)
{
    QPainterPath stem;
    stem.moveTo(-0.05, top);
    stem.cubicTo(-0.05, 0.36, -0.12, 0.45, -0.22, 0.5);
    stem.lineTo(0.22, 0.5);
    stem.cubicTo(0.12, 0.45, 0.05, 0.36, 0.05, top);
    stem.closeSubpath();
    p = p.united(stem);
}

QPainterPath Spade()
{
    QPainterPath p;
    p.moveTo(0, -0.5);
    p.cubicTo(0.16, -0.28, 0.5, -0.1, 0.5, 0.13);
    p.cubicTo(0.5, 0.29, 0.38, 0.37, 0.26, 0.37);
    p.cubicTo(0.14, 0.37, 0.06, 0.31, 0.02, 0.22);
    p.lineTo(-0.02, 0.22);
    p.cubicTo(-0.06, 0.31, -0.14, 0.37, -0.26, 0.37);
    p.cubicTo(-0.38, 0.37, -0.5, 0.29, -0.5, 0.13);
    p.cubicTo(-0.5, -0.1, -0.16, -0.28, 0, -0.5);
    p.closeSubpath();
    AddStem(p, 0.1);
    return p;
}

QPainterPath Club()
{
    const double r = 0.215;
    QPainterPath p;
    p.addEllipse(QPointF(0, -0.27), r, r);
    QPainterPath left, right, centre;
    left.addEllipse(QPointF(-0.27, 0.07), r, r);
    right.addEllipse(QPointF(0.27, 0.07), r, r);
    centre.addEllipse(QPointF(0, 0.0), 0.12, 0.14);
    p = p.united(left).united(right).united(centre);
    AddStem(p, 0.05);
    return p;
}

// Glyph skeletons: open strokes on a grid 100 units tall, about 56 wide.
QPainterPath Skeleton(int rank)
{
    QPainterPath p;
    switch (rank) {
    case 1: // A
        p.moveTo(0, 100);
        p.lineTo(28, 0);
        p.lineTo(56, 100);
        p.moveTo(11, 64);
        p.lineTo(45, 64);
        break;
    case 2:
        p.moveTo(3, 24);
        p.cubicTo(5, 8, 15, 0, 28, 0);
        p.cubicTo(43, 0, 53, 10, 53, 25);
        p.cubicTo(53, 46, 24, 68, 2, 100);
        p.lineTo(56, 100);
        break;
    case 3:
        p.moveTo(4, 14);
        p.cubicTo(10, 4, 19, 0, 28, 0);
        p.cubicTo(43, 0, 52, 10, 52, 24);
        p.cubicTo(52, 37, 42, 46, 24, 46);
        p.moveTo(24, 46);
        p.cubicTo(44, 46, 55, 57, 55, 72);
        p.cubicTo(55, 89, 43, 100, 27, 100);
        p.cubicTo(16, 100, 6, 95, 1, 85);
        break;
    case 4:
        p.moveTo(42, 100);
        p.lineTo(42, 0);
        p.lineTo(0, 70);
        p.lineTo(57, 70);
        break;
    case 5:
        p.moveTo(52, 0);
        p.lineTo(9, 0);
        p.lineTo(5, 45);
        p.cubicTo(12, 39, 19, 37, 28, 37);
        p.cubicTo(45, 37, 56, 49, 56, 68);
        p.cubicTo(56, 88, 44, 100, 27, 100);
        p.cubicTo(15, 100, 6, 94, 1, 85);
        break;
    case 6:
        p.moveTo(50, 7);
        p.cubicTo(45, 2, 39, 0, 32, 0);
        p.cubicTo(12, 0, 2, 22, 2, 64);
        p.addEllipse(QRectF(2, 42, 53, 58));
        break;
    case 7:
        p.moveTo(0, 0);
        p.lineTo(56, 0);
        p.cubicTo(38, 26, 24, 60, 20, 100);
        break;
    case 8:
        p.addEllipse(QRectF(5, 0, 46, 45));
        p.addEllipse(QRectF(1, 45, 54, 55));
        break;
    case 9:
        p.moveTo(6, 93);
        p.cubicTo(11, 98, 17, 100, 24, 100);
        p.cubicTo(44, 100, 54, 78, 54, 36);
        p.addEllipse(QRectF(1, 0, 53, 58));
        break;
    case 10:
        // Narrow digits, so that "10" fits the index almost as wide as the other ranks.
        p.moveTo(0, 16);
        p.lineTo(14, 0);
        p.lineTo(14, 100);
        p.addEllipse(QRectF(32, 0, 34, 100));
        break;
    case 11: // J
        p.moveTo(22, 0);
        p.lineTo(52, 0);
        p.moveTo(44, 0);
        p.lineTo(44, 70);
        p.cubicTo(44, 90, 34, 100, 22, 100);
        p.cubicTo(10, 100, 2, 92, 0, 80);
        break;
    case 12: // Q
        p.addEllipse(QRectF(0, 0, 56, 96));
        p.moveTo(33, 74);
        p.lineTo(58, 104);
        break;
    case 13: // K
        p.moveTo(4, 0);
        p.lineTo(4, 100);
        p.moveTo(55, 0);
        p.lineTo(4, 63);
        p.moveTo(22, 42);
        p.lineTo(57, 100);
        break;
    default:
        break;
    }
    return p;
}

QPainterPath LetterSkeleton(char letter)
{
    QPainterPath p;
    switch (letter) {
    case 'J':
        return Skeleton(11);
    case 'K':
        return Skeleton(13);
    case 'O':
        p.addEllipse(QRectF(0, 0, 56, 100));
        break;
    case 'E':
        p.moveTo(52, 0);
        p.lineTo(4, 0);
        p.lineTo(4, 100);
        p.lineTo(54, 100);
        p.moveTo(4, 48);
        p.lineTo(44, 48);
        break;
    case 'R':
        p.moveTo(4, 100);
        p.lineTo(4, 0);
        p.lineTo(30, 0);
        p.cubicTo(46, 0, 54, 10, 54, 25);
        p.cubicTo(54, 41, 44, 50, 30, 50);
        p.lineTo(4, 50);
        p.moveTo(28, 50);
        p.lineTo(56, 100);
        break;
    default:
        break;
    }
    return p;
}

QPainterPath Stroke(const QPainterPath &skeleton, double weight)
{
    QPainterPathStroker stroker;
    stroker.setWidth(weight);
    stroker.setCapStyle(Qt::FlatCap);
    stroker.setJoinStyle(Qt::MiterJoin);
    stroker.setMiterLimit(2.5);
    QPainterPath outline = stroker.createStroke(skeleton).simplified();
    // Put the ink's top-left at the origin and its height at exactly 100 units.
    const QRectF ink = outline.boundingRect();
    QTransform fit;
    fit.scale(100.0 / ink.height(), 100.0 / ink.height());
    fit.translate(-ink.left(), -ink.top());
    return fit.map(outline);
}

} // namespace

QPainterPath PipPath(Suit suit)
{
    switch (suit) {
    case Suit::Clubs:
        return Club();
    case Suit::Diamonds:
        return Diamond();
    case Suit::Hearts:
        return Heart();
    case Suit::Spades:
        return Spade();
    }
    return {};
}

QPainterPath RankGlyph(int rank, double weight) { return Stroke(Skeleton(rank), weight); }

QPainterPath LetterGlyph(char letter, double weight) { return Stroke(LetterSkeleton(letter), weight); }

void FillGlyph(QPainter &painter, const QPainterPath &glyph, const QRectF &box, const QColor &colour)
{
    const QRectF ink = glyph.boundingRect();
    const double sy = box.height() / ink.height();
    const double sx = std::min(sy, box.width() / ink.width());
    QTransform place;
    place.translate(box.center().x() - ink.width() * sx / 2, box.top());
    place.scale(sx, sy);
    place.translate(-ink.left(), -ink.top());
    painter.fillPath(place.map(glyph), colour);
}

void FillPip(QPainter &painter, Suit suit, const QRectF &box, const QColor &colour, bool upsideDown)
{
    const double size = std::min(box.width(), box.height());
    QTransform place;
    place.translate(box.center().x(), box.center().y());
    if (upsideDown)
        place.rotate(180);
    place.scale(size, size);
    painter.fillPath(place.map(PipPath(suit)), colour);
}

double CornerRadius(double width) { return std::max(2.5, width * 0.075); }

QPainterPath CardOutline(double width, double height, double inset)
{
    QPainterPath p;
    const double r = std::max(0.5, CornerRadius(width) - inset);
    p.addRoundedRect(QRectF(inset, inset, width - 2 * inset, height - 2 * inset), r, r);
    return p;
}

} // namespace kreDeckArt
