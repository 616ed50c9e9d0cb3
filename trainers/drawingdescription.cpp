/*
 * Puts a drawing, or single places and lines of it, into German words. Of() walks the picture's
 * elements, gathers line sentences and click marks separately, and joins them into one text at the
 * end. Coordinates reach Pair and Hundredths as whole numbers of hundredths, which keeps the
 * output free of floating-point rounding. LineOnGrid and OriginLineThrough choose which points
 * stand for a line; the task briefings call them too, so a task and its picture use the same
 * words.
 */
#include "trainers/drawingdescription.h"

#include "helpers/plane.h"
#include "trainers/unit4.h"

#include <algorithm>

namespace {
// The description names at most this many of the latest click marks.
constexpr int kListedMarks = 20;

// A number of hundredths as German decimal text with a real minus sign: "−1,5", "0,02", "3".
QString Hundredths(std::int64_t h)
{
    // The sign is written first and the rest works on the absolute value. That way -5 becomes
    // "−0,05", although its whole part is 0 and carries no sign.
    QString text = h < 0 ? QStringLiteral("\u2212") : QString();
    const std::int64_t a = h < 0 ? -h : h;
    text += QString::number(a / 100);
    const std::int64_t rest = a % 100;
    // A remainder that ends in zero loses that digit, so 150 gives "1,5". Other remainders are
    // padded to two digits, so 2 gives "0,02" and not "0,2".
    if (rest % 10 == 0 && rest != 0)
        text += QLatin1Char(',') + QString::number(rest / 10);
    else if (rest != 0)
        text += QStringLiteral(",%1").arg(rest, 2, 10, QLatin1Char('0'));
    return text;
}

// A bar separates the coordinates because the comma is already the decimal sign, as in "(2 |
// −1,5)".
QString Pair(std::int64_t xHundredths, std::int64_t yHundredths)
{
    return QStringLiteral("(") + Hundredths(xHundredths) + QStringLiteral(" | ") + Hundredths(yHundredths)
           + QStringLiteral(")");
}

// A line as its sentence names it, without the full stop.
QString LineName(const picture::Line &line)
{
    using picture::Ink;
    using picture::Named;
    // Lines named by points return here, so their equation does not appear in the description. For
    // GridPoints the numerator alone is passed as the intercept, which is right only while the
    // intercept is whole.
    switch (line.named) {
    case Named::GridPoints:
        // Lines to read off cross the y-axis at a lattice point.
        return DrawingDescription::LineOnGrid(line.line.a, static_cast<std::int32_t>(line.line.b.Num()));
    case Named::FarPoints:
        return DrawingDescription::OriginLineThrough(line.line.a);
    case Named::Equation:
        break;
    }
    const QString equation = unit4::LineText(line.line);
    switch (line.ink) {
    case Ink::Solution:
        return QStringLiteral("grüne Lösungsgerade ") + equation;
    case Ink::Pupil:
        return QStringLiteral("orange Gerade deiner Eingabe ") + equation;
    case Ink::Task:
    case Ink::Hint:
        break;
    }
    return QStringLiteral("Gerade ") + equation;
}
} // namespace

QString DrawingDescription::Of(const picture::Picture &picture)
{
    using namespace picture;
    // What the latest coordinate system covered is gone.
    auto from = picture.elements.begin();
    // The loop runs to the end without a break so that the last coordinate system wins. If there
    // is none, the description starts at the first element.
    for (auto it = picture.elements.begin(); it != picture.elements.end(); ++it)
        if (std::holds_alternative<System>(*it))
            from = it;
    bool coordinateSystem = false;
    QStringList lines;
    QList<Spot> marks;
    int earlierMarks = 0;
    // Compares finished sentences, so a line drawn twice in the same way is told once, while the
    // same equation in another ink can still get its own sentence.
    const auto addLine = [&](const QString &line) {
        if (!lines.contains(line))
            lines << line;
    };
    for (auto it = from; it != picture.elements.end(); ++it) {
        const Element &element = *it;
        if (std::holds_alternative<System>(element)) {
            coordinateSystem = true;
        } else if (const auto *line = std::get_if<Line>(&element)) {
            addLine(LineName(*line));
        } else if (const auto *ray = std::get_if<OriginRay>(&element)) {
            addLine(QStringLiteral("orange Gerade durch den Ursprung und ") + SpotText(ray->through));
        } else if (const auto *mark = std::get_if<Mark>(&element)) {
            marks.append(mark->at);
            // Keeps a sliding window of the latest marks. After 23 marks the list holds the last
            // 20 and earlierMarks is 3. Repeated marks on one spot are counted again.
            if (marks.size() > kListedMarks) {
                marks.removeFirst();
                ++earlierMarks;
            }
        } else if (const auto *point = std::get_if<Point>(&element)) {
            const QString at = SpotText(Spot::Of(point->at));
            // The name is spoken for points in task ink only; a point in another ink is told by
            // its place.
            addLine(point->ink == Ink::Task ? QStringLiteral("Punkt ") + QString::fromStdString(point->name)
                                                  + QLatin1Char(' ') + at
                                            : QStringLiteral("blau markierter Punkt ") + at);
        } else if (const auto *t = std::get_if<Triangle>(&element)) {
            addLine(QStringLiteral("blaues Steigungsdreieck von ") + SpotText(Spot::Of(t->from))
                    + QStringLiteral(" über ") + SpotText(Spot::Of(t->corner)) + QStringLiteral(" nach ")
                    + SpotText(Spot::Of(t->to)) + QStringLiteral(", ") + QString::fromStdString(t->run)
                    + (t->rise.empty() ? QString() : QStringLiteral(", ") + QString::fromStdString(t->rise)));
        }
    }

    QStringList sentences;
    if (coordinateSystem)
        sentences << QStringLiteral("Koordinatensystem, x und y von ") + Hundredths(plane::kLowest * 100)
                         + QStringLiteral(" bis ") + Hundredths(plane::kHighest * 100)
                         + QStringLiteral(", Gitterlinien bei jeder ganzen Einheit, gepunktet bei jeder halben.");
    for (const QString &line : lines)
        sentences << line + QLatin1Char('.');
    if (sentences.isEmpty())
        sentences << QStringLiteral("Leere Zeichenfläche.");
    if (!marks.isEmpty()) {
        QStringList points;
        for (const Spot &mark : marks)
            points << SpotText(mark);
        QString sentence = QStringLiteral("Markierte Punkte: ") + points.join(QStringLiteral(", ")) + QLatin1Char('.');
        if (earlierMarks > 0)
            sentence += QStringLiteral(" Dazu %1 frühere.").arg(earlierMarks);
        sentences << sentence;
    }
    return sentences.join(QLatin1Char(' '));
}

// Multiplies before dividing, because integer division first would drop the fraction: 3/2 becomes
// 300 / 2 = 150, spoken as "1,5", where 3 / 2 * 100 would give 100.
QString DrawingDescription::SpotText(const picture::Spot &spot)
{
    // Every place the picture names lies on a hundredth of a unit.
    const auto hundredths = [](const Rational &r) { return r.Num() * 100 / r.Den(); };
    return Pair(hundredths(spot.x), hundredths(spot.y));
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

QString DrawingDescription::LineOnGrid(const Rational &slope, std::int32_t intercept)
{
    const auto inGrid = [](std::int64_t v) { return v >= plane::kLowest && v <= plane::kHighest; };
    // Where slope·x is whole, the line passes a lattice point.
    const auto onLattice = [&](std::int32_t x) { return (slope.Num() * x) % slope.Den() == 0; };
    // The result is exact only where onLattice(x) holds, since the division truncates. The
    // condition in the loop below therefore tests onLattice before it asks for y.
    const auto y = [&](std::int32_t x) { return slope.Num() * x / slope.Den() + intercept; };
    // Lattice points of the line in the grid, nearest to the y-axis first, right before left.
    QList<TPoint> points;
    // Searches outwards from the y-axis until two points are found or the width of the grid is
    // used up. With slope 1/2 and intercept 1, x = 0 gives (0 | 1), x = 1 and -1 fail the lattice
    // test, and x = 2 gives (2 | 2) if the grid reaches that far.
    for (std::int32_t distance = 0; points.size() < 2 && distance <= plane::kHighest - plane::kLowest; ++distance)
        for (const std::int32_t x : {distance, -distance}) {
            // At distance 0 both values of x are 0, so the second is skipped once the first has
            // been taken. The size is tested again because the right-hand point may already have
            // completed the pair.
            if (points.size() < 2 && !(x == 0 && !points.isEmpty()) && inGrid(x) && onLattice(x) && inGrid(y(x)))
                points.append({x, static_cast<std::int32_t>(y(x))});
        }
    const auto pair = [](TPoint p) { return Pair(std::int64_t{p.X} * 100, std::int64_t{p.Y} * 100); };
    const QString onAxis = QStringLiteral(" auf der y-Achse");
    if (points.isEmpty())
        return QStringLiteral("Gerade ohne Gitterpunkt im Koordinatensystem");
    // As x = 0 is tried first, a point on the y-axis can only be points[0], and the second point
    // needs no such test. A line with one lattice point in the grid is named by that point alone.
    QString text = QStringLiteral("Gerade durch ") + pair(points[0]) + (points[0].X == 0 ? onAxis : QString());
    if (points.size() == 2)
        text += QStringLiteral(" und ") + pair(points[1]);
    return text;
}

QString DrawingDescription::OriginLineThrough(const Rational &m)
{
    const std::int32_t run = static_cast<std::int32_t>(m.Den());
    const std::int32_t rise = static_cast<std::int32_t>(m.Num());
    // k is the largest whole factor that keeps both coordinates within kHighest, which puts the
    // points far apart. If kHighest were 6, a slope of -2/3 would give k = 6 / 3 = 2 and the
    // points (−6 | 4) and (6 | −4). Numerator and denominator must not exceed kHighest in size, or
    // k is 0 and both points are the origin.
    const std::int32_t k = plane::kHighest / std::max(run, rise < 0 ? -rise : rise);
    return LineThrough({-k * run, -k * rise}, {k * run, k * rise});
}

// Takes whole units, not hundredths, and names the points in the order given. The values are
// widened to 64 bits before the multiplication by 100.
QString DrawingDescription::LineThrough(TPoint from, TPoint to)
{
    return QStringLiteral("Gerade durch ") + Pair(std::int64_t{from.X} * 100, std::int64_t{from.Y} * 100)
           + QStringLiteral(" und ") + Pair(std::int64_t{to.X} * 100, std::int64_t{to.Y} * 100);
}
