#include "trainers/drawingdescription.h"

#include "helpers/plane.h"

#include <algorithm>

namespace {
// The description names at most this many of the latest click marks.
constexpr int kListedMarks = 20;

// A number of hundredths as German decimal text with a real minus sign: "−1,5", "0,02", "3".
QString Hundredths(std::int64_t h)
{
    QString text = h < 0 ? QStringLiteral("\u2212") : QString();
    const std::int64_t a = h < 0 ? -h : h;
    text += QString::number(a / 100);
    const std::int64_t rest = a % 100;
    if (rest % 10 == 0 && rest != 0)
        text += QLatin1Char(',') + QString::number(rest / 10);
    else if (rest != 0)
        text += QStringLiteral(",%1").arg(rest, 2, 10, QLatin1Char('0'));
    return text;
}

QString Pair(std::int64_t xHundredths, std::int64_t yHundredths)
{
    return QStringLiteral("(") + Hundredths(xHundredths) + QStringLiteral(" | ") + Hundredths(yHundredths)
           + QStringLiteral(")");
}
} // namespace

void DrawingDescription::clear()
{
    m_coordinateSystem = false;
    m_lines.clear();
    m_marks.clear();
    m_earlierMarks = 0;
}

void DrawingDescription::addLine(const QString &line)
{
    if (!m_lines.contains(line))
        m_lines << line;
}

void DrawingDescription::addMark(QPoint pixel)
{
    m_marks.append(pixel);
    if (m_marks.size() > kListedMarks) {
        m_marks.removeFirst();
        ++m_earlierMarks;
    }
}

QString DrawingDescription::text() const
{
    QStringList sentences;
    if (m_coordinateSystem)
        sentences << QStringLiteral("Koordinatensystem, x und y von ") + Hundredths(plane::kLowest * 100)
                         + QStringLiteral(" bis ") + Hundredths(plane::kHighest * 100)
                         + QStringLiteral(", Gitterlinien bei jeder ganzen Einheit, gepunktet bei jeder halben.");
    for (const QString &line : m_lines)
        sentences << line + QLatin1Char('.');
    if (sentences.isEmpty())
        sentences << QStringLiteral("Leere Zeichenfläche.");
    if (!m_marks.isEmpty()) {
        QStringList points;
        for (const QPoint &mark : m_marks)
            points << PointText(mark);
        QString sentence = QStringLiteral("Markierte Punkte: ") + points.join(QStringLiteral(", ")) + QLatin1Char('.');
        if (m_earlierMarks > 0)
            sentence += QStringLiteral(" Dazu %1 frühere.").arg(m_earlierMarks);
        sentences << sentence;
    }
    return sentences.join(QLatin1Char(' '));
}

QString DrawingDescription::PointText(QPoint pixel)
{
    return Pair(plane::HundredthsX(pixel.x()), plane::HundredthsY(pixel.y()));
}

QString DrawingDescription::CrosshairText(QPoint pixel)
{
    return QStringLiteral("x ") + Hundredths(plane::HundredthsX(pixel.x())) + QStringLiteral(", y ")
           + Hundredths(plane::HundredthsY(pixel.y()));
}

QString DrawingDescription::LineOnGrid(std::int32_t slope, std::int32_t intercept)
{
    const auto inGrid = [](std::int64_t v) { return v >= plane::kLowest && v <= plane::kHighest; };
    const auto y = [&](std::int32_t x) { return std::int64_t{slope} * x + intercept; };
    // Lattice points of the line in the grid, nearest to the y-axis first, right before left.
    QList<TPoint> points;
    for (std::int32_t distance = 0; points.size() < 2 && distance <= plane::kHighest - plane::kLowest; ++distance)
        for (const std::int32_t x : {distance, -distance}) {
            if (points.size() < 2 && !(x == 0 && !points.isEmpty()) && inGrid(x) && inGrid(y(x)))
                points.append({x, static_cast<std::int32_t>(y(x))});
        }
    const auto pair = [](TPoint p) { return Pair(std::int64_t{p.X} * 100, std::int64_t{p.Y} * 100); };
    const QString onAxis = QStringLiteral(" auf der y-Achse");
    if (points.isEmpty())
        return QStringLiteral("Gerade ohne Gitterpunkt im Koordinatensystem");
    QString text = QStringLiteral("Gerade durch ") + pair(points[0]) + (points[0].X == 0 ? onAxis : QString());
    if (points.size() == 2)
        text += QStringLiteral(" und ") + pair(points[1]);
    return text;
}

QString DrawingDescription::OriginLineThrough(const Rational &m)
{
    const std::int32_t run = static_cast<std::int32_t>(m.Den());
    const std::int32_t rise = static_cast<std::int32_t>(m.Num());
    const std::int32_t k = plane::kHighest / std::max(run, rise < 0 ? -rise : rise);
    return LineThrough({-k * run, -k * rise}, {k * run, k * rise});
}

QString DrawingDescription::LineThrough(TPoint from, TPoint to)
{
    return QStringLiteral("Gerade durch ") + Pair(std::int64_t{from.X} * 100, std::int64_t{from.Y} * 100)
           + QStringLiteral(" und ") + Pair(std::int64_t{to.X} * 100, std::int64_t{to.Y} * 100);
}
