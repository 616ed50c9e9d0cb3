#include "trainers/drawingdescription.h"

#include "helpers/plane.h"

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

QString DrawingDescription::LineThrough(TPoint from, TPoint to)
{
    return QStringLiteral("Gerade durch ") + Pair(std::int64_t{from.X} * 100, std::int64_t{from.Y} * 100)
           + QStringLiteral(" und ") + Pair(std::int64_t{to.X} * 100, std::int64_t{to.Y} * 100);
}
