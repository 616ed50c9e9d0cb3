/*
 * Turns a picture's elements into strokes, discs, heads and texts in device coordinates.
 * PaintPicture and PaintElement visit each element with a Painter, which places it by the
 * PictureTransform, takes colours and distances from the PictureStyle and draws through a
 * PictureTarget. CanvasTarget rounds to whole pixels and draws on the window's canvas;
 * PainterTarget keeps fractions and draws with a QPainter. Both put back the drawing state they
 * change. Elements are painted in their order in the picture, later ones over earlier ones, so the
 * coordinate system with its filled background belongs first and the legend after the lines it
 * must cover.
 */
#include "widgets/picturepainter.h"

#include "helpers/numtext.h"
#include "helpers/plane.h"
#include "widgets/canvas.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

using namespace picture;

QPointF PictureTransform::at(const Spot &spot) const
{
    // scale·num/den is exact where it is whole; scale·(num/den) need not be.
    auto along = [this](const Rational &r) {
        // With scale 49 and r = 1/49 this gives exactly 1, while 49 · (1/49) comes out just below
        // 1 in doubles, and cutting that down would lose a pixel.
        return scale * static_cast<double>(r.Num()) / static_cast<double>(r.Den());
    };
    // Device y grows downwards, so the mathematical y is subtracted.
    return {origin.x() + along(spot.x), origin.y() - along(spot.y)};
}

PictureTransform ScreenTransform() { return {QPointF(plane::kOriginX, plane::kOriginY), double{plane::kScale}}; }

const PictureStyle &ScreenStyle()
{
    // Built once, at the first call, and kept to the program's end, so a Painter may hold the
    // returned reference.
    static const PictureStyle style = [] {
        PictureStyle s;
        s.pixels = true;
        s.area = QColor(255, 255, 255);
        s.frame = s.axis = s.text = s.task = QColor(0, 0, 0);
        s.grid = QColor(255, 0, 0);
        s.solution = QColor(0, 128, 0);
        s.pupil = QColor(255, 140, 0);
        s.hint = QColor(0, 0, 255);
        using namespace plane;
        // Measured from the grid's edges outwards: a grid whose left edge is at PixelX(kLowest)
        // gets an area that begins at pixel 0, and on the right one that ends at kAreaRight. The
        // top and bottom work the same way.
        s.margins = QMarginsF(PixelX(kLowest), PixelY(kHighest), kAreaRight - PixelX(kHighest),
                              kAreaBottom - PixelY(kLowest));
        s.axisBefore = 10;
        s.axisAfterX = 15;
        s.axisAfterY = 16;
        s.tick = 5;
        s.glyphArrows = true;
        s.xArrow = {QPointF(-7, -7)};
        s.yArrow = {QPointF(-3, -2)};
        s.xName = {QPointF(-1, 5)};
        s.yName = {QPointF(5, -4)};
        s.xNumber = {QPointF(-3, 5)};
        s.yNumber = {QPointF(-18, -8)};
        // Added to yNumber for values below zero: -18 - 2 puts them 20 pixels left of the axis,
        // which leaves room for the minus sign.
        s.negativeYNumber = QPointF(-2, 0);
        s.pointName = {QPointF(6, -18)};
        s.mark = {QPointF(-2, -7)};
        s.pointRadius = 3;
        s.hintRadius = 4;
        s.joinLift = 1;
        s.legGap = 4;
        s.legendPadding = 4;
        s.legendStroke = 20;
        s.legendGap = 4;
        s.legendSpacing = 12;
        s.legendRight = 4;
        s.legendBottom = 2;
        return s;
    }();
    return style;
}

namespace {
double Value(const Rational &r) { return static_cast<double>(r.Num()) / static_cast<double>(r.Den()); }

// One overload of operator() per kind of element, chosen by std::visit; a new kind in Element does
// not compile until it has one here. Target, style and transform are held by reference and must
// outlive the painter, which is why it is made anew inside each paint call.
class Painter
{
public:
    Painter(PictureTarget &target, const PictureStyle &style, const PictureTransform &t)
        : m_target(target), m_style(style), m_t(t)
    {
        // The top edge comes from kHighest and the bottom from kLowest, because device y runs
        // downwards; the other way round the rectangle would have a negative height.
        m_grid = QRectF(QPointF(t.x(plane::kLowest), t.y(plane::kHighest)),
                        QPointF(t.x(plane::kHighest), t.y(plane::kLowest)));
        m_area = m_grid.marginsAdded(style.margins);
    }

    void operator()(const System &) { system(); }
    void operator()(const Line &line);
    void operator()(const OriginRay &ray)
    {
        // The line runs through the origin to both sides, up to the edges of the area. If
        // `through` is the origin itself, the direction is zero and acrossArea draws nothing.
        const QPointF origin = m_t.at(TPoint{0, 0});
        acrossArea(origin, m_t.at(ray.through) - origin, pen(m_style.pupil, m_style.lineWidth));
    }
    void operator()(const Join &join)
    {
        // Subtracting the lift moves both ends up by the same amount, so the slope stays as it is.
        const QPointF lift(0, m_style.joinLift);
        m_target.line(m_t.at(join.from) - lift, m_t.at(join.to) - lift, pen(m_style.text, m_style.lineWidth));
    }
    void operator()(const Mark &mark)
    {
        write(m_t.at(mark.at), m_style.mark, QStringLiteral("x"), m_style.text, PictureText::Label);
    }
    void operator()(const Point &point);
    void operator()(const Triangle &triangle);
    void operator()(const Legend &legend);

private:
    static PicturePen pen(const QColor &color, double width, Qt::PenStyle style = Qt::SolidLine)
    {
        return {color, width, style};
    }
    QColor inkColor(Ink ink) const
    {
        switch (ink) {
        case Ink::Task:
            return m_style.task;
        case Ink::Pupil:
            return m_style.pupil;
        case Ink::Solution:
            return m_style.solution;
        case Ink::Hint:
            return m_style.hint;
        }
        // Reached only by a value outside the enumerators; the switch has no default, so that
        // compilers can warn when an Ink is added and not handled.
        return m_style.task;
    }
    // Half of a length; on pixels cut down to a whole pixel.
    double half(double length) const { return m_style.pixels ? std::floor(length / 2) : length / 2; }
    // Where a text of this size stands at its place from the anchor.
    QPointF placed(QPointF anchor, const TextPlace &place, QSizeF size) const
    {
        QPointF at = anchor + place.offset;
        if (place.align & Qt::AlignHCenter)
            at.rx() -= size.width() / 2;
        else if (place.align & Qt::AlignRight)
            at.rx() -= size.width();
        if (place.align & Qt::AlignVCenter)
            at.ry() -= size.height() / 2;
        else if (place.align & Qt::AlignBottom)
            at.ry() -= size.height();
        return at;
    }
    void write(QPointF anchor, const TextPlace &place, const QString &text, const QColor &color, PictureText kind)
    {
        // Measuring is skipped for left and top alignment. The default QSizeF is invalid (-1 by
        // -1), which does no harm because placed reads the size only for centred, right or bottom
        // alignment.
        const QSizeF size = place.align == (Qt::AlignLeft | Qt::AlignTop) ? QSizeF() : m_target.textSize(text, kind);
        m_target.text(placed(anchor, place, size), text, color, kind);
    }
    void system();
    void acrossArea(QPointF at, QPointF direction, const PicturePen &pen);

    PictureTarget &m_target;
    const PictureStyle &m_style;
    const PictureTransform &m_t;
    QRectF m_grid, m_area;
};

void Painter::system()
{
    using plane::kHighest;
    using plane::kLowest;
    const PictureStyle &s = m_style;
    // The fill covers whatever was drawn in the area before, so this has to come ahead of the
    // grid, the axes and every other element.
    m_target.rectangle(m_area, s.area, pen(s.frame, 0));
    const double left = m_grid.left(), right = m_grid.right(), top = m_grid.top(), bottom = m_grid.bottom();
    const double nx = m_t.x(0), ny = m_t.y(0);

    // Whole units solid, halves dotted; each across the grid, upwards for the columns.
    const PicturePen whole = pen(s.grid, s.gridWidth), halves = pen(s.grid, s.halfGridWidth, s.halfGrid);
    // Zero is left out here and in the next loop, since the axes run there.
    for (int j = kLowest; j <= kHighest; ++j)
        if (j != 0)
            m_target.line(QPointF(left, m_t.y(j)), QPointF(right, m_t.y(j)), whole);
    for (int i = kLowest; i <= kHighest; ++i)
        if (i != 0)
            m_target.line(QPointF(m_t.x(i), bottom), QPointF(m_t.x(i), top), whole);
    // Stops one short of kHighest: the last half line lies at kHighest - 0.5, still inside the
    // grid. With Qt::NoPen the condition fails at once and no halves are drawn.
    for (int j = kLowest; j < kHighest && s.halfGrid != Qt::NoPen; ++j)
        m_target.line(QPointF(left, m_t.y(j + 0.5)), QPointF(right, m_t.y(j + 0.5)), halves);
    for (int i = kLowest; i < kHighest && s.halfGrid != Qt::NoPen; ++i)
        m_target.line(QPointF(m_t.x(i + 0.5), bottom), QPointF(m_t.x(i + 0.5), top), halves);

    // The axes with their arrows.
    const PicturePen axis = pen(s.axis, s.axisWidth);
    const QPointF yEnd(nx, top - s.axisAfterY), xEnd(right + s.axisAfterX, ny);
    const auto arrow = [&](QPointF end, QPointF back, QPointF across) {
        // `back` points from the tip into the axis and `across` at right angles to it. With head =
        // 5 the tip lies 5 beyond the axis end, the base 5 before it and 3 to either side, so the
        // head is 10 long and 6 wide.
        m_target.head(end + back * -s.head, end + back * s.head + across * (0.6 * s.head),
                      end + back * s.head - across * (0.6 * s.head), s.axis);
    };
    // A glyph is written before its axis and lies under the line; a drawn head follows the axis
    // and covers its end.
    if (s.glyphArrows)
        write(yEnd, s.yArrow, QStringLiteral("^"), s.axis, PictureText::Label);
    m_target.line(yEnd, QPointF(nx, bottom + s.axisBefore), axis);
    if (!s.glyphArrows)
        arrow(yEnd, QPointF(0, 1), QPointF(1, 0));
    if (s.glyphArrows)
        write(xEnd, s.xArrow, QStringLiteral(">"), s.axis, PictureText::Label);
    m_target.line(QPointF(left - s.axisBefore, ny), xEnd, axis);
    if (!s.glyphArrows)
        arrow(xEnd, QPointF(-1, 0), QPointF(0, 1));

    // Ticks and numbers, no "0"; a sheet's text reads each x number before the y number of the same value.
    const PicturePen ticks = pen(s.axis, s.tickWidth);
    for (int i = kLowest; i <= kHighest; ++i) {
        if (i == 0)
            continue;
        const QPointF onX(m_t.x(i), ny), onY(nx, m_t.y(i));
        m_target.line(onX - QPointF(0, s.tick), onX + QPointF(0, s.tick), ticks);
        m_target.line(onY - QPointF(s.tick, 0), onY + QPointF(s.tick, 0), ticks);
        QString number = QString::fromStdString(IntegerText(i));
        if (s.realMinus)
            number.replace(QLatin1Char('-'), QChar(0x2212));
        write(onX, s.xNumber, number, s.axis, PictureText::Number);
        // A copy, so that the shift for negative numbers leaves the shared style untouched.
        TextPlace beside = s.yNumber;
        if (i < 0)
            beside.offset += s.negativeYNumber;
        write(onY, beside, number, s.axis, PictureText::Number);
    }
    write(xEnd, s.xName, QStringLiteral("x"), s.axis, PictureText::Label);
    write(yEnd, s.yName, QStringLiteral("y"), s.axis, PictureText::Label);
}

void Painter::operator()(const Line &line)
{
    const double a = Value(line.line.a), b = Value(line.line.b);
    PicturePen stroke = line.ink == Ink::Solution ? pen(m_style.solution, m_style.solutionWidth, m_style.solutionStroke)
                                                  : pen(inkColor(line.ink), m_style.lineWidth);
    // Compared as a Rational, so the test is exact: a horizontal line counts as on the edge if it
    // lies on the x axis or on the grid's lowest or highest line.
    const Rational c = line.line.b;
    const bool onEdge = line.line.a.IsZero()
                        && (c.IsZero() || c == Rational(plane::kLowest) || c == Rational(plane::kHighest));
    // There a task's line would coincide with an axis or a grid line, so it gets the edge pen if
    // the style defines one.
    if (line.ink == Ink::Task && onEdge && m_style.edge.isValid())
        stroke = pen(m_style.edge, m_style.edgeWidth);
    if (line.wholeArea || m_style.linesInGrid) {
        // Device unit by device unit to the right the line climbs by a; in the origin's column it is at b.
        acrossArea(QPointF(m_t.origin.x(), m_t.origin.y() - m_t.scale * b), QPointF(1, -a), stroke);
        return;
    }
    // This path does not clip. The line goes from column kLowest to column kHighest, however far
    // it leaves the grid: with a = 3 and b = 0 its right end is at a height of three times
    // kHighest. Where long double is wider than double, product and sum are rounded to double only
    // once, at the end.
    const auto y = [&](std::int32_t x) {
        return m_t.y(static_cast<double>(static_cast<long double>(a) * x + static_cast<long double>(b)));
    };
    m_target.line(QPointF(m_t.x(plane::kLowest), y(plane::kLowest)), QPointF(m_t.x(plane::kHighest), y(plane::kHighest)),
                  stroke);
}

// Draws the whole line through `at`, not just the part ahead of it. `direction` is in device units
// with y downwards; its length does not matter, but a zero direction draws nothing.
void Painter::acrossArea(QPointF at, QPointF direction, const PicturePen &stroke)
{
    // The part of at + t·direction inside the area (Liang and Barsky's clipping).
    const QRectF area = m_style.linesInGrid ? m_grid : m_area;
    const double last = m_style.pixels ? 1 : 0;  // on pixels the last one inside
    double from = -std::numeric_limits<double>::infinity(), to = std::numeric_limits<double>::infinity();
    // Narrows the range of t by one edge. A negative p gives a lower bound, a positive p an upper
    // one; with p = 0 the line is parallel to the edge and is kept only if it lies on the inner
    // side. For at = (5, 5), direction (1, -2) and an area from 0 to 10 both ways, t ends up
    // between -2.5 and 2.5, so the line goes from (2.5, 10) to (7.5, 0).
    auto keep = [&](double p, double q) {  // p·t <= q
        if (p == 0)
            return q >= 0;
        if (p < 0)
            from = std::max(from, q / p);
        else
            to = std::min(to, q / p);
        return true;
    };
    const double left = area.left(), top = area.top();
    const double right = area.right() - last, bottom = area.bottom() - last;
    const double dx = direction.x(), dy = direction.y();
    // The line misses the area when a parallel edge rejects it or the bounds cross. Infinite
    // bounds remain when the direction is zero, and they could not be turned into coordinates.
    if (!keep(-dx, at.x() - left) || !keep(dx, right - at.x()) || !keep(-dy, at.y() - top)
        || !keep(dy, bottom - at.y()) || !(from <= to) || std::isinf(from) || std::isinf(to))
        return;
    auto end = [&](double t) {
        // t · dx can land a rounding error outside the edge it was computed from; the clamp brings
        // it back before it is rounded to a pixel.
        const double x = std::clamp(at.x() + t * dx, left, right), y = std::clamp(at.y() + t * dy, top, bottom);
        if (!m_style.pixels)
            return QPointF(x, y);
        return QPointF(static_cast<double>(std::lround(x)), static_cast<double>(std::lround(y)));
    };
    m_target.line(end(from), end(to), stroke);
}

void Painter::operator()(const Point &point)
{
    const QPointF at = m_t.at(point.at);
    const bool task = point.ink == Ink::Task;
    // The disc takes the ink's colour, while the name below is in the text colour whatever the
    // ink.
    m_target.disc(at, task ? m_style.pointRadius : m_style.hintRadius, inkColor(point.ink));
    if (!point.name.empty())
        write(at, m_style.pointName, QString::fromStdString(point.name), m_style.text, PictureText::Name);
}

void Painter::operator()(const Triangle &t)
{
    const QPointF from = m_t.at(t.from), corner = m_t.at(t.corner), to = m_t.at(t.to);
    const PicturePen stroke = pen(m_style.hint, m_style.triangleWidth);
    // Only the two legs are drawn; the third side is left to the line they belong to.
    m_target.line(from, corner, stroke);
    m_target.line(corner, to, stroke);
    // Δx under the leg when the triangle rises above it, else over it; Δy on the far side of its leg.
    const QString run = QString::fromStdString(t.run), rise = QString::fromStdString(t.rise);
    const QSizeF runSize = m_target.textSize(run, PictureText::Leg);
    const QSizeF riseSize = m_target.textSize(rise, PictureText::Leg);
    const double gap = m_style.legGap;
    // Centres the text on its leg: with ends at 100 and 149 and a text 20 wide, (249 - 20) / 2 =
    // 114.5, cut down to 114 on pixels.
    m_target.text(QPointF(half(from.x() + corner.x() - runSize.width()),
                          t.dy >= 0 ? corner.y() + gap : corner.y() - gap - runSize.height()),
                  run, m_style.hint, PictureText::Leg);
    if (!rise.isEmpty())
        m_target.text(QPointF(t.dx > 0 ? corner.x() + gap : corner.x() - gap - riseSize.width(),
                              half(corner.y() + to.y() - riseSize.height())),
                      rise, m_style.hint, PictureText::Leg);
}

void Painter::operator()(const Legend &legend)
{
    // In the strip under the grid, right-aligned, on a framed box that no line
    // crosses: a short stroke of each colour before its name.
    const PictureStyle &s = m_style;
    // The box is right-aligned, so its full width must be known before anything is drawn. This sum
    // has to match the steps of x in the loop below. With the screen style and names 40 and 60
    // wide it is 8 + 64 + 84 + 12 = 168; there the second name starts at left + 104 and ends at
    // left + 164, 4 short of the edge.
    double width = 2 * s.legendPadding, height = 0;
    for (const auto &[ink, name] : legend.entries) {
        const QSizeF size = m_target.textSize(QString::fromStdString(name), PictureText::Label);
        width += s.legendStroke + s.legendGap + size.width();
        height = std::max(height, size.height());
    }
    // The size is unsigned, so size() - 1 would wrap to a huge number for an empty legend.
    if (!legend.entries.empty())
        width += static_cast<double>(legend.entries.size() - 1) * s.legendSpacing;
    height += 2 * s.legendPadding;
    const double right = m_area.right() - s.legendRight, bottom = m_area.bottom() - s.legendBottom;
    const double left = right - width, top = bottom - height;
    // Filled with the area's colour, the box hides the lines and grid painted before it.
    m_target.rectangle(QRectF(QPointF(left, top), QPointF(right, bottom)), s.area, pen(s.frame, 0));
    double x = left + s.legendPadding;
    const double middle = top + half(height);
    const double last = s.pixels ? 1 : 0;
    for (const auto &[ink, name] : legend.entries) {
        const QString text = QString::fromStdString(name);
        // Three pixel lines, or one line as thick.
        if (s.pixels) {
            // One line above the middle, one on it and one below. The stroke ends at legendStroke
            // - 1 because its last pixel is counted in.
            for (int dy = -1; dy <= 1; ++dy)
                m_target.line(QPointF(x, middle + dy), QPointF(x + s.legendStroke - last, middle + dy),
                              pen(inkColor(ink), 0));
        } else {
            m_target.line(QPointF(x, middle), QPointF(x + s.legendStroke, middle), pen(inkColor(ink), 3 * s.lineWidth));
        }
        x += s.legendStroke + s.legendGap;
        m_target.text(QPointF(x, top + s.legendPadding), text, s.text, PictureText::Label);
        x += m_target.textSize(text, PictureText::Label).width() + s.legendSpacing;
    }
}

// Rounds to the nearest pixel, halves away from zero: 2.5 becomes 3 and -2.5 becomes -3.
int Pixel(double v) { return static_cast<int>(std::lround(v)); }
} // namespace

void PaintPicture(const Picture &picture, PictureTarget &target, const PictureStyle &style,
                  const PictureTransform &transform)
{
    Painter painter(target, style, transform);
    for (const Element &element : picture.elements)
        std::visit(painter, element);
}

// Adds a single element to a drawing that is already there; nothing is erased unless the element
// itself fills an area.
void PaintElement(const Element &element, PictureTarget &target, const PictureStyle &style,
                  const PictureTransform &transform)
{
    Painter painter(target, style, transform);
    std::visit(painter, element);
}

// The canvas keeps its pen between calls, so the old colour and style are read first and put back
// last. The pen's width is not used, and every style but a solid one is drawn dotted.
void CanvasTarget::line(QPointF from, QPointF to, const PicturePen &pen)
{
    const QColor color = m_canvas.penColor();
    const Qt::PenStyle style = m_canvas.penStyle();
    m_canvas.setPenColor(pen.color);
    m_canvas.setPenStyle(pen.style == Qt::SolidLine ? Qt::SolidLine : Qt::DotLine);
    m_canvas.moveTo(Pixel(from.x()), Pixel(from.y()));
    m_canvas.lineTo(Pixel(to.x()), Pixel(to.y()));
    m_canvas.setPenColor(color);
    m_canvas.setPenStyle(style);
}

void CanvasTarget::rectangle(const QRectF &area, const QColor &fill, const PicturePen &outline)
{
    const QColor color = m_canvas.penColor(), brush = m_canvas.brushColor();
    m_canvas.setPenColor(outline.color);
    m_canvas.setBrushColor(fill);
    m_canvas.rectangle(Pixel(area.left()), Pixel(area.top()), Pixel(area.right()), Pixel(area.bottom()));
    m_canvas.setPenColor(color);
    m_canvas.setBrushColor(brush);
}

void CanvasTarget::disc(QPointF centre, double radius, const QColor &color)
{
    const QColor pen = m_canvas.penColor();
    m_canvas.setPenColor(color);
    m_canvas.dot(Pixel(centre.x()), Pixel(centre.y()), Pixel(radius));
    m_canvas.setPenColor(pen);
}

// Only the outline, as three lines that close at the tip; PainterTarget fills its head instead.
void CanvasTarget::head(QPointF tip, QPointF left, QPointF right, const QColor &color)
{
    for (const auto &[from, to] : {std::pair{tip, left}, std::pair{left, right}, std::pair{right, tip}})
        line(from, to, {color});
}

void CanvasTarget::text(QPointF topLeft, const QString &text, const QColor &color, PictureText)
{
    const QColor pen = m_canvas.penColor();
    m_canvas.setPenColor(color);
    m_canvas.textOut(Pixel(topLeft.x()), Pixel(topLeft.y()), text);
    m_canvas.setPenColor(pen);
}

// Text is placed by these sizes but drawn by the canvas, so m_font must be the font the canvas
// writes with, or centred and right-aligned texts shift.
QSizeF CanvasTarget::textSize(const QString &text, PictureText) const
{
    const QFontMetrics metrics(m_font);
    return QSizeF(metrics.horizontalAdvance(text), metrics.height());
}

namespace {
// Flat caps end a stroke exactly at its end points. Width 0 becomes a cosmetic pen, one device
// pixel thick under any scaling of the painter; other widths scale with the drawing.
QPen PenOf(const PicturePen &pen)
{
    QPen qpen(pen.color, pen.width, pen.style, Qt::FlatCap, Qt::MiterJoin);
    qpen.setCosmetic(pen.width == 0);
    return qpen;
}
} // namespace

void PainterTarget::line(QPointF from, QPointF to, const PicturePen &pen)
{
    m_painter.save();
    m_painter.setRenderHint(QPainter::Antialiasing);
    m_painter.setPen(PenOf(pen));
    m_painter.drawLine(from, to);
    m_painter.restore();
}

void PainterTarget::rectangle(const QRectF &area, const QColor &fill, const PicturePen &outline)
{
    m_painter.save();
    // A fully transparent outline means no outline at all.
    m_painter.setPen(outline.color.alpha() == 0 ? QPen(Qt::NoPen) : PenOf(outline));
    m_painter.setBrush(fill);
    m_painter.drawRect(area);
    m_painter.restore();
}

void PainterTarget::disc(QPointF centre, double radius, const QColor &color)
{
    m_painter.save();
    m_painter.setRenderHint(QPainter::Antialiasing);
    // Without a pen the disc keeps exactly its radius; an outline would widen it by half its
    // width.
    m_painter.setPen(Qt::NoPen);
    m_painter.setBrush(color);
    m_painter.drawEllipse(centre, radius, radius);
    m_painter.restore();
}

void PainterTarget::head(QPointF tip, QPointF left, QPointF right, const QColor &color)
{
    m_painter.save();
    m_painter.setRenderHint(QPainter::Antialiasing);
    m_painter.setPen(Qt::NoPen);
    m_painter.setBrush(color);
    m_painter.drawPolygon(QPolygonF{tip, left, right});
    m_painter.restore();
}

void PainterTarget::text(QPointF topLeft, const QString &text, const QColor &color, PictureText kind)
{
    m_painter.save();
    // The kind's numeric value is the index, so the fonts must stand in the order of PictureText's
    // enumerators.
    m_painter.setFont(m_fonts[static_cast<int>(kind)]);
    m_painter.setPen(color);
    // The box has the size that callers used to align the text, so drawing and placement agree.
    m_painter.drawText(QRectF(topLeft, textSize(text, kind)), Qt::AlignLeft | Qt::AlignTop, text);
    m_painter.restore();
}

QSizeF PainterTarget::textSize(const QString &text, PictureText kind) const
{
    // Measured for the painter's device: a font sized in points covers more units on a printer
    // than on a screen, and screen metrics would misplace the text.
    const QFontMetricsF metrics(m_fonts[static_cast<int>(kind)], m_painter.device());
    return QSizeF(metrics.horizontalAdvance(text), metrics.height());
}
