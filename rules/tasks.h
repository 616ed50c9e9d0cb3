#pragma once

// The draws that set each trainer's tasks, from any random source: the
// program's own for the trainer windows, one seeded by its version for a
// printed sheet. Each draws in the order and from the ranges the trainer
// always has.

#include "helpers/point.h"
#include "helpers/rational.h"

#include <array>
#include <cstdint>

class RandomSource;

// Equations A·x + B = C·x + D: A in -25..24 but not 0, B and C in -15..14, D in
// -50..49. With wholeSolutionsOnly the whole task is drawn again until it has
// exactly one solution and that one is whole.
struct EquationDraw {
    std::int32_t A = 0, B = 0, C = 0, D = 0;
};
EquationDraw DrawEquation(RandomSource &random, bool wholeSolutionsOnly);

// Value tables: three rows of x and y in -4..3 (the x of all rows first), then
// the terms A·x³ + B·(y + 2) and D - x + C·y² with A, C in {-2, -1, 1} and B, D
// in -10..9 but not 0.
struct TableDraw {
    std::array<std::int32_t, 3> x{}, y{};
    std::int32_t A = 0, B = 0, C = 0, D = 0;
};
TableDraw DrawTable(RandomSource &random);

// A graph to draw, y = m·x + c with m and c in -5..4.
struct GraphDraw {
    std::int32_t m = 0, c = 0;
};
GraphDraw DrawGraphToDraw(RandomSource &random);

// A graph to read off, slope and intercept in -5..5 (the intercept drawn after the slope).
GraphDraw DrawGraphToRead(RandomSource &random);

// Two lattice points of the grid with different x, for the line through them:
// P anywhere in -5..5, Q.X any other x, Q.Y in -5..5.
struct PointsDraw {
    TPoint P, Q;
};
PointsDraw DrawTwoPoints(RandomSource &random);

// A line through the origin y = m·x whose picture passes a lattice point of the
// grid: m = ±p/q with p, q at most 5.
Rational DrawOriginSlope(RandomSource &random);

// The slope trainer's points: P in -5..5, Q in -4..4 with Q.X drawn again until
// it differs from P.X.
PointsDraw DrawSlopePoints(RandomSource &random);
