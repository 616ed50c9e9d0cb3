/*
 * Draws the tasks of the trainers at a chosen level. For mittel the functions hand over to the
 * trainers' own draws; for leicht and schwer they take numbers from the rows of LevelRanges, or
 * filter the points of an existing draw. Where a level has a condition on the result, numbers are
 * drawn again until it holds, mostly with a limit and a task fixed by hand behind it. The only
 * state is the caller's RandomSource, which moves on with the draws, so adding, removing or
 * reordering draws changes the tasks that follow.
 */
#include "rules/levels.h"

#include "helpers/chance.h"
#include "helpers/plane.h"
#include "rules/graph.h"
#include "rules/slope.h"
#include "rules/tasks.h"

#include <cstdlib>
#include <numeric>

namespace {
using namespace trainer;

// Each level draws again until its condition holds; this many draws make a miss
// unthinkable (the rarest condition holds for more than one draw in ten), and a
// miss still gives a task of the level, fixed by hand.
constexpr int kMostDraws = 1000;
} // namespace

const char *LevelName(Level level)
{
    // Medium falls through to the return at the end, so the function has a name to return on every
    // path.
    switch (level) {
    case Level::Easy:
        return "leicht";
    case Level::Medium:
        break;
    case Level::Hard:
        return "schwer";
    }
    return "mittel";
}

std::optional<Level> LevelNamed(const std::string &name)
{
    // Compares with the text LevelName writes, so the two cannot drift apart; the match is exact,
    // and "Leicht" finds nothing.
    for (Level level : kLevels)
        if (name == LevelName(level))
            return level;
    return std::nullopt;
}

// Built once, at the first call, and then shared by reference. The rows for mittel and those for P
// and Q steer no draw in these functions, since such tasks come from the trainers' own draws:
// changing one of them changes only what is stated, so keep it in step with the draw it describes.
// The names of quantities are plain text and must match the calls to RangeOf letter for letter.
const std::vector<LevelRange> &LevelRanges()
{
    using L = Level;
    // Equations: a·x + b = c·x + d as the task writes it; at schwer each side is
    // factor·(inner x · x + inner number) + x·x + number, numerators over denominators.
    static const std::vector<LevelRange> table = {
        // Two steps: a positive a keeps x on the left, as the worked solution does.
        {kEquations, L::Easy, "a", 2, 9},
        {kEquations, L::Easy, "b", -20, 20},
        {kEquations, L::Easy, "d", -20, 20},
        {kEquations, L::Easy, "solution", -10, 10},
        {kEquations, L::Medium, "a", -25, 24},
        {kEquations, L::Medium, "b", -15, 14},
        {kEquations, L::Medium, "c", -15, 14},
        {kEquations, L::Medium, "d", -50, 49},
        {kEquations, L::Hard, "factor", -5, 5},
        {kEquations, L::Hard, "inner x", 1, 2},
        {kEquations, L::Hard, "inner number", -9, 9},
        {kEquations, L::Hard, "x", -5, 5},
        {kEquations, L::Hard, "number", -20, 20},
        {kEquations, L::Hard, "denominator", 1, 4},
        {kEquations, L::Hard, "solution", -20, 20},
        {kEquations, L::Hard, "solution denominator", 1, 12},

        // Value tables: the terms of TableTask's shapes, A to D never 0.
        {kSubstitution, L::Easy, "x", 0, 5},
        {kSubstitution, L::Easy, "y", 0, 5},
        {kSubstitution, L::Easy, "A", 1, 5},
        {kSubstitution, L::Easy, "B", -5, 5},
        {kSubstitution, L::Easy, "C", -5, 5},
        {kSubstitution, L::Easy, "D", 1, 10},
        {kSubstitution, L::Medium, "x", -4, 3},
        {kSubstitution, L::Medium, "y", -4, 3},
        {kSubstitution, L::Medium, "A", -2, 1},
        {kSubstitution, L::Medium, "B", -10, 9},
        {kSubstitution, L::Medium, "C", -2, 1},
        {kSubstitution, L::Medium, "D", -10, 9},
        {kSubstitution, L::Hard, "x", -5, 5},
        {kSubstitution, L::Hard, "y", -5, 5},
        {kSubstitution, L::Hard, "A", -2, 2},
        {kSubstitution, L::Hard, "B", -5, 5},
        {kSubstitution, L::Hard, "C", -2, 2},
        {kSubstitution, L::Hard, "D", -9, 9},

        {kGraph, L::Easy, "m", -3, 3},
        {kGraph, L::Easy, "c", -3, 3},
        {kGraph, L::Medium, "m", -5, 4},
        {kGraph, L::Medium, "c", -5, 4},
        {kGraph, L::Hard, "m numerator", -5, 5},
        {kGraph, L::Hard, "m denominator", 2, 4},
        {kGraph, L::Hard, "c", -4, 4},
        {kFunctionEquation, L::Easy, "m", -3, 3},
        {kFunctionEquation, L::Easy, "c", -3, 3},
        {kFunctionEquation, L::Medium, "m", -5, 5},
        {kFunctionEquation, L::Medium, "c", -5, 5},
        {kFunctionEquation, L::Hard, "m numerator", -5, 5},
        {kFunctionEquation, L::Hard, "m denominator", 2, 4},
        {kFunctionEquation, L::Hard, "c", -4, 4},

        {kProportional, L::Easy, "m numerator", -3, 3},
        {kProportional, L::Easy, "m denominator", 1, 1},
        {kProportional, L::Medium, "m numerator", -5, 5},
        {kProportional, L::Medium, "m denominator", 1, 4},
        {kProportional, L::Hard, "m numerator", -5, 5},
        {kProportional, L::Hard, "m denominator", 2, 4},

        {kTwoPoints, L::Easy, "P", -5, 5},
        {kTwoPoints, L::Easy, "Q", -5, 5},
        {kTwoPoints, L::Medium, "P", -5, 5},
        {kTwoPoints, L::Medium, "Q", -5, 5},
        {kTwoPoints, L::Hard, "P", -5, 5},
        {kTwoPoints, L::Hard, "Q", -5, 5},
        {kSlope, L::Easy, "P", -5, 5},
        {kSlope, L::Easy, "Q", -4, 4},
        {kSlope, L::Medium, "P", -5, 5},
        {kSlope, L::Medium, "Q", -4, 4},
        {kSlope, L::Hard, "P", -5, 5},
        {kSlope, L::Hard, "Q", -4, 4},
        {kIntercept, L::Easy, "P", -5, 5},
        {kIntercept, L::Easy, "Q", -4, 4},
        {kIntercept, L::Medium, "P", -5, 5},
        {kIntercept, L::Medium, "Q", -4, 4},
        {kIntercept, L::Hard, "P", -5, 5},
        {kIntercept, L::Hard, "Q", -4, 4},
    };
    return table;
}

LevelRange RangeOf(const std::string &trainer, Level level, const std::string &quantity)
{
    // The std::string parameters make these comparisons go by text, not by pointer. The first
    // matching row wins, so a second row for the same quantity would have no effect.
    for (const LevelRange &range : LevelRanges())
        if (trainer == range.trainer && level == range.level && quantity == range.quantity)
            return range;
    return {"", level, "", 0, 0};
}

namespace {

// A whole number of a range, evenly.
std::int32_t In(RandomSource &random, const LevelRange &range)
{
    // Both ends are included, hence the + 1: for −10..10 it asks for Below(21) and shifts the
    // result by −10.
    return range.lowest + random.Below(range.highest - range.lowest + 1);
}

// The same, never 0 (the range holds more than 0).
std::int32_t NonZeroIn(RandomSource &random, const LevelRange &range)
{
    // NonZero takes the number of values and the shift below zero: −5..5 becomes NonZero(11, 5),
    // and 2..9 becomes NonZero(8, −2).
    return random.NonZero(range.highest - range.lowest + 1, -range.lowest);
}

std::int32_t In(RandomSource &random, const char *trainer, Level level, const char *quantity)
{
    return In(random, RangeOf(trainer, level, quantity));
}

// The result of Make is dereferenced directly, so den must not be 0; the callers pass denominators
// of at least 1.
Rational Fraction(std::int64_t num, std::int64_t den) { return *Rational::Make(num, den); }

// A side without a bracket: the factor stays 0 and only the rest a·x + b counts.
EquationSide Plain(Rational a, Rational b) { return {Rational(), {}, {a, b}}; }

// A bracket f·(i·x + n): f never 0 or 1, the number in it never 0.
EquationSide Bracket(RandomSource &random)
{
    EquationSide side;
    std::int32_t f;
    // A factor of 1 would leave nothing to multiply out; −1 is kept, as it still turns the signs.
    // The side's rest is not set here, so a caller that wants a number after the bracket adds it.
    do
        f = NonZeroIn(random, RangeOf(kEquations, Level::Hard, "factor"));
    while (f == 1);
    side.factor = Rational(f);
    side.inner.a = Rational(In(random, kEquations, Level::Hard, "inner x"));
    side.inner.b = Rational(NonZeroIn(random, RangeOf(kEquations, Level::Hard, "inner number")));
    return side;
}

// p/q with q drawn from the table's denominators above 1, never whole.
Rational NonWhole(RandomSource &random, const LevelRange &numerators)
{
    const LevelRange denominators = RangeOf(kEquations, Level::Hard, "denominator");
    // With 4 as the highest denominator this is 2 + Below(3), so q is 2, 3 or 4.
    const std::int32_t q = 2 + random.Below(denominators.highest - 1);
    std::int32_t p;
    // Draws p until q does not divide it: 4/2 is refused, 2/4 passes as 1/2. The range must hold
    // such a p for every q, or the loop would not end; −5..5 does with 1.
    do
        p = NonZeroIn(random, numerators);
    while (p % q == 0);
    return Fraction(p, q);
}

WrittenEquation HardEquation(RandomSource &random)
{
    const LevelRange xs = RangeOf(kEquations, Level::Hard, "x");
    const LevelRange numbers = RangeOf(kEquations, Level::Hard, "number");
    const LevelRange inner = RangeOf(kEquations, Level::Hard, "inner number");
    WrittenEquation e;
    // Four shapes with equal chances. Nothing here looks at the solution; DrawEquationAt throws
    // away equations that SolutionFits refuses.
    switch (random.Below(4)) {
    case 0:  // 3(x − 2) = 2x + 5
        e.left = Bracket(random);
        e.right = Plain(Rational(In(random, xs)), Rational(In(random, numbers)));
        break;
    case 1:  // −2(x + 1) + 4 = −x + 3; x alone in the bracket, so that the side fits its field
        e.left = Bracket(random);
        e.left.inner.a = Rational(1);
        // Never 0, or the side would be a bare bracket as in the first shape. The smaller range of
        // the inner number is used, not the one for "number".
        e.left.rest.b = Rational(NonZeroIn(random, inner));
        e.right = Plain(Rational(In(random, xs)), Rational(In(random, numbers)));
        break;
    case 2:  // 2(x + 3) = −3(2x − 1); a number more would not fit the worksheet's field
        e.left = Bracket(random);
        e.right = Bracket(random);
        break;
    default: {  // x/2 + 1 = 3, 2/3 x − 1 = x + 1/3
        e.left = Plain(NonWhole(random, xs), Rational(In(random, inner)));
        const Rational c(In(random, xs));
        // One numerator serves both outcomes of the coin: with x/2 on the left, d = 5 gives either
        // 5 or 5/2, and d = 4 over 2 is whole again.
        const std::int32_t d = In(random, numbers);
        // The constant on the right over the left's denominator, or whole.
        e.right = Plain(c, random.Below(2) == 0 ? Rational(d) : Fraction(d, e.left.rest.a.Den()));
        break;
    }
    }
    return e;
}

// Exactly one solution, inside the level's range and with a denominator it allows.
bool SolutionFits(const WrittenEquation &e, Level level, bool whole)
{
    // Collected brings each side to the form a·x + b; no result, no solution and infinitely many
    // solutions are all refused.
    const auto solutions = Solve(Collected(e.left), Collected(e.right));
    if (!solutions || solutions->kind != Solutions::Kind::One)
        return false;
    const Rational x = solutions->value;
    const LevelRange range = RangeOf(kEquations, level, "solution");
    const LevelRange dens = RangeOf(kEquations, level, "solution denominator");
    // The bounds are multiplied by the denominator instead of dividing, so the test is exact: 41/2
    // against the highest 20 compares 41 with 40 and fails. The denominator must be positive for
    // this. 7/3 passes the limit of 12 but not the limit of 1 for whole solutions.
    return x.Num() >= std::int64_t{range.lowest} * x.Den() && x.Num() <= std::int64_t{range.highest} * x.Den()
           && x.Den() <= (whole ? 1 : dens.highest);
}

WrittenEquation EasyEquation(RandomSource &random)
{
    const LevelRange as = RangeOf(kEquations, Level::Easy, "a");
    const LevelRange bs = RangeOf(kEquations, Level::Easy, "b");
    const LevelRange ds = RangeOf(kEquations, Level::Easy, "d");
    for (int draws = 1;; ++draws) {
        std::int32_t a;
        do
            a = NonZeroIn(random, as);
        while (a == 1 || a == -1);
        // The solution is drawn first and d worked out from it, which keeps it whole: a = 3, x =
        // 4, b = −5 gives d = 7, so 3x − 5 = 7. With a = 9, x = 10, b = 20, d would be 110,
        // outside its range, and all three are drawn again.
        const std::int32_t x = In(random, kEquations, Level::Easy, "solution");
        const std::int32_t b = NonZeroIn(random, bs);
        const std::int32_t d = a * x + b;
        if (d >= ds.lowest && d <= ds.highest)
            return {Plain(Rational(a), Rational(b)), Plain(Rational(), Rational(d))};
        if (draws == kMostDraws)  // 2x + 1 = 5
            return {Plain(Rational(2), Rational(1)), Plain(Rational(), Rational(5))};
    }
}

// Relies on Rational keeping fractions reduced, so that 4/2 has the denominator 1.
bool IsWhole(Rational r) { return r.Den() == 1; }

} // namespace

LevelEquation DrawEquationAt(RandomSource &random, Level level, bool wholeSolutionsOnly)
{
    switch (level) {
    case Level::Easy:
        // wholeSolutionsOnly is not needed here, because EasyEquation builds each equation from a
        // whole solution.
        return {level, EasyEquation(random)};
    case Level::Medium:
        break;
    case Level::Hard:
        for (int draws = 1;; ++draws) {
            const WrittenEquation e = HardEquation(random);
            if (SolutionFits(e, level, wholeSolutionsOnly))
                return {level, e};
            // Its solution is 3, whole and in range, so it serves with and without
            // wholeSolutionsOnly.
            if (draws == kMostDraws)  // 2(x + 1) = x + 5
                return {level, {{Rational(2), {Rational(1), Rational(1)}, {}}, Plain(Rational(1), Rational(5))}};
        }
    }
    const EquationTask d = DrawEquation(random, wholeSolutionsOnly);
    return {level, PlainEquation(d.A, d.B, d.C, d.D)};
}

TableTask DrawTableAt(RandomSource &random, Level level)
{
    if (level == Level::Medium)
        return DrawTable(random);
    TableTask task;
    // In the order of mittel's draws, from the level's ranges, and the level's terms.
    for (std::int32_t &x : task.x)
        x = In(random, kSubstitution, level, "x");
    for (std::int32_t &y : task.y)
        y = In(random, kSubstitution, level, "y");
    // A coefficient of 0 would remove a part of the term, so none of the four may be 0.
    task.A = NonZeroIn(random, RangeOf(kSubstitution, level, "A"));
    task.B = NonZeroIn(random, RangeOf(kSubstitution, level, "B"));
    task.C = NonZeroIn(random, RangeOf(kSubstitution, level, "C"));
    task.D = NonZeroIn(random, RangeOf(kSubstitution, level, "D"));
    // The hints choose the formula by this field, so it has to name the level whose ranges were
    // used above.
    task.terms = level;
    return task;
}

namespace {
// Only for leicht and schwer: mittel has no rows for the numerator and denominator of m, and
// RangeOf would answer 0..0. At leicht m may be 0, a horizontal line.
LevelLine LineAt(RandomSource &random, const char *trainer, Level level)
{
    LevelLine line;
    if (level == Level::Easy) {
        line.m = Rational(In(random, trainer, level, "m"));
        line.c = In(random, trainer, level, "c");
        return line;
    }
    // schwer: both lattice points (0 | c) and (q | c + p) inside the grid.
    const LevelRange dens = RangeOf(trainer, level, "m denominator");
    const LevelRange nums = RangeOf(trainer, level, "m numerator");
    for (int draws = 1;; ++draws) {
        const std::int32_t q = In(random, dens);
        const std::int32_t p = NonZeroIn(random, nums);
        line.c = In(random, trainer, level, "c");
        line.m = Fraction(p, q);
        // Uses the reduced numerator, not p: 2/4 is 1/2, and its next lattice point is (2 | c +
        // 1), not (4 | c + 2). A whole m such as 4/2 is drawn again.
        if ((!IsWhole(line.m) && std::abs(line.c + line.m.Num()) <= plane::kHighest) || draws == kMostDraws)
            break;
    }
    // The loop may also have ended at the draw limit, so the line is tested once more and replaced
    // by y = 1/2·x if it does not fit.
    if (IsWhole(line.m) || std::abs(line.c + line.m.Num()) > plane::kHighest)
        line = {Fraction(1, 2), 0};
    return line;
}
} // namespace

LevelLine DrawGraphToDrawAt(RandomSource &random, Level level)
{
    if (level != Level::Medium)
        return LineAt(random, kGraph, level);
    const GraphTask d = DrawGraphToDraw(random);
    return {Rational(d.m), d.c};
}

LevelLine DrawGraphToReadAt(RandomSource &random, Level level)
{
    if (level != Level::Medium)
        return LineAt(random, kFunctionEquation, level);
    const ReadGraphTask d = DrawGraphToRead(random);
    return {Rational(d.m), d.c};
}

ProportionalTask DrawProportionalAt(RandomSource &random, Level level, bool drawing)
{
    if (level == Level::Medium)
        return DrawProportional(random, drawing);
    const LevelRange nums = RangeOf(kProportional, level, "m numerator");
    const LevelRange dens = RangeOf(kProportional, level, "m denominator");
    for (;;) {
        // No draw limit is needed: at leicht q is 1 and the first draw is taken, and at schwer p =
        // 1 and p = −1 are reduced over every q. std::gcd ignores the sign of p.
        const std::int32_t q = In(random, dens);
        const std::int32_t p = NonZeroIn(random, nums);
        // A reduced p/q: the lattice point (q | p) is the first one the line passes.
        if (std::gcd(p, q) == 1)
            return {Fraction(p, q), drawing};
    }
}

namespace {
struct Points {
    TPoint P, Q;
};

// Works with any draw whose task has members P and Q, and copies them into Points so that one
// condition can serve several trainers. The fallback is returned untested, so it must itself meet
// the condition passed as fits.
template <typename Draw, typename Fits> Points PointsAt(RandomSource &random, Draw draw, Fits fits, Points fallback)
{
    for (int draws = 1; draws <= kMostDraws; ++draws) {
        const auto d = draw(random);
        const Points points{d.P, d.Q};
        if (fits(points))
            return points;
    }
    return fallback;
}

Rational Slope(const Points &p) { return SlopeThrough(p.P, p.Q); }

// The order of x is tested first, so the slope is only worked out for points with different x.
bool EasyPoints(const Points &p) { return p.Q.X > p.P.X && IsWhole(Slope(p)); }
bool FractionSlope(const Points &p) { return !IsWhole(Slope(p)); }

// A miss of a thousand draws: P(−1 | 1), Q(1 | 3) with slope 1; P(0 | 1), Q(2 | 2) with
// slope 1/2; P(1 | 0), Q(3 | 1) with the intercept −1/2.
constexpr Points kWholePoints{{-1, 1}, {1, 3}};
constexpr Points kFractionSlope{{0, 1}, {2, 2}};
constexpr Points kFractionIntercept{{1, 0}, {3, 1}};
} // namespace

TwoPointsTask DrawTwoPointsAt(RandomSource &random, Level level)
{
    if (level == Level::Medium)
        return DrawTwoPoints(random);
    const Points p = level == Level::Easy ? PointsAt(random, DrawTwoPoints, EasyPoints, kWholePoints)
                                          : PointsAt(random, DrawTwoPoints, FractionSlope, kFractionSlope);
    return {p.P, p.Q};
}

SlopeTask DrawSlopePointsAt(RandomSource &random, Level level)
{
    if (level == Level::Medium)
        return DrawSlopePoints(random);
    const Points p = level == Level::Easy ? PointsAt(random, DrawSlopePoints, EasyPoints, kWholePoints)
                                          : PointsAt(random, DrawSlopePoints, FractionSlope, kFractionSlope);
    return {p.P, p.Q};
}

InterceptTask DrawInterceptPointsAt(RandomSource &random, Level level)
{
    if (level == Level::Medium)
        return DrawInterceptPoints(random);
    // A fractional slope alone is not enough: P(2 | 1), Q(4 | 2) has slope 1/2 but the intercept
    // 0.
    const auto fractionIntercept = [](const Points &p) { return !IsWhole(LineThroughPoints(p.P, p.Q).b); };
    // Both levels filter the slope trainer's points; DrawInterceptPoints serves mittel only. At
    // leicht a whole slope through points with whole coordinates also makes the intercept whole.
    const Points p = level == Level::Easy ? PointsAt(random, DrawSlopePoints, EasyPoints, kWholePoints)
                                          : PointsAt(random, DrawSlopePoints, fractionIntercept, kFractionIntercept);
    return {p.P, p.Q};
}
