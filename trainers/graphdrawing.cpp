// The drawing that the modes of the function-graph window share: the
// coordinate system, lines across the drawing area, click marks.
#include "trainers/unit4.h"

#include "helpers/exactnumber.h"
#include "helpers/plane.h"
#include "helpers/rounding.h"
#include "rules/hints.h"
#include "rules/notation.h"
#include "trainers/captions.h"

#include <QFontMetrics>
#include <QPalette>

#include <algorithm>
#include <cmath>
#include <limits>

using namespace unit4;

namespace {
using plane::kHighest;
using plane::kLowest;
using plane::kScale;
// koordinatensystem places the lowest x value and the highest y value here.
constexpr std::int32_t kMarginLeft = 50, kMarginTop = 20;
// A marked point's disc, and how far the sizes of a slope triangle stand off its legs.
constexpr int kHintDotRadius = 4, kLegGap = 4;
// The legend: room inside its frame, the length of a colour's stroke, the gap
// from a stroke to its name and from a name to the next stroke.
constexpr int kLegendPadding = 4, kLegendStroke = 20, kLegendGap = 4, kLegendSpacing = 12;

QString UnitPointText(TPoint units)
{
    const TPoint pixel = plane::Pixel(units);
    return DrawingDescription::PointText(QPoint(pixel.X, pixel.Y));
}
} // namespace

QColor TForm4::buttonFace() const { return palette().color(QPalette::Button); }

void TForm4::koordinatensystem(std::int32_t UGX, std::int32_t OGX, std::int32_t UGY, std::int32_t OGY,
                               std::int32_t AB)
{
    Canvas &c = canvas();
    const std::int32_t NX = kMarginLeft - AB * UGX;
    const std::int32_t NY = kMarginTop + AB * OGY;
    const std::int32_t left = NX + AB * UGX, right = NX + AB * OGX;
    const std::int32_t bottom = NY - AB * UGY, top = NY - AB * OGY;

    auto Raster = [&] {
        c.setPenColor(kRed);
        c.setPenStyle(Qt::SolidLine);
        for (std::int32_t j = UGY; j <= OGY; ++j) {
            if (j == 0)
                continue;
            c.moveTo(left, NY - AB * j);
            c.lineTo(right, NY - AB * j);
        }
        for (std::int32_t i = UGX; i <= OGX; ++i) {
            if (i == 0)
                continue;
            c.moveTo(NX + AB * i, bottom);
            c.lineTo(NX + AB * i, top);
        }
    };

    auto HRaster = [&] {
        c.setPenColor(kRed);
        c.setPenStyle(Qt::DotLine);
        for (std::int32_t j = UGY; j <= OGY - 1; ++j) {
            const auto y = static_cast<std::int32_t>(RoundHalfEven(NY - (j + 0.5L) * AB));
            c.moveTo(left, y);
            c.lineTo(right, y);
        }
        for (std::int32_t i = UGX; i <= OGX - 1; ++i) {
            const auto x = static_cast<std::int32_t>(RoundHalfEven(NX + (i + 0.5L) * AB));
            c.moveTo(x, bottom);
            c.lineTo(x, top);
        }
        c.setPenStyle(Qt::SolidLine);
    };

    Raster();
    HRaster();
    m_description.coordinateSystem();
    c.setPenColor(kBlack);

    c.textOut(NX - 3, 2, QStringLiteral("^"));
    c.moveTo(NX, 4);
    c.lineTo(NX, bottom + 10);
    c.textOut(NX + 5, 0, QStringLiteral("y"));

    c.textOut(right + 8, NY - 7, QStringLiteral(">"));
    c.moveTo(left - 10, NY);
    c.lineTo(right + 15, NY);
    c.textOut(right + 14, NY + 5, QStringLiteral("x"));

    for (std::int32_t j = UGY; j <= OGY; ++j) {
        if (j == 0)
            continue;
        c.moveTo(NX - 5, NY - AB * j);
        c.lineTo(NX + 5, NY - AB * j);
        c.textOut(j > 0 ? NX - 18 : NX - 20, NY - AB * j - 8, IntegerCaption(j));
    }
    for (std::int32_t i = UGX; i <= OGX; ++i) {
        if (i == 0)
            continue;
        c.moveTo(NX + AB * i, NY - 5);
        c.lineTo(NX + AB * i, NY + 5);
        c.textOut(i == 10 ? NX + AB * i - 7 : NX + AB * i - 3, NY + 5, IntegerCaption(i));
    }
}

void TForm4::clearArea()
{
    Canvas &c = canvas();
    c.setBrushColor(kWhite);
    c.rectangle(0, 0, kAreaRight, kAreaBottom);
    m_pupilLine = m_solutionLine = false;
    koordinatensystem(kLowest, kHighest, kLowest, kHighest, kScale);
}

void TForm4::drawArea()
{
    Canvas &c = canvas();
    c.setPenColor(kBlack);
    clearArea();
    c.setBrushColor(buttonFace());
    c.setPenColor(kBlack);
}

void TForm4::drawLine(const Linear &line, const QColor &color)
{
    // Pixel by pixel to the right the line climbs by a pixels; in the origin's column it is at b.
    const double a = static_cast<double>(line.a.Num()) / static_cast<double>(line.a.Den());
    const double b = static_cast<double>(line.b.Num()) / static_cast<double>(line.b.Den());
    drawLineThrough(QPointF(plane::kOriginX, plane::kOriginY - plane::kScale * b), QPointF(1, -a), color);
}

void TForm4::drawLineThrough(QPointF at, QPointF direction, const QColor &color)
{
    // The part of at + t·direction inside the area (Liang and Barsky's clipping).
    double from = -std::numeric_limits<double>::infinity(), to = std::numeric_limits<double>::infinity();
    auto keep = [&](double p, double q) {  // p·t <= q
        if (p == 0)
            return q >= 0;
        if (p < 0)
            from = std::max(from, q / p);
        else
            to = std::min(to, q / p);
        return true;
    };
    const double right = kAreaRight - 1, bottom = kAreaBottom - 1;
    const double dx = direction.x(), dy = direction.y();
    if (!keep(-dx, at.x()) || !keep(dx, right - at.x()) || !keep(-dy, at.y()) || !keep(dy, bottom - at.y())
        || !(from <= to) || std::isinf(from) || std::isinf(to))
        return;
    auto pixel = [&](double t) {
        return QPoint(static_cast<int>(std::lround(std::clamp(at.x() + t * dx, 0.0, right))),
                      static_cast<int>(std::lround(std::clamp(at.y() + t * dy, 0.0, bottom))));
    };
    const QPoint start = pixel(from), end = pixel(to);
    Canvas &c = canvas();
    c.setPenColor(color);
    c.moveTo(start.x(), start.y());
    c.lineTo(end.x(), end.y());
    c.setPenColor(kBlack);
    m_pupilLine = m_pupilLine || color == kPupil;
    m_solutionLine = m_solutionLine || color == kGreen;
}

void TForm4::drawLegend()
{
    if (!m_pupilLine || !m_solutionLine)
        return;
    // In the strip under the grid, right-aligned, on a framed white box that
    // no line crosses: a short stroke of each colour before its name.
    const QFontMetrics metrics(font());
    const QString solution = QStringLiteral("Lösung"), pupil = QStringLiteral("deine Gerade");
    const int textWidth = metrics.horizontalAdvance(solution) + metrics.horizontalAdvance(pupil);
    const int width = 2 * (kLegendPadding + kLegendStroke + kLegendGap) + textWidth + kLegendSpacing;
    const int height = metrics.height() + 2 * kLegendPadding;
    const int right = kAreaRight - kLegendPadding, bottom = kAreaBottom - 2;
    const int left = right - width, top = bottom - height;
    Canvas &c = canvas();
    c.setPenColor(kBlack);
    c.setBrushColor(kWhite);
    c.rectangle(left, top, right, bottom);
    int x = left + kLegendPadding;
    const int middle = top + height / 2;
    for (const auto &[color, name] : {std::pair{kGreen, solution}, std::pair{kPupil, pupil}}) {
        c.setPenColor(color);
        for (int dy = -1; dy <= 1; ++dy) {
            c.moveTo(x, middle + dy);
            c.lineTo(x + kLegendStroke - 1, middle + dy);
        }
        x += kLegendStroke + kLegendGap;
        c.setPenColor(kBlack);
        c.textOut(x, top + kLegendPadding, name);
        x += metrics.horizontalAdvance(name) + kLegendSpacing;
    }
    c.setBrushColor(buttonFace());
}

void TForm4::drawAnswers(const Linear &line, bool solution, const std::optional<Linear> &pupil)
{
    if (pupil) {
        drawLine(*pupil, kPupil);
        m_description.addLine(QStringLiteral("orange Gerade deiner Eingabe ") + LineText(*pupil));
    }
    if (solution) {
        drawLine(line, kGreen);
        m_description.addLine(QStringLiteral("grüne Lösungsgerade ") + LineText(line));
    }
    drawLegend();
}

void TForm4::markClick(int X, int Y)
{
    canvas().textOut(X - 2, Y - 7, QStringLiteral("x"));
    m_description.addMark(QPoint(X, Y));
}

void TForm4::drawSketch(const Sketch &sketch)
{
    if (sketch.line) {
        drawLine(*sketch.line, kGreen);
        m_description.addLine(QStringLiteral("grüne Lösungsgerade ") + LineText(*sketch.line));
    }
    Canvas &c = canvas();
    c.setPenColor(kHint);
    if (const auto &t = sketch.triangle) {
        const TPoint from = plane::Pixel(t->from), corner = plane::Pixel(t->corner), to = plane::Pixel(t->to);
        c.moveTo(from.X, from.Y);
        c.lineTo(corner.X, corner.Y);
        c.lineTo(to.X, to.Y);
        // Δx under the leg when the triangle rises above it, else over it; Δy on the far side of its leg.
        const QFontMetrics metrics(font());
        const QString run = QStringLiteral("Δx = ") + Caption(NumberText(std::int64_t{t->dx}));
        const QString rise = QStringLiteral("Δy = ") + Caption(NumberText(std::int64_t{t->dy}));
        const int runLeft = (from.X + corner.X - metrics.horizontalAdvance(run)) / 2;
        c.textOut(runLeft, t->dy >= 0 ? corner.Y + kLegGap : corner.Y - kLegGap - metrics.height(), run);
        // A Δy left to count is neither written nor spoken.
        if (!sketch.riseToCount) {
            const int riseLeft = t->dx > 0 ? corner.X + kLegGap : corner.X - kLegGap - metrics.horizontalAdvance(rise);
            c.textOut(riseLeft, (corner.Y + to.Y - metrics.height()) / 2, rise);
        }
        m_description.addLine(QStringLiteral("blaues Steigungsdreieck von ") + UnitPointText(t->from)
                              + QStringLiteral(" über ") + UnitPointText(t->corner) + QStringLiteral(" nach ")
                              + UnitPointText(t->to) + QStringLiteral(", ") + run
                              + (sketch.riseToCount ? QString() : QStringLiteral(", ") + rise));
    }
    for (const TPoint at : sketch.points) {
        const TPoint pixel = plane::Pixel(at);
        c.dot(pixel.X, pixel.Y, kHintDotRadius);
        m_description.addLine(QStringLiteral("blau markierter Punkt ") + UnitPointText(at));
    }
    c.setPenColor(kBlack);
    drawLegend();
    describe();
}
