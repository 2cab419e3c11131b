/*
 * Draws text with a small built-in line font. Each supported character is a set of polylines on a
 * grid 6 units tall, stroked with a round pen and scaled to the requested height. Width and Draw
 * walk the text the same way: each glyph's width plus a gap, with unknown characters taking a
 * blank's width. That shared measure is what lets DrawCentred centre a string. Lower-case letters
 * are drawn as capitals.
 */
#include "kreStrokeFont.h"

#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QStringList>

#include <map>

namespace kreStrokeFont {

namespace {

// A text drawn at height h is scaled from grid units by h / 6.
constexpr double kGridHeight = 6.0;
constexpr double kGap = 1.4;   // between letters, in grid units
constexpr double kBlank = 3.0; // the width of a blank

struct Glyph {
    double width;
    // Points may fall outside 0 to 6, as the comma and slash reach below or above the grid.
    const char *strokes; // strokes separated by ';', points "x,y" separated by blanks
};

const std::map<char, Glyph> &Glyphs()
{
    // The table is built once, on the first call, and shared by every later lookup.
    static const std::map<char, Glyph> glyphs = {
        {'0', {4, "1,0 3,0 4,1 4,5 3,6 1,6 0,5 0,1 1,0;3.6,0.8 0.4,5.2"}},
        {'1', {3, "0.4,1.2 1.8,0 1.8,6;0.4,6 3,6"}},
        {'2', {4, "0,1 1,0 3,0 4,1 4,2.2 0,6 4,6"}},
        {'3', {4, "0,0 4,0 1.8,2.5 3,2.5 4,3.5 4,5 3,6 1,6 0,5"}},
        {'4', {4, "3,6 3,0 0,4.2 4,4.2"}},
        {'5', {4, "3.8,0 0.4,0 0,2.7 3,2.7 4,3.7 4,5 3,6 1,6 0,5"}},
        {'6', {4, "3.4,0 2,0 0,2.4 0,5 1,6 3,6 4,5 4,3.7 3,2.7 0.5,2.7"}},
        {'7', {4, "0,0 4,0 1.4,6"}},
        {'8', {4, "1,3 0,2 0,1 1,0 3,0 4,1 4,2 3,3 1,3 0,4 0,5 1,6 3,6 4,5 4,4 3,3"}},
        {'9', {4, "3.5,3.3 1,3.3 0,2.3 0,1 1,0 3,0 4,1 4,3.6 2,6 0.6,6"}},
        {'A', {4.4, "0,6 2.2,0 4.4,6;0.75,4 3.65,4"}},
        {'B', {4, "0,3 3,3 4,4 4,5 3,6 0,6 0,0 2.8,0 3.7,0.9 3.7,2.1 2.8,3"}},
        {'C', {4, "4,1 3,0 1,0 0,1 0,5 1,6 3,6 4,5"}},
        {'D', {4, "0,0 0,6 2.4,6 4,4.4 4,1.6 2.4,0 0,0"}},
        {'E', {3.6, "3.6,0 0,0 0,6 3.6,6;0,3 2.8,3"}},
        {'F', {3.6, "3.6,0 0,0 0,6;0,3 2.8,3"}},
        {'G', {4, "4,1 3,0 1,0 0,1 0,5 1,6 3,6 4,5 4,3.3 2.2,3.3"}},
        {'H', {4, "0,0 0,6;4,0 4,6;0,3 4,3"}},
        {'I', {2, "1,0 1,6;0,0 2,0;0,6 2,6"}},
        {'J', {3.6, "3.6,0 3.6,5 2.6,6 1,6 0,5"}},
        {'K', {4, "0,0 0,6;4,0 0,3.6;1.3,2.7 4,6"}},
        {'L', {3.6, "0,0 0,6 3.6,6"}},
        {'M', {5, "0,6 0,0 2.5,3.6 5,0 5,6"}},
        {'N', {4, "0,6 0,0 4,6 4,0"}},
        {'O', {4.4, "1.2,0 3.2,0 4.4,1.2 4.4,4.8 3.2,6 1.2,6 0,4.8 0,1.2 1.2,0"}},
        {'P', {4, "0,6 0,0 3,0 4,1 4,2.2 3,3.2 0,3.2"}},
        {'Q', {4.4, "1.2,0 3.2,0 4.4,1.2 4.4,4.8 3.2,6 1.2,6 0,4.8 0,1.2 1.2,0;2.6,4.4 4.6,6.4"}},
        {'R', {4, "0,6 0,0 3,0 4,1 4,2.2 3,3.2 0,3.2;2,3.2 4,6"}},
        {'S', {4, "4,1 3,0 1,0 0,1 0,2 1,3 3,3 4,4 4,5 3,6 1,6 0,5"}},
        {'T', {4.4, "0,0 4.4,0;2.2,0 2.2,6"}},
        {'U', {4, "0,0 0,5 1,6 3,6 4,5 4,0"}},
        {'V', {4.4, "0,0 2.2,6 4.4,0"}},
        {'W', {5.6, "0,0 1.3,6 2.8,2 4.3,6 5.6,0"}},
        {'X', {4, "0,0 4,6;4,0 0,6"}},
        {'Y', {4.4, "0,0 2.2,3 4.4,0;2.2,3 2.2,6"}},
        {'Z', {4, "0,0 4,0 0,6 4,6"}},
        {'.', {0.6, "0.3,5.8 0.3,6"}},
        {',', {1, "0.8,5.6 0.2,6.8"}},
        {':', {0.6, "0.3,1.8 0.3,2;0.3,5.8 0.3,6"}},
        {'-', {2.6, "0,3.4 2.6,3.4"}},
        {'+', {3.6, "1.8,1.6 1.8,5.2;0,3.4 3.6,3.4"}},
        {'/', {3, "0,6.4 3,-0.4"}},
        {'\'', {0.6, "0.3,0 0.3,1.6"}},
        {'!', {0.6, "0.3,0 0.3,4.2;0.3,5.8 0.3,6"}},
        {'?', {4, "0,1 1,0 3,0 4,1 4,2 2,3.5 2,4.2;2,5.8 2,6"}},
        {'(', {1.6, "1.6,-0.4 0,1.6 0,4.4 1.6,6.4"}},
        {')', {1.6, "0,-0.4 1.6,1.6 1.6,4.4 0,6.4"}},
        {'#', {4.4, "1.6,0.4 1,5.6;3.4,0.4 2.8,5.6;0.2,2 4.4,2;0,4 4.2,4"}},
        {'&', {4.4, "4.4,6 0.6,2.2 0.6,0.8 1.4,0 2.6,0 3.4,0.8 3.4,1.6 0,4.2 0,5.2 0.8,6 2.4,6 4.4,3.6"}},
    };
    return glyphs;
}

const Glyph *Find(QChar c)
{
    // Characters with no Latin-1 form become 0 here, which is not a key, so they get no glyph.
    const char key = static_cast<char>(c.toUpper().toLatin1());
    const auto it = Glyphs().find(key);
    return it == Glyphs().end() ? nullptr : &it->second;
}

// The glyph's strokes in grid units, its top-left at (x, 0).
void AddGlyph(QPainterPath &path, const Glyph &glyph, double x)
{
    const QStringList strokes = QString::fromLatin1(glyph.strokes).split(';');
    for (const QString &stroke : strokes) {
        const QStringList points = stroke.split(' ', Qt::SkipEmptyParts);
        for (int i = 0; i < points.size(); ++i) {
            const QStringList xy = points[i].split(',');
            // Each point's x is shifted by the glyph's place along the line, and its y is used as
            // is.
            const QPointF point(x + xy[0].toDouble(), xy[1].toDouble());
            // The first point of each stroke moves the pen, so separate strokes are never joined.
            if (i == 0)
                path.moveTo(point);
            else
                path.lineTo(point);
        }
        // A stroke of one point (a dot) still needs ink under the round pen.
        if (points.size() == 1)
            path.lineTo(path.currentPosition() + QPointF(0.01, 0));
    }
}

double GridWidth(const QString &text)
{
    double width = 0;
    for (int i = 0; i < text.size(); ++i) {
        const Glyph *glyph = Find(text[i]);
        width += glyph ? glyph->width : kBlank;
        // A gap goes only between glyphs, not after the last one: "21" measures 4 + 1.4 + 3 = 8.4
        // units, which is 14 at height 10.
        if (i + 1 < text.size())
            width += kGap;
    }
    return width;
}

} // namespace

// A blank counts as drawable even though it has no glyph; it is drawn as empty room.
bool HasGlyph(QChar c) { return c == ' ' || Find(c) != nullptr; }

double Width(const QString &text, double height) { return GridWidth(text) * height / kGridHeight; }

void Draw(QPainter &painter, const QString &text, QPointF topLeft, double height, double weight, const QColor &colour)
{
    QPainterPath path;
    double x = 0;
    for (const QChar c : text) {
        const Glyph *glyph = Find(c);
        if (glyph) {
            AddGlyph(path, *glyph, x);
            // The extra advance after the last character changes nothing drawn, so glyph positions
            // here match Width's measure.
            x += glyph->width + kGap;
        } else {
            x += kBlank + kGap;
        }
    }
    const double scale = height / kGridHeight;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The translate comes before the scale, so topLeft is in the painter's units while the glyphs
    // are in grid units.
    painter.translate(topLeft);
    painter.scale(scale, scale);
    // The pen width is divided by the scale so the line is weight units wide after scaling: at
    // height 12 the scale is 2, and a weight of 1.8 becomes 0.9 grid units.
    QPen pen(colour, weight / scale, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
    painter.restore();
}

void DrawCentred(QPainter &painter, const QString &text, double centreX, double top, double height, double weight,
                 const QColor &colour)
{
    // Round caps stick out by half the weight at both ends equally, so the centring still holds:
    // "21" at height 10 centred on 16 starts at x = 9.
    Draw(painter, text, QPointF(centreX - Width(text, height) / 2, top), height, weight, colour);
}

} // namespace kreStrokeFont
