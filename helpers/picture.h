#pragma once

// What a drawing of the coordinate system holds, in units of the grid and in
// the order it is drawn: the graph window paints it in pixels, a worksheet in
// millimetres, and the drawing's spoken description reads it. What each thing
// looks like (colours, strokes, where a text stands) is the painter's style;
// the picture says only what it is.

#include "helpers/linear.h"
#include "helpers/point.h"
#include "helpers/rational.h"

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace picture {

// A place in units, exact: a lattice point or where a click hit.
struct Spot {
    Rational x, y;

    static Spot Of(TPoint lattice) { return {Rational(lattice.X), Rational(lattice.Y)}; }
    // Where a click at a pixel of the graph window lies.
    static Spot OfPixel(TPoint pixel);
    friend bool operator==(const Spot &l, const Spot &r) { return l.x == r.x && l.y == r.y; }
};

// What a drawn thing is; the style gives each its colour.
enum class Ink { Task, Pupil, Solution, Hint };

// The drawing area with the grid, the axes and their numbers from plane::kLowest
// to plane::kHighest. It covers everything drawn before it.
struct System {
    friend bool operator==(const System &, const System &) { return true; }
};

// How the spoken description names a line.
enum class Named {
    Equation,    // by its equation: "y(x) = 2x + 1"
    GridPoints,  // a line to read off, by where it crosses the y-axis and the lattice point nearest to that
    FarPoints,   // a line through the origin to read off, by its lattice points farthest out
};

// The line y = a·x + b, from the grid's left edge to its right edge, or across
// the whole drawing area.
struct Line {
    Ink ink = Ink::Task;
    Linear line;
    bool wholeArea = false;
    Named named = Named::Equation;

    friend bool operator==(const Line &l, const Line &r)
    {
        return l.ink == r.ink && l.line == r.line && l.wholeArea == r.wholeArea && l.named == r.named;
    }
};

// The pupil's line through the origin and a clicked place, across the whole area.
struct OriginRay {
    Spot through;

    friend bool operator==(const OriginRay &l, const OriginRay &r) { return l.through == r.through; }
};

// The two clicks of a pair, joined.
struct Join {
    Spot from, to;

    friend bool operator==(const Join &l, const Join &r) { return l.from == r.from && l.to == r.to; }
};

// The mark of a click.
struct Mark {
    Spot at;

    friend bool operator==(const Mark &l, const Mark &r) { return l.at == r.at; }
};

// A point of the task (named "P", "Q") or one that a hint or a solution marks
// (ink Hint or Solution, no name).
struct Point {
    Ink ink = Ink::Task;
    TPoint at;
    std::string name;

    friend bool operator==(const Point &l, const Point &r) { return l.ink == r.ink && l.at == r.at && l.name == r.name; }
};

// A slope triangle under a line: from `from` along x to the corner, then along
// y to `to`, with its legs' sizes ("Δx = 1", "Δy = −3"); an empty size is not written.
struct Triangle {
    TPoint from, corner, to;
    std::int32_t dx = 0, dy = 0;
    std::string run, rise;

    friend bool operator==(const Triangle &l, const Triangle &r)
    {
        return l.from == r.from && l.corner == r.corner && l.to == r.to && l.run == r.run && l.rise == r.rise;
    }
};

// The key to the lines' colours: each ink with its name.
struct Legend {
    std::vector<std::pair<Ink, std::string>> entries;

    friend bool operator==(const Legend &l, const Legend &r) { return l.entries == r.entries; }
};

using Element = std::variant<System, Line, OriginRay, Join, Mark, Point, Triangle, Legend>;

struct Picture {
    std::vector<Element> elements;

    // Whether the line of this ink is drawn since the latest coordinate system.
    bool shows(Ink ink) const;
    // Adds a thing drawn: a coordinate system covers all before it, and a thing
    // drawn again over the same picture is kept once, but for the marks of
    // clicks, which count each.
    void add(const Element &element);
};

} // namespace picture
