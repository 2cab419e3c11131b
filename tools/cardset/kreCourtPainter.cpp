#include "kreCourtPainter.h"

#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace kreCourtPainter {

using namespace kreDeckArt;

namespace {

// Colours of one suit's court: the robe, the garment under it, and the trimming.
struct Livery {
    QColor robe;
    QColor inner;
    QColor trim;
    QColor hair;
};

Livery LiveryOf(Suit suit, int rank)
{
    const QColor gold = Colour::kGold;
    switch (suit) {
    case Suit::Clubs:
        return {QColor(38, 74, 168), QColor(200, 36, 44), gold,
                rank == 13 ? QColor(150, 150, 158) : QColor(232, 196, 90)};
    case Suit::Diamonds:
        return {QColor(226, 166, 36), QColor(34, 84, 170), QColor(196, 24, 40),
                rank == 13 ? QColor(120, 76, 40) : QColor(168, 80, 40)};
    case Suit::Hearts:
        return {QColor(196, 26, 40), QColor(230, 178, 44), QColor(36, 76, 168),
                rank == 13 ? QColor(236, 236, 236) : QColor(214, 160, 60)};
    case Suit::Spades:
        return {QColor(44, 44, 60), QColor(200, 34, 44), gold,
                rank == 13 ? QColor(40, 36, 36) : QColor(96, 60, 36)};
    }
    return {};
}

// Paints in the unit panel of one half of the frame: u runs 0..1 across, v 0..1 from the
// frame's edge to its middle line. Outlines keep a fixed width in pixels.
class Panel {
public:
    Panel(QPainter &painter, double outline) : m_painter(painter)
    {
        m_pen = QPen(Colour::kInk, outline);
        m_pen.setCosmetic(true);
        m_pen.setJoinStyle(Qt::RoundJoin);
    }

    void Shape(const QPainterPath &path, const QColor &fill, bool outlined = true)
    {
        m_painter.setPen(outlined ? m_pen : QPen(Qt::NoPen));
        m_painter.setBrush(fill);
        m_painter.drawPath(path);
    }

    void Ellipse(double u, double v, double ru, double rv, const QColor &fill, bool outlined = true)
    {
        QPainterPath p;
        p.addEllipse(QPointF(u, v), ru, rv);
        Shape(p, fill, outlined);
    }

    void Polygon(std::initializer_list<QPointF> points, const QColor &fill, bool outlined = true)
    {
        QPainterPath p;
        p.addPolygon(QPolygonF(points));
        p.closeSubpath();
        Shape(p, fill, outlined);
    }

    void Line(QPointF a, QPointF b, const QColor &colour, double width)
    {
        QPen pen(colour, width, Qt::SolidLine, Qt::RoundCap);
        m_painter.setPen(pen);
        m_painter.drawLine(a, b);
    }

    QPainter &Painter() { return m_painter; }

private:
    QPainter &m_painter;
    QPen m_pen;
};

QPainterPath Robe()
{
    QPainterPath p;
    p.moveTo(0.1, 1.0);
    p.lineTo(0.1, 0.75);
    p.cubicTo(0.12, 0.665, 0.22, 0.615, 0.36, 0.59);
    p.lineTo(0.64, 0.59);
    p.cubicTo(0.78, 0.615, 0.88, 0.665, 0.9, 0.75);
    p.lineTo(0.9, 1.0);
    p.closeSubpath();
    return p;
}

// The cloth's pattern tells the ranks apart even where the figure is tiny: the king's robe is
// sown with small crosses, the queen's with dots, the jack's is striped.
void PaintCloth(Panel &panel, const QPainterPath &robe, const Livery &livery, int rank)
{
    QPainter &painter = panel.Painter();
    painter.save();
    painter.setClipPath(robe, Qt::IntersectClip);
    const QColor mark = livery.robe.lightness() > 120 ? livery.robe.darker(135) : livery.robe.lighter(160);
    if (rank == 11) {
        for (double v = 0.62; v < 1.0; v += 0.07)
            panel.Polygon({{0.0, v}, {1.0, v}, {1.0, v + 0.025}, {0.0, v + 0.025}}, mark, false);
    } else {
        int row = 0;
        for (double v = 0.66; v < 1.02; v += 0.075, ++row) {
            for (double u = 0.1 + (row % 2) * 0.045; u < 0.95; u += 0.09) {
                if (rank == 13) {
                    panel.Line({u - 0.018, v}, {u + 0.018, v}, mark, 0.012);
                    panel.Line({u, v - 0.02}, {u, v + 0.02}, mark, 0.012);
                } else {
                    panel.Ellipse(u, v, 0.014, 0.014, mark, false);
                }
            }
        }
    }
    painter.restore();
}

void PaintBody(Panel &panel, const Livery &livery, int rank)
{
    const QPainterPath robe = Robe();
    panel.Shape(robe, livery.robe);
    PaintCloth(panel, robe, livery, rank);
    // The garment in front, with a row of small lozenges down its middle.
    QPainterPath front;
    front.moveTo(0.42, 0.585);
    front.lineTo(0.58, 0.585);
    front.lineTo(0.66, 1.0);
    front.lineTo(0.34, 1.0);
    front.closeSubpath();
    panel.Shape(front, livery.inner);
    for (double v = 0.72; v < 1.0; v += 0.085) {
        const double r = 0.028;
        panel.Polygon({{0.5, v - r}, {0.5 + r * 0.8, v}, {0.5, v + r}, {0.5 - r * 0.8, v}}, livery.trim, false);
    }
    // The collar: ermine (white with dark flecks) for the king, a coloured band for the others.
    const QColor band = rank == 13 ? QColor(250, 250, 246) : livery.trim;
    QPainterPath collar;
    collar.moveTo(0.24, 0.63);
    collar.cubicTo(0.32, 0.59, 0.42, 0.575, 0.5, 0.575);
    collar.cubicTo(0.58, 0.575, 0.68, 0.59, 0.76, 0.63);
    collar.lineTo(0.72, 0.71);
    collar.cubicTo(0.64, 0.67, 0.57, 0.66, 0.5, 0.66);
    collar.cubicTo(0.43, 0.66, 0.36, 0.67, 0.28, 0.71);
    collar.closeSubpath();
    panel.Shape(collar, band);
    if (rank == 13) {
        for (double u : {0.31, 0.39, 0.61, 0.69}) {
            const double v = 0.655 - (u < 0.5 ? 0.5 - u : u - 0.5) * 0.12;
            panel.Ellipse(u, v, 0.009, 0.015, Colour::kInk, false);
        }
    }
}

void PaintHead(Panel &panel, const Livery &livery, int rank)
{
    panel.Polygon({{0.455, 0.48}, {0.545, 0.48}, {0.55, 0.6}, {0.45, 0.6}}, Colour::kSkin);
    if (rank == 12) {
        // The queen's long hair falls behind her head to the shoulders.
        QPainterPath hair;
        hair.moveTo(0.5, 0.19);
        hair.cubicTo(0.28, 0.19, 0.3, 0.42, 0.29, 0.58);
        hair.cubicTo(0.29, 0.64, 0.35, 0.67, 0.42, 0.64);
        hair.lineTo(0.58, 0.64);
        hair.cubicTo(0.65, 0.67, 0.71, 0.64, 0.71, 0.58);
        hair.cubicTo(0.7, 0.42, 0.72, 0.19, 0.5, 0.19);
        panel.Shape(hair, livery.hair);
    }
    panel.Ellipse(0.5, 0.38, 0.14, 0.16, Colour::kSkin);
    if (rank == 11) {
        // The jack's short curls.
        QPainterPath hair;
        hair.moveTo(0.365, 0.42);
        hair.cubicTo(0.35, 0.28, 0.41, 0.23, 0.5, 0.23);
        hair.cubicTo(0.59, 0.23, 0.65, 0.28, 0.635, 0.42);
        hair.cubicTo(0.62, 0.33, 0.57, 0.3, 0.5, 0.3);
        hair.cubicTo(0.43, 0.3, 0.38, 0.33, 0.365, 0.42);
        panel.Shape(hair, livery.hair);
        panel.Ellipse(0.365, 0.44, 0.03, 0.04, livery.hair);
        panel.Ellipse(0.635, 0.44, 0.03, 0.04, livery.hair);
    }
    // Eyes, brows, nose and mouth.
    const QColor ink = Colour::kInk;
    panel.Ellipse(0.448, 0.37, 0.016, 0.014, ink, false);
    panel.Ellipse(0.552, 0.37, 0.016, 0.014, ink, false);
    panel.Line({0.42, 0.34}, {0.475, 0.333}, ink, 0.01);
    panel.Line({0.525, 0.333}, {0.58, 0.34}, ink, 0.01);
    const QColor shade(186, 124, 100);
    panel.Line({0.5, 0.38}, {0.488, 0.43}, shade, 0.01);
    panel.Line({0.488, 0.43}, {0.507, 0.434}, shade, 0.01);
    panel.Line({0.47, 0.475}, {0.53, 0.475}, QColor(176, 40, 50), 0.014);
    if (rank == 13) {
        // The king's beard and moustache, and hair at the sides under the crown.
        QPainterPath beard;
        beard.moveTo(0.36, 0.4);
        beard.cubicTo(0.36, 0.52, 0.42, 0.6, 0.5, 0.64);
        beard.cubicTo(0.58, 0.6, 0.64, 0.52, 0.64, 0.4);
        beard.cubicTo(0.6, 0.46, 0.56, 0.495, 0.5, 0.495);
        beard.cubicTo(0.44, 0.495, 0.4, 0.46, 0.36, 0.4);
        panel.Shape(beard, livery.hair);
        QPainterPath moustache;
        moustache.moveTo(0.5, 0.45);
        moustache.cubicTo(0.46, 0.44, 0.43, 0.45, 0.42, 0.48);
        moustache.cubicTo(0.45, 0.468, 0.48, 0.468, 0.5, 0.468);
        moustache.cubicTo(0.52, 0.468, 0.55, 0.468, 0.58, 0.48);
        moustache.cubicTo(0.57, 0.45, 0.54, 0.44, 0.5, 0.45);
        panel.Shape(moustache, livery.hair);
        panel.Ellipse(0.365, 0.33, 0.035, 0.07, livery.hair);
        panel.Ellipse(0.635, 0.33, 0.035, 0.07, livery.hair);
    }
}

void PaintKingCrown(Panel &panel, const Livery &livery)
{
    // Velvet cap, then the gold band with five points, pearls on top and jewels on the band.
    panel.Ellipse(0.5, 0.19, 0.14, 0.1, livery.inner);
    QPainterPath crown;
    crown.moveTo(0.35, 0.28);
    crown.lineTo(0.335, 0.1);
    crown.lineTo(0.4, 0.17);
    crown.lineTo(0.445, 0.07);
    crown.lineTo(0.473, 0.16);
    crown.lineTo(0.5, 0.035);
    crown.lineTo(0.527, 0.16);
    crown.lineTo(0.555, 0.07);
    crown.lineTo(0.6, 0.17);
    crown.lineTo(0.665, 0.1);
    crown.lineTo(0.65, 0.28);
    crown.closeSubpath();
    panel.Shape(crown, Colour::kGold);
    for (QPointF tip : {QPointF(0.335, 0.09), QPointF(0.445, 0.06), QPointF(0.5, 0.03), QPointF(0.555, 0.06), QPointF(0.665, 0.09)})
        panel.Ellipse(tip.x(), tip.y(), 0.018, 0.018, QColor(250, 248, 240));
    panel.Polygon({{0.345, 0.225}, {0.655, 0.225}, {0.655, 0.285}, {0.345, 0.285}}, Colour::kGoldDark);
    const QColor jewel = livery.trim == Colour::kGold ? Colour::kRed : livery.trim;
    panel.Ellipse(0.5, 0.255, 0.026, 0.022, jewel, false);
    panel.Ellipse(0.41, 0.255, 0.016, 0.016, QColor(40, 130, 70), false);
    panel.Ellipse(0.59, 0.255, 0.016, 0.016, QColor(40, 130, 70), false);
}

void PaintQueenCrown(Panel &panel, const Livery &livery)
{
    QPainterPath crown;
    crown.moveTo(0.37, 0.27);
    crown.lineTo(0.365, 0.16);
    crown.cubicTo(0.4, 0.2, 0.42, 0.2, 0.44, 0.14);
    crown.cubicTo(0.465, 0.19, 0.485, 0.18, 0.5, 0.11);
    crown.cubicTo(0.515, 0.18, 0.535, 0.19, 0.56, 0.14);
    crown.cubicTo(0.58, 0.2, 0.6, 0.2, 0.635, 0.16);
    crown.lineTo(0.63, 0.27);
    crown.closeSubpath();
    panel.Shape(crown, Colour::kGold);
    for (QPointF pearl : {QPointF(0.365, 0.15), QPointF(0.44, 0.13), QPointF(0.56, 0.13), QPointF(0.635, 0.15)})
        panel.Ellipse(pearl.x(), pearl.y(), 0.016, 0.016, QColor(250, 248, 240));
    // A small cross on the middle arch.
    panel.Polygon({{0.491, 0.04}, {0.509, 0.04}, {0.509, 0.11}, {0.491, 0.11}}, Colour::kGold);
    panel.Polygon({{0.47, 0.058}, {0.53, 0.058}, {0.53, 0.076}, {0.47, 0.076}}, Colour::kGold);
    panel.Ellipse(0.5, 0.235, 0.022, 0.02, livery.inner, false);
}

void PaintJackCap(Panel &panel, const Livery &livery)
{
    // A beret with a feather sweeping up and away.
    QPainterPath feather;
    feather.moveTo(0.58, 0.2);
    feather.cubicTo(0.66, 0.12, 0.74, 0.05, 0.84, 0.02);
    feather.cubicTo(0.8, 0.1, 0.72, 0.18, 0.6, 0.25);
    feather.closeSubpath();
    panel.Shape(feather, livery.trim);
    QPainterPath cap;
    cap.moveTo(0.32, 0.26);
    cap.cubicTo(0.3, 0.12, 0.44, 0.09, 0.52, 0.09);
    cap.cubicTo(0.64, 0.09, 0.73, 0.15, 0.68, 0.26);
    cap.closeSubpath();
    panel.Shape(cap, livery.robe);
    panel.Polygon({{0.345, 0.235}, {0.655, 0.235}, {0.66, 0.28}, {0.34, 0.28}}, livery.inner);
}

// What each court holds; the side it is held on decides where the small pip goes.
enum class Item { Sword, Sceptre, Axe, Flower, Halberd, Leaf };

Item ItemOf(int rank, Suit suit)
{
    if (rank == 13)
        return suit == Suit::Clubs ? Item::Sceptre : suit == Suit::Diamonds ? Item::Axe : Item::Sword;
    if (rank == 12)
        return suit == Suit::Spades ? Item::Sceptre : Item::Flower;
    return suit == Suit::Hearts || suit == Suit::Clubs ? Item::Leaf : Item::Halberd;
}

bool HeldOnLeft(int rank, Suit suit)
{
    return (rank == 13 && suit != Suit::Diamonds) || (rank == 11 && suit == Suit::Spades) ||
           (rank == 12 && suit == Suit::Hearts);
}

// Items are drawn for the left hand at u = 0.2; the right hand is the mirror image.
constexpr double kHand = 0.2;

void PaintSword(Panel &panel)
{
    const double u = kHand;
    const QColor steel(206, 212, 222);
    panel.Polygon({{u - 0.026, 0.8}, {u - 0.026, 0.1}, {u, 0.02}, {u + 0.026, 0.1}, {u + 0.026, 0.8}}, steel);
    panel.Line({u, 0.1}, {u, 0.78}, QColor(150, 156, 170), 0.008);
    panel.Polygon({{u - 0.09, 0.78}, {u + 0.09, 0.78}, {u + 0.09, 0.815}, {u - 0.09, 0.815}}, Colour::kGold);
    panel.Polygon({{u - 0.02, 0.815}, {u + 0.02, 0.815}, {u + 0.02, 0.95}, {u - 0.02, 0.95}}, QColor(110, 60, 30));
    panel.Ellipse(u, 0.965, 0.03, 0.024, Colour::kGold);
}

void PaintSceptre(Panel &panel, const Livery &livery)
{
    const double u = kHand;
    panel.Polygon({{u - 0.016, 0.14}, {u + 0.016, 0.14}, {u + 0.016, 0.98}, {u - 0.016, 0.98}}, Colour::kGold);
    panel.Ellipse(u, 0.1, 0.05, 0.05, Colour::kGold);
    panel.Ellipse(u, 0.1, 0.022, 0.022, livery.inner, false);
    panel.Polygon({{u - 0.006, 0.01}, {u + 0.006, 0.01}, {u + 0.006, 0.055}, {u - 0.006, 0.055}}, Colour::kGold, false);
}

void PaintAxe(Panel &panel)
{
    const double u = kHand;
    panel.Polygon({{u - 0.015, 0.05}, {u + 0.015, 0.05}, {u + 0.015, 0.98}, {u - 0.015, 0.98}}, QColor(120, 70, 34));
    QPainterPath blade;
    blade.moveTo(u - 0.01, 0.12);
    blade.cubicTo(u - 0.1, 0.08, u - 0.15, 0.14, u - 0.16, 0.06);
    blade.cubicTo(u - 0.21, 0.16, u - 0.21, 0.32, u - 0.16, 0.42);
    blade.cubicTo(u - 0.15, 0.34, u - 0.1, 0.38, u - 0.01, 0.34);
    blade.closeSubpath();
    panel.Shape(blade, QColor(206, 212, 222));
}

void PaintFlower(Panel &panel, const QColor &petals)
{
    const double u = kHand;
    panel.Line({u, 0.88}, {u + 0.04, 0.4}, QColor(40, 120, 60), 0.016);
    QPainterPath leaf;
    leaf.moveTo(u + 0.02, 0.66);
    leaf.cubicTo(u + 0.07, 0.58, u + 0.13, 0.58, u + 0.15, 0.6);
    leaf.cubicTo(u + 0.12, 0.66, u + 0.07, 0.68, u + 0.02, 0.66);
    panel.Shape(leaf, QColor(60, 150, 80));
    const QPointF centre(u + 0.04, 0.36);
    for (int i = 0; i < 5; ++i) {
        const double a = i * 2 * M_PI / 5 - M_PI / 2;
        panel.Ellipse(centre.x() + 0.05 * std::cos(a), centre.y() + 0.05 * std::sin(a), 0.042, 0.042, petals);
    }
    panel.Ellipse(centre.x(), centre.y(), 0.03, 0.03, Colour::kGold);
}

void PaintHalberd(Panel &panel)
{
    const double u = kHand;
    panel.Polygon({{u - 0.014, 0.04}, {u + 0.014, 0.04}, {u + 0.014, 0.98}, {u - 0.014, 0.98}}, QColor(120, 70, 34));
    const QColor steel(206, 212, 222);
    panel.Polygon({{u, -0.02}, {u + 0.03, 0.07}, {u - 0.03, 0.07}}, steel);
    panel.Polygon({{u - 0.01, 0.09}, {u - 0.14, 0.07}, {u - 0.12, 0.21}, {u - 0.01, 0.19}}, steel);
    panel.Polygon({{u + 0.01, 0.1}, {u + 0.08, 0.15}, {u + 0.01, 0.17}}, steel);
}

void PaintLeaf(Panel &panel)
{
    const double u = kHand;
    panel.Line({u, 0.9}, {u, 0.3}, QColor(40, 110, 50), 0.014);
    QPainterPath leaf;
    leaf.moveTo(u, 0.06);
    leaf.cubicTo(u + 0.11, 0.18, u + 0.11, 0.34, u, 0.46);
    leaf.cubicTo(u - 0.11, 0.34, u - 0.11, 0.18, u, 0.06);
    panel.Shape(leaf, QColor(64, 154, 84));
    panel.Line({u, 0.1}, {u, 0.44}, QColor(30, 90, 40), 0.008);
    for (double v : {0.18, 0.26, 0.34}) {
        panel.Line({u, v + 0.04}, {u + 0.05, v}, QColor(30, 90, 40), 0.006);
        panel.Line({u, v + 0.04}, {u - 0.05, v}, QColor(30, 90, 40), 0.006);
    }
}

void PaintItem(Panel &panel, Item item, const Livery &livery, Suit suit)
{
    switch (item) {
    case Item::Sword:
        PaintSword(panel);
        break;
    case Item::Sceptre:
        PaintSceptre(panel, livery);
        break;
    case Item::Axe:
        PaintAxe(panel);
        break;
    case Item::Flower:
        PaintFlower(panel, suit == Suit::Hearts || suit == Suit::Diamonds ? QColor(250, 250, 240) : QColor(214, 40, 70));
        break;
    case Item::Halberd:
        PaintHalberd(panel);
        break;
    case Item::Leaf:
        PaintLeaf(panel);
        break;
    }
}

// The arm that holds the item: a sleeve from the shoulder to a trimmed cuff and the hand.
void PaintArm(Panel &panel, const Livery &livery)
{
    QPainterPath sleeve;
    sleeve.moveTo(0.12, 0.68);
    sleeve.cubicTo(0.08, 0.76, 0.1, 0.84, 0.15, 0.9);
    sleeve.lineTo(0.28, 0.86);
    sleeve.cubicTo(0.25, 0.8, 0.25, 0.72, 0.3, 0.64);
    sleeve.closeSubpath();
    panel.Shape(sleeve, livery.robe.lighter(112));
    panel.Polygon({{0.14, 0.86}, {0.27, 0.83}, {0.29, 0.88}, {0.16, 0.92}}, livery.trim);
    panel.Ellipse(kHand + 0.01, 0.9, 0.045, 0.038, Colour::kSkin);
}

void PaintHalf(Panel &panel, int rank, Suit suit)
{
    const Livery livery = LiveryOf(suit, rank);
    const bool left = HeldOnLeft(rank, suit);
    PaintBody(panel, livery, rank);
    PaintHead(panel, livery, rank);
    if (rank == 13)
        PaintKingCrown(panel, livery);
    else if (rank == 12)
        PaintQueenCrown(panel, livery);
    else
        PaintJackCap(panel, livery);
    QPainter &painter = panel.Painter();
    painter.save();
    if (!left) {
        painter.translate(1, 0);
        painter.scale(-1, 1);
    }
    PaintItem(panel, ItemOf(rank, suit), livery, suit);
    PaintArm(panel, livery);
    painter.restore();
    const double pipU = left ? 0.87 : 0.13;
    const double pip = 0.17;
    FillPip(painter, suit, QRectF(pipU - pip / 2, 0.03, pip, pip), SuitColour(suit));
}

} // namespace

void PaintCourt(QPainter &painter, int rank, Suit suit, const QRectF &frame)
{
    const double outline = std::max(0.45, frame.width() / 160.0);
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.fillRect(frame, QColor(252, 246, 228));
    for (int half = 0; half < 2; ++half) {
        painter.save();
        if (half == 1) {
            painter.translate(frame.center());
            painter.rotate(180);
            painter.translate(-frame.center());
        }
        const QRectF top(frame.left(), frame.top(), frame.width(), frame.height() / 2);
        painter.setClipRect(top);
        painter.translate(top.topLeft());
        painter.scale(top.width(), top.height());
        Panel panel(painter, outline);
        PaintHalf(panel, rank, suit);
        painter.restore();
    }
    QPen line(SuitColour(suit), std::max(0.8, frame.width() / 110.0));
    line.setJoinStyle(Qt::MiterJoin);
    painter.setPen(line);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(frame);
    painter.drawLine(QPointF(frame.left(), frame.center().y()), QPointF(frame.right(), frame.center().y()));
    painter.restore();
}

namespace {

void PaintJesterHat(Panel &panel, const QColor &a, const QColor &b, const QColor &bell)
{
    // Three floppy points, alternating colours, each ending in a bell.
    QPainterPath left;
    left.moveTo(0.38, 0.33);
    left.cubicTo(0.28, 0.24, 0.14, 0.2, 0.06, 0.3);
    left.cubicTo(0.1, 0.14, 0.3, 0.1, 0.46, 0.25);
    left.closeSubpath();
    QPainterPath right;
    right.moveTo(0.62, 0.33);
    right.cubicTo(0.72, 0.24, 0.86, 0.2, 0.94, 0.3);
    right.cubicTo(0.9, 0.14, 0.7, 0.1, 0.54, 0.25);
    right.closeSubpath();
    QPainterPath middle;
    middle.moveTo(0.4, 0.3);
    middle.cubicTo(0.4, 0.16, 0.46, 0.07, 0.56, 0.03);
    middle.cubicTo(0.56, 0.12, 0.6, 0.2, 0.6, 0.3);
    middle.closeSubpath();
    panel.Shape(left, a);
    panel.Shape(right, a);
    panel.Shape(middle, b);
    panel.Ellipse(0.06, 0.315, 0.04, 0.03, bell);
    panel.Ellipse(0.94, 0.315, 0.04, 0.03, bell);
    panel.Ellipse(0.565, 0.03, 0.04, 0.03, bell);
    panel.Polygon({{0.33, 0.3}, {0.67, 0.3}, {0.67, 0.345}, {0.33, 0.345}}, bell);
}

void PaintJesterBody(Panel &panel, const QColor &a, const QColor &b)
{
    // A harlequin tunic of lozenges in two colours, with a pointed hem.
    QPainterPath body;
    body.moveTo(0.12, 0.9);
    body.cubicTo(0.12, 0.7, 0.24, 0.62, 0.4, 0.6);
    body.lineTo(0.6, 0.6);
    body.cubicTo(0.76, 0.62, 0.88, 0.7, 0.88, 0.9);
    const double step = 0.76 / 6;
    for (int i = 0; i < 6; ++i) {
        body.lineTo(0.88 - (i + 0.5) * step, 0.99);
        body.lineTo(0.88 - (i + 1) * step, 0.9);
    }
    body.closeSubpath();
    panel.Shape(body, a);
    QPainter &painter = panel.Painter();
    painter.save();
    painter.setClipPath(body, Qt::IntersectClip);
    // Lozenges meet edge to edge; every other one along a row is in the second colour.
    const double w = 0.19;
    const double h = 0.12;
    for (int row = 0; row < 8; ++row) {
        for (int col = -2; col < 12; ++col) {
            if ((row + col) % 2 != 0 || col % 2 != 0)
                continue;
            const double u = 0.5 + (col - 4) * w / 2;
            const double v = 0.6 + row * h / 2;
            panel.Polygon({{u, v - h / 2}, {u + w / 2, v}, {u, v + h / 2}, {u - w / 2, v}}, b, false);
        }
    }
    painter.restore();
    // The ruff.
    QPainterPath ruff;
    ruff.moveTo(0.3, 0.6);
    for (int i = 0; i <= 10; ++i)
        ruff.lineTo(0.3 + i * 0.04, i % 2 == 0 ? 0.57 : 0.67);
    ruff.lineTo(0.7, 0.6);
    ruff.closeSubpath();
    panel.Shape(ruff, QColor(250, 250, 246));
}

void PaintJesterFace(Panel &panel, const QColor &cheek)
{
    panel.Ellipse(0.5, 0.45, 0.17, 0.125, Colour::kSkin);
    const QColor ink = Colour::kInk;
    panel.Ellipse(0.45, 0.43, 0.016, 0.013, ink, false);
    panel.Ellipse(0.55, 0.43, 0.016, 0.013, ink, false);
    panel.Ellipse(0.41, 0.475, 0.03, 0.018, cheek, false);
    panel.Ellipse(0.59, 0.475, 0.03, 0.018, cheek, false);
    panel.Ellipse(0.5, 0.455, 0.018, 0.014, cheek.darker(115), false);
    QPainterPath smile;
    smile.moveTo(0.44, 0.49);
    smile.cubicTo(0.47, 0.53, 0.53, 0.53, 0.56, 0.49);
    QPainter &painter = panel.Painter();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(ink, 0.014, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(smile);
}

} // namespace

void PaintJoker(QPainter &painter, bool red, const QRectF &area)
{
    const QColor a = red ? Colour::kRed : QColor(30, 30, 34);
    const QColor b = red ? Colour::kGold : QColor(236, 236, 236);
    const QColor bell = red ? Colour::kBlue : QColor(150, 150, 156);
    const QColor cheek = red ? QColor(236, 120, 120) : QColor(190, 190, 190);
    painter.save();
    painter.setPen(Qt::NoPen);
    // The jester fills the upper part of the area, a star the rest.
    const double width = area.width();
    const double height = std::min(area.height() * 0.74, width * 1.3);
    const QRectF box(area.left(), area.top() + area.height() * 0.02, width, height);
    painter.translate(box.topLeft());
    painter.scale(box.width(), box.height());
    Panel panel(painter, std::max(0.45, area.width() / 160.0));
    PaintJesterBody(panel, a, b);
    PaintJesterFace(panel, cheek);
    PaintJesterHat(panel, a, b, bell);
    painter.restore();
    const double star = std::min(width * 0.34, (area.bottom() - box.bottom()) * 1.1);
    const QPointF centre(area.center().x(), box.bottom() + (area.bottom() - box.bottom()) / 2);
    QPainterPath path;
    for (int i = 0; i < 10; ++i) {
        const double r = i % 2 == 0 ? star / 2 : star / 5;
        const double angle = -M_PI / 2 + i * M_PI / 5;
        const QPointF p(centre.x() + r * std::cos(angle), centre.y() + r * std::sin(angle));
        if (i == 0)
            path.moveTo(p);
        else
            path.lineTo(p);
    }
    path.closeSubpath();
    painter.fillPath(path, red ? Colour::kRed : Colour::kBlack);
}

} // namespace kreCourtPainter
