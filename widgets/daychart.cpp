/*
 * Paints tasks per day as stacked bars: the axis lines first, the bars over them, then the legend.
 * Distances are mostly multiples of the font's line height, measured for the painter's own device,
 * so one routine serves screen and paper. Step() spaces the axis, DrawBox() gives bars and legend
 * squares the same look, and DayChart keeps the data and calls PaintDayBars() when it is painted.
 */
#include "widgets/daychart.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {
// Told apart by fill as well as by colour: solid, hatched, dotted, outline.
struct Look {
    QColor colour;
    Qt::BrushStyle fill;
};
// Indexed by a result's place in a day's counts and in the legend, so all three must keep the same
// order.
const Look kLooks[4] = {{QColor(0, 128, 0), Qt::SolidPattern},
                        {QColor(0, 90, 160), Qt::BDiagPattern},
                        {QColor(200, 110, 0), Qt::Dense4Pattern},
                        {QColor(110, 110, 110), Qt::NoBrush}};

// A step of the axis that gives at most about five lines.
int Step(int highest)
{
    // The division drops the remainder: for 23 tasks, 23 / 2 is 11 and too many, 23 / 5 is 4, so
    // the step is 5.
    for (const int step : {1, 2, 5, 10, 20, 50, 100, 200, 500, 1000, 2000, 5000})
        if (highest / step <= 5)
            return step;
    return 10000;
}

void DrawBox(QPainter &p, const QRectF &box, const Look &look)
{
    p.setPen(QPen(look.colour, 1));
    // The white ground under a pattern or outline keeps the axis lines from showing through.
    p.setBrush(look.fill == Qt::SolidPattern ? QBrush(look.colour) : QBrush(Qt::white));
    p.drawRect(box);
    if (look.fill != Qt::SolidPattern && look.fill != Qt::NoBrush) {
        p.setBrush(QBrush(look.colour, look.fill));
        p.drawRect(box);
    }
    p.setBrush(Qt::NoBrush);
}
} // namespace

void PaintDayBars(QPainter &p, const QRectF &box, const DayBars &bars)
{
    p.save();
    const QFontMetricsF metrics(p.font(), p.device());
    const double line = metrics.height();
    const int days = static_cast<int>(bars.counts.size());
    // Starting at 1 keeps the top above zero, which the heights are divided by, even with no days
    // or no tasks.
    int highest = 1;
    for (const auto &day : bars.counts)
        highest = std::max(highest, day[0] + day[1] + day[2] + day[3]);
    const int step = Step(highest);
    // Rounded up to a whole step, so no bar passes the top line: 23 with step 5 gives 27 / 5 * 5 =
    // 25.
    const int top = (highest + step - 1) / step * step;

    const double legendHeight = line * 1.5;
    const double axisWidth = metrics.horizontalAdvance(QString::number(top)) + line / 2;
    // Leaves 2.8 lines below the plot: the dates take 0.25 to 1.25 of them, and the legend stands
    // in the last 1.5.
    const QRectF plot(box.left() + axisWidth, box.top() + line / 2, box.width() - axisWidth,
                      box.height() - legendHeight - line * 1.8);
    const QColor ink(60, 60, 60);

    // The axis and its lines.
    for (int value = 0; value <= top; value += step) {
        const double y = plot.bottom() - plot.height() * value / top;
        p.setPen(QPen(value == 0 ? ink : QColor(215, 215, 215), 1));
        p.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        p.setPen(ink);
        p.drawText(QRectF(box.left(), y - line / 2, axisWidth - line / 4, line), Qt::AlignRight | Qt::AlignVCenter,
                   QString::number(value));
    }

    // The bars, the oldest day at the left; a date under every seventh, the last among them.
    const double slot = days > 0 ? plot.width() / days : plot.width();
    const double barWidth = std::max(1.0, slot * 0.7);
    for (int d = 0; d < days; ++d) {
        const auto &day = bars.counts[static_cast<std::size_t>(d)];
        const double left = plot.left() + d * slot + (slot - barWidth) / 2;
        double bottom = plot.bottom();
        for (int r = 0; r < 4; ++r) {
            if (day[static_cast<std::size_t>(r)] == 0)
                continue;
            const double height = plot.height() * day[static_cast<std::size_t>(r)] / top;
            DrawBox(p, QRectF(left, bottom - height, barWidth, height), kLooks[r]);
            // y grows downwards, so the next part of the stack starts at the top of this one.
            bottom -= height;
        }
        // Counted back from the last day: 30 days get dates at d = 1, 8, 15, 22 and 29.
        if ((days - 1 - d) % 7 == 0) {
            p.setPen(ink);
            p.drawText(QRectF(left + barWidth / 2 - line * 2, plot.bottom() + line / 4, line * 4, line),
                       Qt::AlignHCenter | Qt::AlignTop, bars.first.addDays(d).toString(QStringLiteral("d.M.")));
        }
    }

    // The legend.
    double x = plot.left();
    const double y = box.bottom() - legendHeight + line / 4;
    for (int r = 0; r < 4 && r < bars.legend.size(); ++r) {
        DrawBox(p, QRectF(x, y + line * 0.15, line * 0.7, line * 0.7), kLooks[r]);
        x += line;
        p.setPen(ink);
        const double width = metrics.horizontalAdvance(bars.legend[r]);
        p.drawText(QRectF(x, y, width + 1, line), Qt::AlignLeft | Qt::AlignVCenter, bars.legend[r]);
        x += width + line;
    }
    p.restore();
}

DayChart::DayChart(QWidget *parent, const char *name) : QWidget(parent)
{
    setObjectName(QString::fromLatin1(name));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void DayChart::setBars(const DayBars &bars)
{
    m_bars = bars;
    update();
}

QSize DayChart::sizeHint() const
{
    const int line = fontMetrics().height();
    // Follows the font: a line of 16 pixels gives 640 by 224.
    return QSize(line * 40, line * 14);
}

QSize DayChart::minimumSizeHint() const
{
    const int line = fontMetrics().height();
    return QSize(line * 24, line * 9);
}

void DayChart::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.setFont(font());
    PaintDayBars(p, QRectF(rect()).adjusted(4, 4, -4, -4), m_bars);
}
