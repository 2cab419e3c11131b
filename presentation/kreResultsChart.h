#pragma once
// The statistics dialogs' chart of the player's recent games: one bar per game, its height the
// score (green for a win, red for a loss), and a line through the winning times. It draws what
// it is given; the points come from kreStatisticsText::ChartPoints.

#include "kreStatisticsText.h"

#include <QPointF>
#include <QWidget>

#include <vector>

class kreResultsChart : public QWidget {
public:
    static constexpr const char *kTitle = "Last %d Games";
    static constexpr const char *kWonLegend = "Won";
    static constexpr const char *kLostLegend = "Lost";
    static constexpr const char *kTimeLegend = "Winning time";

    // What the chart draws: x is the game's place in the history, y its score (bars) or its
    // winning time in tenths (line).
    struct Series {
        std::vector<QPointF> won;
        std::vector<QPointF> lost;
        std::vector<QPointF> times;
    };

    explicit kreResultsChart(QWidget *parent = nullptr);

    void SetPoints(std::vector<kreStatisticsText::ChartPoint> points);
    const std::vector<kreStatisticsText::ChartPoint> &Points() const { return m_points; }
    const Series &CurrentSeries() const { return m_series; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::vector<kreStatisticsText::ChartPoint> m_points;
    Series m_series;
};
