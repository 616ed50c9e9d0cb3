#pragma once

#include "helpers/point.h"
#include "helpers/rational.h"

#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <cstdint>

// What the graph trainer's drawing shows, in words, for a screen reader: the
// coordinate system, the lines drawn and the marked points. It never tells
// more than the picture does.
class DrawingDescription
{
public:
    // The drawing was erased.
    void clear();
    void coordinateSystem() { m_coordinateSystem = true; }
    // A line as a sentence without its full stop; the same line is named once.
    void addLine(const QString &line);
    // A clicked pixel.
    void addMark(QPoint pixel);

    QString text() const;

    // A pixel in units of the coordinate system: "(1 | −0,5)".
    static QString PointText(QPoint pixel);
    // Where the keyboard's crosshair stands, briefly: "x 1, y −0,5".
    static QString CrosshairText(QPoint pixel);
    // A line through two lattice points, given in units: "Gerade durch (−5 | 3) und (5 | −2)".
    static QString LineThrough(TPoint from, TPoint to);
    // The line y = slope·x + intercept by what the grid shows of it: where it
    // crosses the y-axis and the lattice point nearest to that, both inside
    // the grid. "Gerade durch (0 | −4) auf der y-Achse und (1 | −1)".
    static QString LineOnGrid(std::int32_t slope, std::int32_t intercept);
    // A line through the origin with the slope m, by the lattice points
    // farthest out in the grid, as the picture shows them.
    static QString OriginLineThrough(const Rational &m);

private:
    bool m_coordinateSystem = false;
    QStringList m_lines;
    QList<QPoint> m_marks;
    int m_earlierMarks = 0;
};
