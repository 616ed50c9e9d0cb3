/*
 * Draws the trainers' tasks from a random source, compares them and writes them as text. Each draw
 * function takes its numbers from the source in a fixed order, so the same source state gives the
 * same task; swapping two draws changes every task that a seeded source yields. The text functions
 * build on each other: sides make an equation, terms make the table's head and its spoken form,
 * and points make an instruction. They rely on ranges the draws keep, such as coefficients that
 * are not 0 and two points with different x.
 */
#include "rules/tasks.h"

#include "helpers/chance.h"
#include "helpers/plane.h"
#include "helpers/numtext.h"
#include "helpers/wholesolution.h"
#include "rules/slope.h"

namespace {
// The slopes of lines through the origin, as numerator and denominator: each
// line passes through the lattice point (denominator | numerator) of the grid.
struct SlopeFraction {
    std::int32_t num, den;
};
// Positive fractions in lowest terms, each listed once, so no line is favoured by a duplicate;
// DrawProportional draws the sign separately. Denominators must not be 0, since the result of
// Rational::Make is used there unchecked.
constexpr SlopeFraction kOriginSlopes[] = {
    {1, 1}, {2, 1}, {3, 1}, {4, 1}, {1, 2}, {3, 2}, {5, 2}, {1, 3}, {2, 3}, {4, 3}, {5, 3}, {1, 4}, {3, 4}, {5, 4},
};
// Taken from the array, so an added slope joins the draw by itself.
constexpr std::int32_t kOriginSlopeCount = sizeof(kOriginSlopes) / sizeof(kOriginSlopes[0]);
} // namespace

EquationTask DrawEquation(RandomSource &random, bool wholeSolutionsOnly)
{
    // With whole solutions only, the whole task is drawn again until it fits, so
    // every fitting task stays exactly as likely as any other. About one draw in
    // seven fits: the bound is never met in practice (odds below 2^-200); if it
    // were, C = 0 and D = B give the solution x = 0.
    constexpr int kMostDraws = 1000;
    EquationTask task;
    for (int draws = 1;; ++draws) {
        // A is never 0, which the fallback below needs: A·x = 0 then has the one solution x = 0.
        task.A = random.NonZero(50, 25);
        task.B = random.Below(30) - 15;
        task.C = random.Below(30) - 15;
        task.D = random.Below(100) - 50;
        if (!wholeSolutionsOnly || HasOneWholeSolution(task.A, task.B, task.C, task.D))
            return task;
        // Tested only after the fit, so the last permitted draw is still used if it fits.
        if (draws == kMostDraws) {
            task.C = 0;
            task.D = task.B;
            return task;
        }
    }
}

TableTask DrawTable(RandomSource &random)
{
    TableTask task;
    // Two separate loops, because all x are drawn before the first y; merging them would change
    // the tasks of a seeded source.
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

GraphTask DrawGraphToDraw(RandomSource &random)
{
    GraphTask task;
    task.m = Rational(random.Below(10) - 5);
    task.c = random.Below(10) - 5;
    return task;
}

std::int32_t DrawSlopeFieldNumber(RandomSource &random) { return random.Below(9) + 1; }

ReadGraphTask DrawGraphToRead(RandomSource &random)
{
    ReadGraphTask task;
    // Eleven values, -5 to 5, where the graph to draw has ten and stops at 4.
    task.m = Rational(random.Below(11) - 5);
    task.c = random.Below(11) - 5;
    return task;
}

// Q.X is P.X moved on by 1 to 10 places around the eleven columns, so it cannot land on P.X again
// and one draw is enough. With a lowest column of -5, P.X = 3 and a draw of 9 give (8 + 1 + 9) %
// 11 = 7, which is column 2.
TwoPointsTask DrawTwoPoints(RandomSource &random)
{
    using plane::kLowest;
    TwoPointsTask task;
    task.P.X = random.Below(11) - 5;
    task.P.Y = random.Below(11) - 5;
    // Any other x: the line through the points has a slope.
    task.Q.X = (task.P.X - kLowest + 1 + random.Below(10)) % 11 + kLowest;
    task.Q.Y = random.Below(11) - 5;
    return task;
}

ProportionalTask DrawProportional(RandomSource &random, bool drawing)
{
    const SlopeFraction slope = kOriginSlopes[random.Below(kOriginSlopeCount)];
    const bool negative = random.Below(2) == 1;
    // The sign goes into the numerator and the denominator stays positive: 3/4 becomes -3/4.
    return {*Rational::Make(negative ? -slope.num : slope.num, slope.den), drawing};
}

SlopeTask DrawSlopePoints(RandomSource &random)
{
    SlopeTask task;
    task.P.X = random.Below(11) - 5;
    task.P.Y = random.Below(11) - 5;
    // Repeats only Q.X, so the number of draws taken from the source varies. A P.X of -5 or 5 lies
    // outside Q's range and never causes a repeat.
    do
        task.Q.X = random.Below(9) - 4;
    while (task.Q.X == task.P.X);
    task.Q.Y = random.Below(9) - 4;
    return task;
}

InterceptTask DrawInterceptPoints(RandomSource &random)
{
    // Shares the slope trainer's draw, so Q.X differs from P.X here too, as InterceptEquationFrame
    // needs for its division.
    const SlopeTask points = DrawSlopePoints(random);
    return {points.P, points.Q};
}

bool operator==(const EquationTask &l, const EquationTask &r)
{
    // Compares the coefficients, not the solutions: 2x = 4 and 4x = 8 are different tasks.
    return l.A == r.A && l.B == r.B && l.C == r.C && l.D == r.D;
}
bool operator==(const TableTask &l, const TableTask &r)
{
    // The shape counts too, since the same numbers at another level make other terms.
    return l.x == r.x && l.y == r.y && l.A == r.A && l.B == r.B && l.C == r.C && l.D == r.D && l.terms == r.terms;
}
bool operator==(const GraphTask &l, const GraphTask &r) { return l.m == r.m && l.c == r.c; }
bool operator==(const ReadGraphTask &l, const ReadGraphTask &r) { return l.m == r.m && l.c == r.c; }
bool operator==(const TwoPointsTask &l, const TwoPointsTask &r) { return l.P == r.P && l.Q == r.Q; }
bool operator==(const ProportionalTask &l, const ProportionalTask &r)
{
    // The same line to draw and to read off are two different tasks.
    return l.m == r.m && l.drawing == r.drawing;
}
// The order of the points matters: with P and Q swapped the line is the same but the task is not.
bool operator==(const SlopeTask &l, const SlopeTask &r) { return l.P == r.P && l.Q == r.Q; }
bool operator==(const InterceptTask &l, const InterceptTask &r) { return l.P == r.P && l.Q == r.Q; }
bool operator==(const WrittenEquationTask &l, const WrittenEquationTask &r) { return l.equation == r.equation; }

std::string EquationSideText(std::int32_t coefficient, std::int32_t constant)
{
    std::string text = IntegerText(coefficient);
    // The operator carries the sign, so the constant is written as a magnitude; it is widened
    // before the negation so that the smallest 32-bit value has one too.
    if (constant > 0)
        text += "x + " + IntegerText(constant);
    else if (constant < 0)
        text += "x - " + IntegerText(-static_cast<std::int64_t>(constant));
    else
        text += "x";
    return text;
}

std::string EquationText(const EquationTask &task)
{
    return EquationSideText(task.A, task.B) + " = " + EquationSideText(task.C, task.D);
}

std::string FirstTermText(std::int32_t a, std::int32_t b)
{
    // Expects b not to be 0, as DrawTable ensures; the second return writes the minus itself and
    // then the magnitude.
    if (b > 0)
        return IntegerText(a) + "x³ +" + IntegerText(b) + "(y+2)";
    return IntegerText(a) + "x³ -" + IntegerText(-static_cast<std::int64_t>(b)) + "(y+2)";
}

std::string SecondTermText(std::int32_t c, std::int32_t d)
{
    if (c > 0)
        return IntegerText(d) + "-x+" + IntegerText(c) + "y²";
    return IntegerText(d) + "-x-" + IntegerText(-static_cast<std::int64_t>(c)) + "y²";
}

namespace {
// " +5" or " -5" in the head's style: the sign written, blanks as the mittel terms have them.
std::string Signed(const char *before, std::int64_t value)
{
    return before + std::string(value < 0 ? "-" : "+") + IntegerText(value < 0 ? -value : value);
}
} // namespace

std::string FirstTermText(const TableTask &task)
{
    // Easy and Hard are written here, and Medium goes to the overload with two numbers. A
    // coefficient of 1 is written out, unlike in TermNotation.
    switch (task.terms) {
    case Level::Easy:
        return IntegerText(task.A) + "x" + Signed(" ", task.B) + "y";
    case Level::Medium:
        break;
    case Level::Hard:
        return IntegerText(task.A) + "(x-y)²" + Signed(" ", task.B) + "x";
    }
    return FirstTermText(task.A, task.B);
}

std::string SecondTermText(const TableTask &task)
{
    switch (task.terms) {
    case Level::Easy:
        return IntegerText(task.D) + "-x" + Signed("", task.C) + "y";
    case Level::Medium:
        break;
    case Level::Hard:
        // D keeps its own sign inside the bracket, matching TermValue, which subtracts y + D as a
        // whole: D = -3 gives "-(y-3)".
        return IntegerText(task.C) + "x²-(y" + Signed("", task.D) + ")";
    }
    return SecondTermText(task.C, task.D);
}

std::string TableText(const TableTask &task)
{
    std::string pairs;
    // One index walks x and y together, as equal positions form a row.
    for (std::size_t i = 0; i < task.x.size(); ++i)
        pairs += (i == 0 ? "(" : ", (") + IntegerText(task.x[i]) + "|" + IntegerText(task.y[i]) + ")";
    return FirstTermText(task) + " und " + SecondTermText(task) + " für (x|y) = " + pairs;
}

std::string TableInWords(const TableTask &task)
{
    std::string text = "Term 1 ist " + FirstTermText(task) + ", Term 2 ist " + SecondTermText(task) + ".";
    for (std::size_t i = 0; i < task.x.size(); ++i)
        text += " Zeile " + std::to_string(i + 1) + ": x = " + IntegerText(task.x[i]) + ", y = " + IntegerText(task.y[i])
                + ".";
    return text;
}

std::string GraphEquationText(std::int32_t m, std::int32_t c)
{
    // Stays empty for m = 0, so the constant follows with its operator: m = 0 and c = -2 give
    // "y(x) =  - 2".
    std::string slope;
    if (m == -1)
        slope = "-x";
    else if (m == 1)
        slope = "x";
    else if (m != 0)
        slope = IntegerText(m) + "x";

    std::string text = "y(x) = " + slope;
    // For a negative c the operator shows the minus, so the first character of the number's text
    // is cut off.
    if (c > 0)
        text += " + " + IntegerText(c);
    else if (c < 0)
        text += " - " + IntegerText(c).substr(1);
    return text;
}

std::string GraphTaskText(const GraphTask &task)
{
    // A denominator of 1 marks a whole slope, whose numerator is then the slope itself.
    if (task.m.Den() == 1)
        return GraphEquationText(static_cast<std::int32_t>(task.m.Num()), task.c);
    return FunctionText({task.m, Rational(task.c)});
}

std::string FunctionText(const Linear &line)
{
    const Rational m = line.a, c = line.b;
    std::string slope;
    // A fraction gets a blank before the x, so that "3/4 x" does not look like 3/(4x); a whole
    // slope gets none, and 1 or -1 leaves only its sign.
    if (m.Den() != 1)
        slope = RationalText(m) + " x";
    else if (m.Num() == 1 || m.Num() == -1)
        slope = m.Num() < 0 ? "-x" : "x";
    else if (!m.IsZero())
        slope = RationalText(m) + "x";

    std::string text = "y(x) = " + slope;
    // A constant function has no first summand, so c stands alone with its own sign: "y(x) = -2",
    // and "y(x) = 0" for c = 0.
    if (slope.empty())
        return text + RationalText(c);
    if (c.Num() > 0)
        text += " + " + RationalText(c);
    else if (c.Num() < 0)
        text += " - " + RationalText(Neg(c));
    return text;
}

std::string NamedPointText(const char *name, TPoint at)
{
    return std::string(name) + "( " + IntegerText(at.X) + " | " + IntegerText(at.Y) + " )";
}

std::string PointsText(TPoint P, TPoint Q) { return NamedPointText("P", P) + " und " + NamedPointText("Q", Q); }

std::string TwoPointsInstructionText(TPoint P, TPoint Q)
{
    return "Gib die Funktionsgleichung der Geraden durch " + PointsText(P, Q) + " an";
}

std::string InterceptEquationFrame(const InterceptTask &task)
{
    const TPoint P = task.P, Q = task.Q;
    // The cast comes before the division, which would otherwise drop the fraction: P(0|0) and
    // Q(2|1) give 0.5, which SlopeText writes as "1/2". Q.X must differ from P.X.
    const double M = static_cast<double>(static_cast<long double>(Q.Y - P.Y) / (Q.X - P.X));
    return "y(x) = " + SlopeText(M) + " x +";
}
