#pragma once

#include <QDate>
#include <QStringList>
#include <QWidget>

#include <array>
#include <vector>

class QPainter;

// Tasks per day as bars, each stacked by its four results (in the order of
// the legend's names): drawn on the screen and on paper alike.
struct DayBars {
    QDate first;                             // the day of the first bar
    std::vector<std::array<int, 4>> counts;  // one per day
    QStringList legend;                      // the four results' names
};

// Draws the chart with its axis, the days' dates under it and the legend in
// `box`, in the painter's font.
void PaintDayBars(QPainter &p, const QRectF &box, const DayBars &bars);

// The chart as a control. A screen reader hears its name and description;
// the same numbers are meant to stand in a table beside it.
class DayChart : public QWidget
{
    Q_OBJECT
public:
    DayChart(QWidget *parent, const char *name);

    void setBars(const DayBars &bars);
    const DayBars &bars() const { return m_bars; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    DayBars m_bars;
};
