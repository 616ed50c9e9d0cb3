#include "rules/tasks.h"

#include "helpers/chance.h"
#include "helpers/plane.h"
#include "helpers/wholesolution.h"

namespace {
// The slopes of lines through the origin, as numerator and denominator: each
// line passes through the lattice point (denominator | numerator) of the grid.
struct SlopeFraction {
    std::int32_t num, den;
};
constexpr SlopeFraction kOriginSlopes[] = {
    {1, 1}, {2, 1}, {3, 1}, {4, 1}, {1, 2}, {3, 2}, {5, 2}, {1, 3}, {2, 3}, {4, 3}, {5, 3}, {1, 4}, {3, 4}, {5, 4},
};
constexpr std::int32_t kOriginSlopeCount = sizeof(kOriginSlopes) / sizeof(kOriginSlopes[0]);
} // namespace

EquationDraw DrawEquation(RandomSource &random, bool wholeSolutionsOnly)
{
    // With whole solutions only, the whole task is drawn again until it fits, so
    // every fitting task stays exactly as likely as any other. About one draw in
    // seven fits: the bound is never met in practice (odds below 2^-200); if it
    // were, C = 0 and D = B give the solution x = 0.
    constexpr int kMostDraws = 1000;
    EquationDraw task;
    for (int draws = 1;; ++draws) {
        task.A = random.NonZero(50, 25);
        task.B = random.Below(30) - 15;
        task.C = random.Below(30) - 15;
        task.D = random.Below(100) - 50;
        if (!wholeSolutionsOnly || HasOneWholeSolution(task.A, task.B, task.C, task.D))
            return task;
        if (draws == kMostDraws) {
            task.C = 0;
            task.D = task.B;
            return task;
        }
    }
}

TableDraw DrawTable(RandomSource &random)
{
    TableDraw task;
    for (std::int32_t &x : task.x)
        x = random.Below(8) - 4;
    for (std::int32_t &y : task.y)
        y = random.Below(8) - 4;
    task.A = random.NonZero(4, 2);
    task.B = random.NonZero(20, 10);
    task.C = random.NonZero(4, 2);
    task.D = random.NonZero(20, 10);
    return task;
}

GraphDraw DrawGraphToDraw(RandomSource &random)
{
    GraphDraw task;
    task.m = random.Below(10) - 5;
    task.c = random.Below(10) - 5;
    return task;
}

GraphDraw DrawGraphToRead(RandomSource &random)
{
    GraphDraw task;
    task.m = random.Below(11) - 5;
    task.c = random.Below(11) - 5;
    return task;
}

PointsDraw DrawTwoPoints(RandomSource &random)
{
    using plane::kLowest;
    PointsDraw task;
    task.P.X = random.Below(11) - 5;
    task.P.Y = random.Below(11) - 5;
    // Any other x: the line through the points has a slope.
    task.Q.X = (task.P.X - kLowest + 1 + random.Below(10)) % 11 + kLowest;
    task.Q.Y = random.Below(11) - 5;
    return task;
}

Rational DrawOriginSlope(RandomSource &random)
{
    const SlopeFraction slope = kOriginSlopes[random.Below(kOriginSlopeCount)];
    const bool negative = random.Below(2) == 1;
    return *Rational::Make(negative ? -slope.num : slope.num, slope.den);
}

PointsDraw DrawSlopePoints(RandomSource &random)
{
    PointsDraw task;
    task.P.X = random.Below(11) - 5;
    task.P.Y = random.Below(11) - 5;
    do
        task.Q.X = random.Below(9) - 4;
    while (task.Q.X == task.P.X);
    task.Q.Y = random.Below(9) - 4;
    return task;
}
