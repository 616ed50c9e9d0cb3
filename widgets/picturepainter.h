#pragma once

// Paints a picture of the coordinate system (helpers/picture.h) on a window's
// canvas or on paper: one routine, a style for the look and a transform from
// units to device units.

#include "helpers/picture.h"

#include <QColor>
#include <QFont>
#include <QMarginsF>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>


class Canvas;
class QPainter;

// Units to device units: x to the right, y upwards in units, downwards on the device.
struct PictureTransform {
    QPointF origin;      // where (0 | 0) lands
    double scale = 1;    // device units per unit

    double x(double units) const { return origin.x() + scale * units; }
    double y(double units) const { return origin.y() - scale * units; }
    // Exact where the result is whole, as a clicked pixel's place is.
    QPointF at(const picture::Spot &spot) const;
    QPointF at(TPoint lattice) const { return {x(lattice.X), y(lattice.Y)}; }
};

// The window's transform: the origin at pixel (300, 270), 50 pixels per unit.
PictureTransform ScreenTransform();

struct PicturePen {
    QColor color;
    double width = 0;  // 0: one device pixel
    Qt::PenStyle style = Qt::SolidLine;
};

// Which font a text of the picture is written in: the axes' names and the
// legend, the axes' numbers, the points' names, the slope triangle's legs.
enum class PictureText { Label, Number, Name, Leg };

// Where a text stands: the point of its box that `align` names lies `offset`
// away from an anchor the painter knows (an axis's end, a tick, a point).
struct TextPlace {
    QPointF offset;
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop;
};

// The look of a picture, lengths in device units.
struct PictureStyle {
    // Device units are whole pixels: a line ends on the last pixel inside the
    // area, halves are cut down, and a pixel line has no width.
    bool pixels = false;
    QColor area, frame, grid, axis, text;
    QColor task, pupil, solution, hint;
    double gridWidth = 0, halfGridWidth = 0, axisWidth = 0, tickWidth = 0, lineWidth = 0, solutionWidth = 0,
           triangleWidth = 0;
    // Qt::NoPen: no half-unit grid.
    Qt::PenStyle halfGrid = Qt::DotLine, solutionStroke = Qt::SolidLine;
    // A task line on an axis or on the grid's border, which it would hide: in
    // this colour and width; an invalid colour: as any task line.
    QColor edge;
    double edgeWidth = 0;
    // The axes' numbers with a real minus "−".
    bool realMinus = false;
    // The drawing area around the grid, and whether lines stop at the grid's edge instead.
    QMarginsF margins;
    bool linesInGrid = false;
    // The axes reach this far before the grid's low end and after its high end.
    double axisBefore = 0, axisAfterX = 0, axisAfterY = 0;
    double tick = 0;  // from the axis to a tick's end
    // Arrows as the glyphs ">" and "^" at the axes' ends, or filled heads this long.
    bool glyphArrows = false;
    TextPlace xArrow, yArrow;
    double head = 0;
    TextPlace xName, yName;         // from the axes' ends
    TextPlace xNumber, yNumber;     // from their ticks
    QPointF negativeYNumber;        // a negative number's further shift beside the y axis
    TextPlace pointName, mark;      // from the point, the click
    double pointRadius = 0, hintRadius = 0;
    double joinLift = 0;            // the joining line stands this far above the clicks
    double legGap = 0;              // a slope triangle's sizes from its legs
    // The legend in the area's lower right corner: the room inside its frame,
    // a colour's stroke, the gaps from a stroke to its name and from a name to
    // the next stroke, and how far it stands off the area's right and bottom edges.
    double legendPadding = 0, legendStroke = 0, legendGap = 0, legendSpacing = 0;
    double legendRight = 0, legendBottom = 0;
};

// The window's look: white area, red grid, black axes and task line, the
// pupil's line orange, the solution green, what a hint marks blue.
const PictureStyle &ScreenStyle();

// Where a picture lands.
class PictureTarget
{
public:
    virtual ~PictureTarget() = default;
    virtual void line(QPointF from, QPointF to, const PicturePen &pen) = 0;
    // The right and bottom edges of `area` are its first outside.
    virtual void rectangle(const QRectF &area, const QColor &fill, const PicturePen &outline) = 0;
    virtual void disc(QPointF centre, double radius, const QColor &color) = 0;
    virtual void head(QPointF tip, QPointF left, QPointF right, const QColor &color) = 0;
    virtual void text(QPointF topLeft, const QString &text, const QColor &color, PictureText kind) = 0;
    virtual QSizeF textSize(const QString &text, PictureText kind) const = 0;
};

// A window's canvas, in client pixels, written in the window's font; the
// canvas's pen and brush stay as they were.
class CanvasTarget final : public PictureTarget
{
public:
    CanvasTarget(Canvas &canvas, const QFont &font) : m_canvas(canvas), m_font(font) {}
    void line(QPointF from, QPointF to, const PicturePen &pen) override;
    void rectangle(const QRectF &area, const QColor &fill, const PicturePen &outline) override;
    void disc(QPointF centre, double radius, const QColor &color) override;
    void head(QPointF tip, QPointF left, QPointF right, const QColor &color) override;
    void text(QPointF topLeft, const QString &text, const QColor &color, PictureText kind) override;
    QSizeF textSize(const QString &text, PictureText kind) const override;

private:
    Canvas &m_canvas;
    QFont m_font;
};

// Any QPainter in its own device units, antialiased, each kind of text in its font.
class PainterTarget final : public PictureTarget
{
public:
    PainterTarget(QPainter &painter, const QFont &label, const QFont &number, const QFont &name, const QFont &leg)
        : m_painter(painter), m_fonts{label, number, name, leg}
    {
    }
    void line(QPointF from, QPointF to, const PicturePen &pen) override;
    void rectangle(const QRectF &area, const QColor &fill, const PicturePen &outline) override;
    void disc(QPointF centre, double radius, const QColor &color) override;
    void head(QPointF tip, QPointF left, QPointF right, const QColor &color) override;
    void text(QPointF topLeft, const QString &text, const QColor &color, PictureText kind) override;
    QSizeF textSize(const QString &text, PictureText kind) const override;

private:
    QPainter &m_painter;
    QFont m_fonts[4];
};

// Paints the picture's elements in their order.
void PaintPicture(const picture::Picture &picture, PictureTarget &target, const PictureStyle &style,
                  const PictureTransform &transform);
// Paints one element on top of what the target shows.
void PaintElement(const picture::Element &element, PictureTarget &target, const PictureStyle &style,
                  const PictureTransform &transform);
