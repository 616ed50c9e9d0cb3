#pragma once

// Each trainer's task as a plain value, its draw from any random source (the
// program's own for the trainer windows, one seeded by its version for a
// printed sheet) and the texts that show it, the same on screen, on paper and
// in speech. Each draws in the order and from the ranges the trainer always has.

#include "helpers/linear.h"
#include "helpers/point.h"
#include "helpers/rational.h"
#include "rules/equation.h"
#include "rules/level.h"

#include <array>
#include <cstdint>
#include <string>
#include <variant>

class RandomSource;

// Equations A·x + B = C·x + D: A in -25..24 but not 0, B and C in -15..14, D in
// -50..49. With wholeSolutionsOnly the whole task is drawn again until it has
// exactly one solution and that one is whole.
struct EquationTask {
    std::int32_t A = 0, B = 0, C = 0, D = 0;
};
EquationTask DrawEquation(RandomSource &random, bool wholeSolutionsOnly);

// Value tables: three rows of x and y in -4..3 (the x of all rows first), then
// the terms A·x³ + B·(y + 2) and D - x + C·y² with A, C in {-2, -1, 1} and B, D
// in -10..9 but not 0. `terms` names the shape of the two terms, so that a kept
// task sets the same terms again:
//   Level::Easy    A·x + B·y          and  D − x + C·y
//   Level::Medium  A·x³ + B·(y + 2)   and  D − x + C·y²
//   Level::Hard    A·(x − y)² + B·x   and  C·x² − (y + D)
// A is never 0 in a task (A = 0 is no task yet).
struct TableTask {
    std::array<std::int32_t, 3> x{}, y{};
    std::int32_t A = 0, B = 0, C = 0, D = 0;
    Level terms = kDefaultLevel;
};
TableTask DrawTable(RandomSource &random);

// A graph to draw, y = m·x + c with m and c in -5..4. The level's draws give
// m = p/q (rules/levels.h); c is always whole.
struct GraphTask {
    Rational m;
    std::int32_t c = 0;
};
GraphTask DrawGraphToDraw(RandomSource &random);
// The number the graph-drawing mode writes into the hidden slope field: 1..9.
std::int32_t DrawSlopeFieldNumber(RandomSource &random);

// A graph to read off, slope and intercept in -5..5 (the intercept drawn after the slope);
// at schwer m = p/q as for a graph to draw.
struct ReadGraphTask {
    Rational m;
    std::int32_t c = 0;
};
ReadGraphTask DrawGraphToRead(RandomSource &random);

// Two lattice points of the grid with different x, for the line through them:
// P anywhere in -5..5, Q.X any other x, Q.Y in -5..5.
struct TwoPointsTask {
    TPoint P, Q;
};
TwoPointsTask DrawTwoPoints(RandomSource &random);

// A line through the origin y = m·x whose picture passes a lattice point of the
// grid, m = ±p/q with p, q at most 5: to draw by a click, or to read off.
struct ProportionalTask {
    Rational m;
    bool drawing = true;
};
ProportionalTask DrawProportional(RandomSource &random, bool drawing);

// The slope trainer's points: P in -5..5, Q in -4..4 with Q.X drawn again until
// it differs from P.X; the slope of the line through them, or its intercept.
struct SlopeTask {
    TPoint P, Q;
};
struct InterceptTask {
    TPoint P, Q;
};
SlopeTask DrawSlopePoints(RandomSource &random);
InterceptTask DrawInterceptPoints(RandomSource &random);

// An equation with a bracket or fractions, as schwer draws it (DrawEquationAt); an
// equation without them is an EquationTask (leicht has C = 0).
struct WrittenEquationTask {
    WrittenEquation equation;
};

// Any trainer's task.
using TrainerTask = std::variant<EquationTask, TableTask, GraphTask, ReadGraphTask, TwoPointsTask, ProportionalTask,
                                 SlopeTask, InterceptTask, WrittenEquationTask>;

bool operator==(const EquationTask &l, const EquationTask &r);
bool operator==(const TableTask &l, const TableTask &r);
bool operator==(const GraphTask &l, const GraphTask &r);
bool operator==(const ReadGraphTask &l, const ReadGraphTask &r);
bool operator==(const TwoPointsTask &l, const TwoPointsTask &r);
bool operator==(const ProportionalTask &l, const ProportionalTask &r);
bool operator==(const SlopeTask &l, const SlopeTask &r);
bool operator==(const InterceptTask &l, const InterceptTask &r);
bool operator==(const WrittenEquationTask &l, const WrittenEquationTask &r);

// The texts of the tasks, as the trainers show them.

// One side of an equation: "3x + 7", "-12x - 5", "1x", "0x + 4".
std::string EquationSideText(std::int32_t coefficient, std::int32_t constant);
// "3x + 7 = -12x - 5"
std::string EquationText(const EquationTask &task);

// The value table's terms as its head shows them: "1x³ +5(y+2)", "-3-x-2y²" (the
// terms of Level::Medium).
std::string FirstTermText(std::int32_t a, std::int32_t b);
std::string SecondTermText(std::int32_t c, std::int32_t d);
// The same for the task's own terms: "3x -2y", "8-x+2y"; "-1(x-y)² +4x", "2x²-(y-3)".
std::string FirstTermText(const TableTask &task);
std::string SecondTermText(const TableTask &task);
// "1x³ +5(y+2) und -3-x-2y² für (x|y) = (1|2), (0|-1), (3|3)"
std::string TableText(const TableTask &task);
// "Term 1 ist 1x³ +5(y+2), Term 2 ist -3-x-2y². Zeile 1: x = 1, y = 2. …"
std::string TableInWords(const TableTask &task);

// The function to draw: "y(x) = -3x + 4", "y(x) = x", "y(x) =  - 2".
std::string GraphEquationText(std::int32_t m, std::int32_t c);
// The graph-drawing task as the window shows it: GraphEquationText for a whole
// slope, FunctionText for a fraction, "y(x) = 3/4 x - 2".
std::string GraphTaskText(const GraphTask &task);
// y = a·x + b with exact numbers: "y(x) = 3/4 x", "y(x) = -x + 7/3", "y(x) = 2x - 1", "y(x) = 0".
std::string FunctionText(const Linear &line);

// A named point of a task: "P( 2 | -3 )".
std::string NamedPointText(const char *name, TPoint at);
// "P( 2 | 3 ) und Q( -1 | 4 )"
std::string PointsText(TPoint P, TPoint Q);
// "Gib die Funktionsgleichung der Geraden durch P( 2 | 3 ) und Q( -1 | 4 ) an"
std::string TwoPointsInstructionText(TPoint P, TPoint Q);
// The intercept task's equation up to the intercept to find: "y(x) = 0.5 x +".
std::string InterceptEquationFrame(const InterceptTask &task);
