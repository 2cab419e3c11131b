#include "kreToolPictures.h"

#include "kreIfaceArt.h"
#include "kreStrokeFont.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace kreToolPictures {

namespace {

using namespace kreIfaceArt;

QPen Line(const QColor &colour, double width)
{
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// A curved arrow on a ring around (16, 17), from startAngle over span degrees (negative:
// clockwise), its head at the end. Used by undo, redo and restart.
void CurvedArrow(QPainter &p, const QColor &colour, double startAngle, double span)
{
    const QRectF ring(6, 7, 20, 20);
    QPainterPath arc;
    arc.arcMoveTo(ring, startAngle);
    arc.arcTo(ring, startAngle, span);
    p.setPen(Line(colour, 3.4));
    p.setBrush(Qt::NoBrush);
    p.drawPath(arc);
    // The head sits at the arc's end, pointing along it.
    const double end = (startAngle + span) * M_PI / 180.0;
    const QPointF tip(16 + 10 * std::cos(end), 17 - 10 * std::sin(end));
    const double direction = end + (span < 0 ? -M_PI / 2 : M_PI / 2);
    const QPointF along(std::cos(direction), -std::sin(direction));
    const QPointF across(-along.y(), along.x());
    QPainterPath head;
    head.moveTo(tip + along * 5.5);
    head.lineTo(tip - along * 1.5 + across * 5.0);
    head.lineTo(tip - along * 1.5 - across * 5.0);
    head.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(head);
}

void Help(QPainter &p)
{
    p.setPen(Line(Colour::kNavy, 1.5));
    p.setBrush(Colour::kSky);
    p.drawEllipse(QRectF(2, 2, 28, 28));
    kreStrokeFont::DrawCentred(p, "?", 16, 8, 15, 3.2, Colour::kWhite);
}

void Exit(QPainter &p)
{
    p.setPen(Line(QColor(110, 70, 30), 1.5));
    p.setBrush(QColor(170, 112, 56));
    p.drawRect(QRectF(5, 3, 15, 26));
    p.setBrush(Colour::kGold);
    p.drawEllipse(QRectF(15, 15, 3, 3));
    p.setPen(Line(Colour::kRed, 3.5));
    p.drawLine(QPointF(18, 16), QPointF(29, 16));
    p.setPen(Qt::NoPen);
    p.setBrush(Colour::kRed);
    p.drawPolygon(QPolygonF({QPointF(31, 16), QPointF(24, 9.5), QPointF(24, 22.5)}));
}

void Die(QPainter &p)
{
    p.setPen(Line(Colour::kInk, 1.5));
    p.setBrush(Colour::kWhite);
    p.drawRoundedRect(QRectF(4, 4, 24, 24), 5, 5);
    p.setPen(Qt::NoPen);
    p.setBrush(Colour::kRed);
    for (const QPointF c : {QPointF(10, 10), QPointF(16, 16), QPointF(22, 22), QPointF(22, 10), QPointF(10, 22)})
        p.drawEllipse(c, 2.6, 2.6);
}

void Gear(QPainter &p)
{
    QPainterPath gear;
    const int teeth = 8;
    for (int i = 0; i < teeth * 2; ++i) {
        const double a = i * M_PI / teeth;
        const double r = (i % 2 == 0) ? 14.0 : 10.5;
        const double half = M_PI / teeth / 2;
        const QPointF p1(16 + r * std::cos(a - half), 16 + r * std::sin(a - half));
        const QPointF p2(16 + r * std::cos(a + half), 16 + r * std::sin(a + half));
        if (i == 0)
            gear.moveTo(p1);
        else
            gear.lineTo(p1);
        gear.lineTo(p2);
    }
    gear.closeSubpath();
    gear.addEllipse(QPointF(16, 16), 4.5, 4.5);
    gear.setFillRule(Qt::OddEvenFill);
    p.setPen(Line(QColor(60, 64, 74), 1.2));
    p.setBrush(QColor(150, 156, 170));
    p.drawPath(gear);
}

void Globe(QPainter &p)
{
    p.setPen(Line(Colour::kNavy, 1.6));
    p.setBrush(Colour::kSky);
    p.drawEllipse(QRectF(3, 3, 26, 26));
    p.setBrush(Qt::NoBrush);
    p.setPen(Line(Colour::kWhite, 1.4));
    p.drawEllipse(QRectF(10, 3.5, 12, 25));
    p.drawLine(QPointF(16, 3.5), QPointF(16, 28.5));
    p.drawLine(QPointF(3.5, 16), QPointF(28.5, 16));
    p.drawLine(QPointF(6, 9.5), QPointF(26, 9.5));
    p.drawLine(QPointF(6, 22.5), QPointF(26, 22.5));
}

void Trophy(QPainter &p)
{
    p.setPen(Line(Colour::kGoldDark, 1.4));
    p.setBrush(Colour::kGold);
    QPainterPath cup;
    cup.moveTo(8, 4);
    cup.lineTo(24, 4);
    cup.cubicTo(24, 14, 21, 19, 16, 19);
    cup.cubicTo(11, 19, 8, 14, 8, 4);
    p.drawPath(cup);
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(3, 6, 8, 8), 90 * 16, 180 * 16);
    p.drawArc(QRectF(21, 6, 8, 8), 90 * 16, -180 * 16);
    p.setBrush(Colour::kGold);
    p.drawRect(QRectF(14, 19, 4, 5));
    p.drawRect(QRectF(9, 24, 14, 4));
}

void Players(QPainter &p)
{
    for (int i = 0; i < 2; ++i) {
        const double x = i == 0 ? 11 : 20;
        const QColor body = i == 0 ? Colour::kSky : Colour::kGreen;
        p.setPen(Line(Colour::kInk, 1.2));
        p.setBrush(body);
        p.drawChord(QRectF(x - 8, 18, 16, 18), 0, 180 * 16);
        p.setBrush(QColor(246, 214, 182));
        p.drawEllipse(QPointF(x, 12), 5, 5);
    }
}

void Book(QPainter &p)
{
    p.setPen(Line(QColor(90, 20, 24), 1.4));
    p.setBrush(Colour::kRed);
    p.drawRoundedRect(QRectF(6, 3, 21, 26), 2, 2);
    p.setBrush(Colour::kCream);
    p.drawRect(QRectF(9, 25, 18, 3));
    p.setPen(Line(Colour::kGold, 1.4));
    p.drawLine(QPointF(9, 3.5), QPointF(9, 25));
    DrawPip(p, 3, QRectF(12, 8, 12, 12));
}

void Close(QPainter &p)
{
    DrawCard(p, QRectF(5, 3, 20, 27), -1);
    p.setPen(Line(Colour::kRed, 4));
    p.drawLine(QPointF(10, 10), QPointF(26, 26));
    p.drawLine(QPointF(26, 10), QPointF(10, 26));
}

void NewGame(QPainter &p)
{
    DrawBack(p, QRectF(3, 8, 17, 23));
    DrawCard(p, QRectF(12, 2, 17, 23), 3, 0.55);
    p.setPen(Qt::NoPen);
    p.setBrush(Colour::kGold);
    QPainterPath star;
    for (int i = 0; i < 8; ++i) {
        const double a = i * M_PI / 4;
        const double r = i % 2 == 0 ? 6.0 : 2.0;
        const QPointF q(25 + r * std::cos(a), 26 + r * std::sin(a));
        i == 0 ? star.moveTo(q) : star.lineTo(q);
    }
    star.closeSubpath();
    p.drawPath(star);
}

void Restart(QPainter &p)
{
    DrawCard(p, QRectF(10, 9, 12, 16), 1, 0.55);
    CurvedArrow(p, Colour::kGreen, 120, -300);
}

void Select(QPainter &p)
{
    DrawCard(p, QRectF(5, 2, 22, 28), -1);
    kreStrokeFont::DrawCentred(p, "#", 16, 9, 13, 2.6, Colour::kNavy);
}

void Undo(QPainter &p) { CurvedArrow(p, Colour::kNavy, 20, 200); }
void Redo(QPainter &p) { CurvedArrow(p, Colour::kNavy, 160, -200); }

void Camera(QPainter &p, bool back)
{
    p.setPen(Line(Colour::kInk, 1.4));
    p.setBrush(QColor(70, 76, 90));
    p.drawRoundedRect(QRectF(2, 9, 28, 18), 3, 3);
    p.drawRect(QRectF(10, 5, 10, 5));
    p.setBrush(Colour::kSky);
    p.drawEllipse(QPointF(16, 18), 6, 6);
    p.setBrush(Colour::kWhite);
    p.drawEllipse(QPointF(14.5, 16.5), 1.6, 1.6);
    if (back) {
        p.setPen(Line(Colour::kGold, 3));
        p.drawLine(QPointF(20, 27.5), QPointF(30, 27.5));
        p.setPen(Qt::NoPen);
        p.setBrush(Colour::kGold);
        p.drawPolygon(QPolygonF({QPointF(15, 27.5), QPointF(21, 23), QPointF(21, 32)}));
    }
}

void AutoMove(QPainter &p)
{
    DrawCard(p, QRectF(2, 12, 14, 19), 0, 0.55);
    DrawCard(p, QRectF(16, 1, 14, 19), 2, 0.55);
    p.setPen(Qt::NoPen);
    p.setBrush(Colour::kGold);
    p.drawPolygon(QPolygonF({QPointF(15, 8), QPointF(9, 17), QPointF(13, 17), QPointF(10, 25), QPointF(18, 14),
                             QPointF(14, 14), QPointF(17, 8)}));
}

void Statistics(QPainter &p)
{
    p.setPen(Line(Colour::kInk, 1.5));
    p.drawLine(QPointF(3, 3), QPointF(3, 29));
    p.drawLine(QPointF(3, 29), QPointF(30, 29));
    const QColor colours[] = {Colour::kRed, Colour::kGold, Colour::kGreen, Colour::kSky};
    const double heights[] = {10, 16, 22, 13};
    p.setPen(Line(Colour::kInk, 1));
    for (int i = 0; i < 4; ++i) {
        p.setBrush(colours[i]);
        p.drawRect(QRectF(6 + 6 * i, 28 - heights[i], 5, heights[i]));
    }
}

void Save(QPainter &p)
{
    p.setPen(Line(Colour::kInk, 1.4));
    p.setBrush(Colour::kNavy);
    p.drawRoundedRect(QRectF(4, 4, 24, 24), 2, 2);
    p.setBrush(Colour::kWhite);
    p.drawRect(QRectF(9, 4, 14, 9));
    p.setBrush(QColor(190, 196, 210));
    p.drawRect(QRectF(8, 18, 16, 10));
}

void Climb(QPainter &p, bool on)
{
    const QColor rock = on ? QColor(120, 96, 70) : QColor(150, 150, 150);
    const QColor snow = on ? Colour::kWhite : QColor(215, 215, 215);
    p.setPen(Line(on ? QColor(70, 50, 30) : QColor(100, 100, 100), 1.2));
    p.setBrush(rock);
    p.drawPolygon(QPolygonF({QPointF(1, 29), QPointF(13, 7), QPointF(19, 16), QPointF(23, 11), QPointF(31, 29)}));
    p.setBrush(snow);
    p.drawPolygon(QPolygonF({QPointF(13, 7), QPointF(9.5, 13.5), QPointF(13, 12), QPointF(16.5, 12.5)}));
    p.setPen(Line(on ? Colour::kRed : QColor(120, 120, 120), 1.4));
    p.drawLine(QPointF(13, 7), QPointF(13, 1));
    p.setPen(Qt::NoPen);
    p.setBrush(on ? Colour::kRed : QColor(120, 120, 120));
    p.drawPolygon(QPolygonF({QPointF(13, 1), QPointF(20, 2.8), QPointF(13, 4.6)}));
}

void NextGame(QPainter &p)
{
    DrawCard(p, QRectF(2, 3, 18, 25), 2, 0.55);
    p.setPen(Line(Colour::kGreen, 4));
    p.drawLine(QPointF(15, 24), QPointF(25, 24));
    p.setPen(Qt::NoPen);
    p.setBrush(Colour::kGreen);
    p.drawPolygon(QPolygonF({QPointF(31, 24), QPointF(23, 17), QPointF(23, 31)}));
}

} // namespace

void Draw(QPainter &painter, int index)
{
    painter.save();
    Prepare(painter);
    switch (index) {
    case 0: Help(painter); break;
    case 1: Exit(painter); break;
    case 2: Die(painter); break;
    case 3: Gear(painter); break;
    case 4: Globe(painter); break;
    case 5: Trophy(painter); break;
    case 6: Players(painter); break;
    case 7: Book(painter); break;
    case 8: Close(painter); break;
    case 9: NewGame(painter); break;
    case 10: Restart(painter); break;
    case 11: Select(painter); break;
    case 12: Undo(painter); break;
    case 13: Redo(painter); break;
    case 14: Camera(painter, false); break;
    case 15: Camera(painter, true); break;
    case 16: AutoMove(painter); break;
    case 17: Statistics(painter); break;
    case 18: Save(painter); break;
    case 19: Climb(painter, true); break;
    case 20: Climb(painter, false); break;
    case 21: NextGame(painter); break;
    default: break;
    }
    painter.restore();
}

} // namespace kreToolPictures
