#pragma once

#include "helpers/picture.h"
#include "helpers/point.h"
#include "helpers/rational.h"

#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <cstdint>

// What a drawing of the coordinate system shows, in words, for a screen
// reader: the coordinate system, the lines drawn and the marked points, read
// from the same picture that is painted. It never tells more than the picture does.
class DrawingDescription
{
public:
    // The picture from its latest coordinate system on; each line is named once.
    static QString Of(const picture::Picture &picture);

    // A pixel in units of the coordinate system: "(1 | −0,5)".
    static QString PointText(QPoint pixel);
    // A place in units: "(1 | −0,5)".
    static QString SpotText(const picture::Spot &spot);
    // Where the keyboard's crosshair stands, briefly: "x 1, y −0,5".
    static QString CrosshairText(QPoint pixel);
    // A line through two lattice points, given in units: "Gerade durch (−5 | 3) und (5 | −2)".
    static QString LineThrough(TPoint from, TPoint to);
    // The line y = slope·x + intercept by what the grid shows of it: where it
    // crosses the y-axis and the lattice point nearest to that, both inside
    // the grid. "Gerade durch (0 | −4) auf der y-Achse und (1 | −1)"; for the slope
    // 3/4 "Gerade durch (0 | 1) auf der y-Achse und (4 | 4)".
    static QString LineOnGrid(const Rational &slope, std::int32_t intercept);
    // A line through the origin with the slope m, by the lattice points
    // farthest out in the grid, as the picture shows them.
    static QString OriginLineThrough(const Rational &m);
};
