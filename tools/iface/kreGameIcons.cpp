/*
 * Draws each game-list icon with Qt on a 32 by 32 unit square, chosen by index in Draw. Draw saves
 * the painter, turns on smoothing through kreIfaceArt's Prepare, calls one small drawing routine
 * and then restores the painter. Callers such as a strip drawer can therefore translate and scale
 * the painter first and get the picture at any size. The routines share only the palette and the
 * card, back and pip helpers of kreIfaceArt, plus kreStrokeFont for the numbers and signs. Each
 * routine sets its own pen and brush, so none depends on state left by another.
 */
#include "kreGameIcons.h"

#include "kreIfaceArt.h"
#include "kreStrokeFont.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace kreGameIcons {

namespace {

using namespace kreIfaceArt;

// Round caps and joins keep thin strokes from showing square ends or spikes at this small size.
QPen Line(const QColor &colour, double width)
{
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void Castle(QPainter &p)
{
    QPainterPath wall;
    wall.moveTo(3, 30);
    wall.lineTo(3, 8);
    // Four battlements: x runs 3, 9.5, 16, 22.5, and each pass cuts a notch 3 units deep between x
    // + 3.2 and x + 6.5, so the last notch ends exactly at the right wall, x = 29.
    for (double x = 3; x < 29; x += 6.5) {
        wall.lineTo(x + 3.2, 8);
        wall.lineTo(x + 3.2, 11);
        wall.lineTo(x + 6.5, 11);
        wall.lineTo(x + 6.5, 8);
    }
    wall.lineTo(29, 30);
    wall.closeSubpath();
    p.setPen(Line(QColor(70, 70, 80), 1.2));
    p.setBrush(QColor(170, 170, 180));
    p.drawPath(wall);
    p.setBrush(QColor(70, 50, 40));
    // The door's arch is the upper half of an ellipse centred at y = 24 (Qt angles are in
    // sixteenths of a degree), and the rectangle below extends it down to y = 30.
    p.drawChord(QRectF(11, 17, 10, 14), 0, 180 * 16);
    p.drawRect(QRectF(11, 24, 10, 6));
}

void Golf(QPainter &p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(Colour::kGreen);
    // Shapes go in order green, hole, flagpole, flag, ball, so each later shape lies over the
    // earlier ones.
    p.drawEllipse(QRectF(2, 22, 28, 9));
    p.setBrush(Colour::kInk);
    p.drawEllipse(QRectF(17, 25, 5, 2.5));
    p.setPen(Line(Colour::kInk, 1.5));
    p.drawLine(QPointF(19.5, 26), QPointF(19.5, 3));
    p.setPen(Qt::NoPen);
    p.setBrush(Colour::kRed);
    p.drawPolygon(QPolygonF({QPointF(19.5, 3), QPointF(29, 7), QPointF(19.5, 11)}));
    p.setBrush(Colour::kWhite);
    p.setPen(Line(Colour::kGrey, 0.8));
    p.drawEllipse(QPointF(8, 25), 2.5, 2.5);
}

void CardWithText(QPainter &p, const QString &text, const QColor &colour)
{
    DrawCard(p, QRectF(5, 2, 22, 28), -1);
    // Two-character text gets a smaller height so it fits the 22-unit card, and the top is set so
    // the text is centred at y = 16: "21" at height 10 starts at y = 11.
    const double height = text.size() > 1 ? 10 : 13;
    kreStrokeFont::DrawCentred(p, text, 16, 16 - height / 2, height, 2.4, colour);
}

void Pyramid(QPainter &p)
{
    // Row r holds r + 1 cards centred on x = 16. Row 2 starts at 16 − 3 × 3.75 = 4.75, so its
    // three cards span 4.75 to 27.25. The 9.5 row step is less than the card height of 10, so rows
    // overlap slightly.
    const double w = 7.5, h = 10;
    for (int row = 0; row < 3; ++row)
        for (int i = 0; i <= row; ++i)
            DrawCard(p, QRectF(16 - (row + 1) * w / 2 + i * w, 2 + row * 9.5, w, h), (row + i) % 4, 0.55);
}

void FreeCell(QPainter &p)
{
    p.setPen(Line(QColor(230, 240, 230), 1.2));
    p.setBrush(Qt::NoBrush);
    // Four empty cell outlines sit at x = 1.5, 9, 16.5 and 24; the card drawn next lies over the
    // second one.
    for (int i = 0; i < 4; ++i)
        p.drawRoundedRect(QRectF(1.5 + 7.5 * i, 3, 6.2, 9), 1.2, 1.2);
    DrawCard(p, QRectF(9, 3, 6.2, 9), 3, 0.6);
    for (int i = 0; i < 3; ++i)
        DrawCard(p, QRectF(6 + 7 * i, 15 + 2 * i, 10, 14), i, 0.5);
}

void Klondike(QPainter &p)
{
    for (int col = 0; col < 3; ++col) {
        for (int i = 0; i <= col; ++i) {
            const QRectF r(2 + col * 10, 2 + i * 4, 9, 13);
            // Column c shows c face-down backs and then one face-up card, each card 4 units lower
            // than the one above it.
            if (i < col)
                DrawBack(p, r);
            else
                DrawCard(p, r, (col + 1) % 4, 0.55);
        }
    }
    DrawCard(p, QRectF(2, 16, 9, 13), 2, 0.55);
}

void Fan(QPainter &p)
{
    for (int i = 0; i < 4; ++i) {
        p.save();
        p.translate(16, 28);
        // The cards turn about a point near the bottom centre by −36, −12, 12 and 36 degrees; save
        // and restore undo each turn before the next card.
        p.rotate(-36 + 24 * i);
        DrawCard(p, QRectF(-6, -24, 12, 17), i, 0.55);
        p.restore();
    }
}

void Yukon(QPainter &p)
{
    for (int i = 0; i < 5; ++i)
        DrawCard(p, QRectF(8, 1 + i * 3.6, 16, 13), i % 4, 0.4);
    p.setPen(Line(QColor(150, 200, 240), 1.4));
    // Three lines of length 8 through (27, 27) at 0, 60 and 120 degrees make a six-armed star in
    // the lower right, drawn over the cards.
    for (int k = 0; k < 3; ++k) {
        const double a = k * M_PI / 3;
        p.drawLine(QPointF(27 + 4 * std::cos(a), 27 + 4 * std::sin(a)), QPointF(27 - 4 * std::cos(a), 27 - 4 * std::sin(a)));
    }
}

void Spider(QPainter &p)
{
    p.setPen(Line(Colour::kInk, 1.6));
    for (int side = -1; side <= 1; side += 2)
        for (int k = 0; k < 4; ++k) {
            // Four legs per side, with tips stepping down 3.5 units. Every leg starts at the
            // body's centre, and the body drawn afterwards covers the roots.
            const double y = 12 + k * 3.5;
            QPainterPath leg;
            leg.moveTo(16, 17);
            leg.quadTo(16 + side * 9, y - 6, 16 + side * 14, y + 4);
            p.drawPath(leg);
        }
    p.setPen(Qt::NoPen);
    p.setBrush(Colour::kInk);
    p.drawEllipse(QPointF(16, 19), 6, 7);
    p.drawEllipse(QPointF(16, 11), 4, 4);
    p.setBrush(Colour::kRed);
    p.drawEllipse(QPointF(16, 20), 2, 3);
}

void Pelmanism(QPainter &p)
{
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 3; ++col) {
            const QRectF r(2 + col * 10, 2 + row * 15, 8.5, 13);
            // Only two cells show faces, both of suit 2, as a matched pair among the backs.
            if (row == 0 && col == 1)
                DrawCard(p, r, 2, 0.6);
            else if (row == 1 && col == 2)
                DrawCard(p, r, 2, 0.6);
            else
                DrawBack(p, r);
        }
}

void Matching(QPainter &p)
{
    DrawCard(p, QRectF(2, 5, 15, 21), 1, 0.55);
    DrawCard(p, QRectF(15, 7, 15, 21), 1, 0.55);
    p.setPen(Line(Colour::kGold, 2));
    p.setBrush(Qt::NoBrush);
    // The arc is the top half of its ellipse and spans both cards from above.
    p.drawArc(QRectF(6, 0, 20, 8), 0, 180 * 16);
}

void Gaps(QPainter &p)
{
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 4; ++col) {
            // One cell of the 3 by 4 grid is left empty.
            if (row == 1 && col == 2)
                continue;
            DrawCard(p, QRectF(1 + col * 7.7, 2 + row * 10, 7, 9), (row + col) % 4, 0.55);
        }
}

void Canfield(QPainter &p)
{
    // Two backs and a face card, each stepped down and to the right, form a pile. The gold
    // polygon's seven points make a band with three peaks above the right-hand card.
    DrawBack(p, QRectF(2, 2, 13, 18));
    DrawBack(p, QRectF(3, 4, 13, 18));
    DrawCard(p, QRectF(4, 6, 13, 18), 1, 0.55);
    DrawCard(p, QRectF(17, 10, 13, 18), 3, 0.55);
    p.setPen(Qt::NoPen);
    p.setBrush(Colour::kGold);
    p.drawPolygon(QPolygonF({QPointF(18, 8), QPointF(19.5, 2), QPointF(22, 5.5), QPointF(23.5, 1.5), QPointF(25, 5.5),
                             QPointF(27.5, 2), QPointF(29, 8)}));
}

void Decks(QPainter &p, int count)
{
    // For more than one deck, the backs spread evenly over 14 units across and 8 down: count 3
    // gives steps of 7 and 4, with backs at (2, 2), (9, 6) and (16, 10). A single back goes at (9,
    // 6), centred in the square.
    const double dx = count > 1 ? 14.0 / (count - 1) : 0.0;
    const double dy = count > 1 ? 8.0 / (count - 1) : 0.0;
    const double x0 = count > 1 ? 2.0 : 9.0;
    const double y0 = count > 1 ? 2.0 : 6.0;
    for (int i = 0; i < count; ++i)
        DrawBack(p, QRectF(x0 + dx * i, y0 + dy * i, 14, 20));
    // The count is written on the last, topmost back: for count 3 it is centred at x = 23 with its
    // top at 15.5.
    const double x = x0 + dx * (count - 1);
    const double y = y0 + dy * (count - 1);
    kreStrokeFont::DrawCentred(p, QString::number(count), x + 7, y + 5.5, 9, 2.4, Colour::kWhite);
}

void AllGames(QPainter &p)
{
    for (int i = 0; i < 4; ++i)
        DrawCard(p, QRectF(2 + i * 5.5, 3 + i * 2.5, 12, 17), i, 0.55);
}

void Star(QPainter &p, const QColor &colour)
{
    QPainterPath star;
    for (int i = 0; i < 10; ++i) {
        // Ten points 36 degrees apart, starting straight up and alternating between outer radius
        // 14.5 and inner radius 6, give a five-pointed star centred at (16, 17).
        const double a = -M_PI / 2 + i * M_PI / 5;
        const double r = i % 2 == 0 ? 14.5 : 6.0;
        const QPointF q(16 + r * std::cos(a), 17 + r * std::sin(a));
        i == 0 ? star.moveTo(q) : star.lineTo(q);
    }
    star.closeSubpath();
    p.setPen(Line(Colour::kGoldDark, 1.2));
    p.setBrush(colour);
    p.drawPath(star);
}

void Popular(QPainter &p) { DrawPip(p, 2, QRectF(3, 3, 26, 26)); }

void MostPlayed(QPainter &p)
{
    const double heights[] = {9, 14, 20, 26};
    p.setPen(Line(Colour::kInk, 1));
    for (int i = 0; i < 4; ++i) {
        p.setBrush(i == 3 ? Colour::kGold : Colour::kSky);
        // Bars stand on y = 29 and grow taller to the right; only the tallest is gold.
        p.drawRect(QRectF(3 + 7 * i, 29 - heights[i], 5.5, heights[i]));
    }
}

void Recent(QPainter &p)
{
    p.setPen(Line(Colour::kInk, 1.6));
    p.setBrush(Colour::kWhite);
    p.drawEllipse(QRectF(3, 3, 26, 26));
    p.setPen(Line(Colour::kInk, 2.2));
    p.drawLine(QPointF(16, 16), QPointF(16, 7.5));
    p.drawLine(QPointF(16, 16), QPointF(22, 19));
    p.setPen(Line(Colour::kGrey, 1.2));
    // Twelve ticks at 30-degree steps run between radii 11 and 12.5, inside the face's radius of
    // 13.
    for (int i = 0; i < 12; ++i) {
        const double a = i * M_PI / 6;
        p.drawLine(QPointF(16 + 11 * std::cos(a), 16 + 11 * std::sin(a)), QPointF(16 + 12.5 * std::cos(a), 16 + 12.5 * std::sin(a)));
    }
}

void Folder(QPainter &p)
{
    p.setPen(Line(Colour::kGoldDark, 1.2));
    p.setBrush(QColor(240, 196, 90));
    QPainterPath back;
    back.moveTo(2, 8);
    back.lineTo(11, 8);
    back.lineTo(14, 11);
    back.lineTo(30, 11);
    back.lineTo(30, 28);
    back.lineTo(2, 28);
    back.closeSubpath();
    p.drawPath(back);
    // The card goes between the folder's back and its front. The front starts at y = 14 and hides
    // the card's lower part, so only its top shows.
    DrawCard(p, QRectF(9, 4, 12, 16), 0, 0.55);
    p.setBrush(Colour::kGold);
    p.drawRect(QRectF(2, 14, 28, 14));
}

} // namespace

void Draw(QPainter &painter, int index)
{
    painter.save();
    // Prepare runs inside the save, so its render hints do not outlast this call.
    Prepare(painter);
    switch (index) {
    case 0: Castle(painter); break;
    case 1: Golf(painter); break;
    case 2: CardWithText(painter, "21", Colour::kInk); break;
    case 3: CardWithText(painter, "+", Colour::kRed); break;
    case 4: Pyramid(painter); break;
    case 5: FreeCell(painter); break;
    case 6: Klondike(painter); break;
    case 7: Fan(painter); break;
    case 8: Yukon(painter); break;
    case 9: Spider(painter); break;
    case 10: Pelmanism(painter); break;
    case 11: Matching(painter); break;
    case 12: Gaps(painter); break;
    case 13: Canfield(painter); break;
    case 14: CardWithText(painter, "40", Colour::kNavy); break;
    case 15: DrawCard(painter, QRectF(5, 2, 22, 28), 3, 0.5); break;
    case 16:
    case 17:
    case 18:
    // Indices 16 to 19 draw one to four decks (index − 15).
    case 19: Decks(painter, index - 15); break;
    case 20: AllGames(painter); break;
    case 21: Star(painter, Colour::kGold); break;
    case 22: Popular(painter); break;
    case 23: MostPlayed(painter); break;
    case 24: Recent(painter); break;
    case 25: Folder(painter); break;
    // Any other index draws nothing and leaves the painter as it was.
    default: break;
    }
    painter.restore();
}

} // namespace kreGameIcons
