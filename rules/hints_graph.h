#pragma once

// Hints and worked solutions of the function-graph trainer's modes, with what
// the window draws to them (in units), from the exact line of each task.

#include "helpers/point.h"
#include "helpers/rational.h"
#include "rules/hints.h"

#include <cstdint>
#include <string>
#include <vector>

struct GraphSolution {
    std::vector<std::string> lines;  // the way, in school notation
    Sketch sketch;                   // the solution line, the points to mark, a slope triangle
    // What the mode's fields take, exactly as its judge accepts it; empty where it has no field.
    std::string slope, intercept;
};

// Graph drawing, y = m·x + c with m whole or p/q and c whole: from (0 | c) q to the
// right and p up or down (or to the left, where the grid ends); the two points of
// the sketch are the ones to click.
GraphHints DrawingHints(Rational m, std::int32_t c);
GraphSolution DrawingSolution(Rational m, std::int32_t c);

// Function equation: slope X1 (whole or p/q) and intercept YA read off the drawn
// line, by a slope triangle between two of its lattice points.
GraphHints ReadingHints(Rational X1, std::int32_t YA);
GraphSolution ReadingSolution(Rational X1, std::int32_t YA);

// The line through two lattice points P and Q of different x.
GraphHints TwoPointsHints(TPoint P, TPoint Q);
GraphSolution TwoPointsSolution(TPoint P, TPoint Q);

// Proportional functions y = m·x, to draw (the one point of the sketch besides
// the origin is the one to click) or to read off.
GraphHints ProportionalHints(Rational m, bool drawing);
GraphSolution ProportionalSolution(Rational m, bool drawing);
