#include "kreResultsChart.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cstdlib>

namespace {

const QColor kWonColour(0x2E, 0xA0, 0x43);
const QColor kLostColour(0xC8, 0x3C, 0x32);
const QColor kTimeColour(0x30, 0x70, 0xD0);

} // namespace

kreResultsChart::kreResultsChart(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void kreResultsChart::SetPoints(std::vector<kreStatisticsText::ChartPoint> points)
{
    m_points = std::move(points);
    m_series = Series{};
    for (const kreStatisticsText::ChartPoint &point : m_points) {
        const QPointF bar(point.index, point.score);
        (point.won ? m_series.won : m_series.lost).push_back(bar);
        if (point.won)
            m_series.times.emplace_back(point.index, point.time);
    }
    update();
}

QSize kreResultsChart::sizeHint() const
{
    const int line = fontMetrics().height();
    return QSize(560, line * 2 + 110);
}

QSize kreResultsChart::minimumSizeHint() const
{
    const int line = fontMetrics().height();
    return QSize(240, line * 2 + 60);
}

void kreResultsChart::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPalette colours = palette();
    painter.fillRect(rect(), colours.color(QPalette::Base));
    painter.setPen(colours.color(QPalette::Mid));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));

    // Title and legend on the first line.
    const QFontMetrics metrics = fontMetrics();
    const int line = metrics.height();
    const int margin = 6;
    painter.setPen(colours.color(QPalette::Text));
    QFont bold = font();
    bold.setBold(true);
    painter.setFont(bold);
    const QString title = QString::asprintf(kTitle, kreStatisticsText::kChartGames);
    painter.drawText(QPoint(margin, margin + metrics.ascent()), title);
    painter.setFont(font());
    int x = margin + QFontMetrics(bold).horizontalAdvance(title) + 3 * margin;
    const auto legend = [&](const QColor &colour, const char *text, bool asLine) {
        const int y = margin + line / 2;
        if (asLine) {
            painter.setPen(QPen(colour, 2));
            painter.drawLine(x, y, x + 12, y);
        } else {
            painter.fillRect(x, y - 5, 10, 10, colour);
        }
        x += 16;
        painter.setPen(colours.color(QPalette::Text));
        painter.drawText(QPoint(x, margin + metrics.ascent()), QString::fromLatin1(text));
        x += metrics.horizontalAdvance(QString::fromLatin1(text)) + 2 * margin;
    };
    legend(kWonColour, kWonLegend, false);
    legend(kLostColour, kLostLegend, false);
    legend(kTimeColour, kTimeLegend, true);

    const QRectF plot(margin, margin + line + margin, width() - 2 * margin, height() - line - 3 * margin);
    if (m_points.empty() || plot.width() < 10 || plot.height() < 10) {
        painter.setPen(colours.color(QPalette::PlaceholderText));
        painter.drawText(plot, Qt::AlignCenter, QStringLiteral("(no games played)"));
        return;
    }

    // Bars from the zero line: up for a positive score, down for a negative one.
    std::int32_t highest = 0, lowest = 0;
    for (const auto &point : m_points) {
        highest = std::max(highest, point.score);
        lowest = std::min(lowest, point.score);
    }
    const double span = std::max<double>(1.0, double(highest) - double(lowest));
    const double zeroY = plot.top() + plot.height() * double(highest) / span;
    const int places = std::max<int>(static_cast<int>(m_points.size()), 10);
    const double slot = plot.width() / places;
    const double barWidth = std::max(1.0, slot * 0.7);
    const int first = m_points.front().index;
    for (const auto &point : m_points) {
        const double left = plot.left() + (point.index - first) * slot + (slot - barWidth) / 2;
        double top = zeroY - plot.height() * point.score / span;
        double bottom = zeroY;
        if (top > bottom)
            std::swap(top, bottom);
        // Every game shows, even with a score of 0.
        if (bottom - top < 2)
            top = bottom - 2;
        painter.fillRect(QRectF(left, top, barWidth, bottom - top), point.won ? kWonColour : kLostColour);
    }
    painter.setPen(colours.color(QPalette::Mid));
    painter.drawLine(QPointF(plot.left(), zeroY), QPointF(plot.right(), zeroY));

    // The winning times on a scale of their own, the longest at the top.
    if (!m_series.times.empty()) {
        double longest = 1;
        for (const QPointF &time : m_series.times)
            longest = std::max(longest, time.y());
        QPainterPath path;
        for (std::size_t i = 0; i < m_series.times.size(); ++i) {
            const QPointF &time = m_series.times[i];
            const QPointF at(plot.left() + (time.x() - first) * slot + slot / 2,
                             plot.bottom() - plot.height() * time.y() / longest);
            if (i == 0)
                path.moveTo(at);
            else
                path.lineTo(at);
        }
        painter.setPen(QPen(kTimeColour, 2));
        painter.drawPath(path);
        painter.setPen(colours.color(QPalette::Text));
        // The longest winning time, at the top of the line's scale, on the legend's line.
        painter.drawText(QRectF(plot.left(), margin, plot.width() - 2, line), Qt::AlignRight | Qt::AlignVCenter,
                         QString::fromStdString(kreStatisticsText::Time(static_cast<std::int32_t>(longest))));
    }
}
