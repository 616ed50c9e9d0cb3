// The levels: every draw of every trainer and level inside the table's ranges and
// conditions, mittel call for call the trainer's own draw, and the texts of the
// equations at every level read back to the task.
#include "helpers/chance.h"
#include "helpers/linearreader.h"
#include "rules/graph.h"
#include "rules/levels.h"
#include "rules/slope.h"
#include "rules/taskvalue.h"
#include "rules/tasks.h"

#include <gtest/gtest.h>

#include <numeric>
#include <set>

namespace {
// Every seed from 1 to this number builds its own RandomSource, so a failing draw can be repeated
// from its seed alone. The number must also stay large enough for the coverage sets: the tests
// that collect shapes or denominators fail if one of the expected kinds never turns up.
constexpr std::uint32_t kDraws = 1000;

// Both ends belong to the range, so a range whose lowest equals its highest admits exactly one
// value.
bool In(std::int64_t v, const LevelRange &range) { return v >= range.lowest && v <= range.highest; }

// Looks up one row of the table and checks that the row carries the quantity asked for, so that a
// misspelt name is reported and does not silently test against another row. The check does not
// stop the test; the range found is still returned.
LevelRange R(const char *trainer, Level level, const char *quantity)
{
    const LevelRange range = RangeOf(trainer, level, quantity);
    EXPECT_STREQ(range.quantity, quantity) << trainer << " " << LevelName(level);
    return range;
}

// One range serves both coordinates; the tables keep no separate limits for x and y of a point.
bool PointIn(TPoint p, const LevelRange &range) { return In(p.X, range) && In(p.Y, range); }

TEST(Levels, NamesReadBack)
{
    for (Level level : kLevels)
        EXPECT_EQ(LevelNamed(LevelName(level)), level);
    EXPECT_STREQ(LevelName(kDefaultLevel), "mittel");
    // Names must match exactly: the empty text, a capital letter, a trailing space and an English
    // word all give no level.
    for (const char *other : {"", "Mittel", "schwer ", "hard"})
        EXPECT_FALSE(LevelNamed(other)) << other;
}

// The numbers of a side as written: every coefficient's numerator in `numerators`,
// its denominator in `denominators`.
void ExpectSideIn(const EquationSide &side, const LevelRange &xs, const LevelRange &numbers, const LevelRange &dens)
{
    // All five denominators are checked, also those of parts the side does not have. An absent
    // part is 0/1, so `dens` has to include 1.
    for (Rational r : {side.rest.a, side.rest.b, side.inner.a, side.inner.b, side.factor})
        EXPECT_TRUE(In(r.Den(), dens)) << SideText(side);
    // Only the numerator counts here: 2/3 x is checked as 2. The numerators of factor and bracket
    // are left to the caller, which looks at them only when there is a bracket.
    EXPECT_TRUE(In(side.rest.a.Num(), xs)) << SideText(side);
    EXPECT_TRUE(In(side.rest.b.Num(), numbers)) << SideText(side);
}

TEST(Levels, EquationsAtEachLevelStayInTheirRanges)
{
    // Collects the kinds of schwer equation seen over all seeds, compared once after the loops.
    std::set<std::string> shapes;
    for (bool whole : {false, true})
        for (std::uint32_t seed = 1; seed <= kDraws; ++seed) {
            // The three levels draw from this one source in turn, so a change in how many numbers
            // leicht takes also changes the schwer and mittel equations of the same seed.
            RandomSource random(seed);
            const WrittenEquation easy = DrawEquationAt(random, Level::Easy, whole).equation;
            // Collected multiplies out and sums a side to a·x + b; from here `a` is the factor of
            // x and `b` the plain number.
            const Linear l = Collected(easy.left), r = Collected(easy.right);
            EXPECT_FALSE(HasBracket(easy));
            EXPECT_TRUE(r.a.IsZero()) << "x on the left only";
            EXPECT_TRUE(In(l.a.Num(), R("gleichungen", Level::Easy, "a")) && l.a.Num() != 0 && l.a.Num() != 1
                        && l.a.Num() != -1);
            // With a number to take away and a factor to divide by, both steps are needed: 3x + 5
            // = 11 becomes 3x = 6, then x = 2. Without b the first step would be missing.
            EXPECT_TRUE(In(l.b.Num(), R("gleichungen", Level::Easy, "b")) && !l.b.IsZero()) << "two steps";
            EXPECT_TRUE(In(r.b.Num(), R("gleichungen", Level::Easy, "d")));
            const auto x = Solve(l, r);
            // Stops the test here, because the lines below read the value, which has a meaning
            // only when there is exactly one solution.
            ASSERT_TRUE(x && x->kind == Solutions::Kind::One);
            // Holds for both values of `whole`: at leicht the solution is a whole number even when
            // that was not asked for.
            EXPECT_EQ(x->value.Den(), 1);
            EXPECT_TRUE(In(x->value.Num(), R("gleichungen", Level::Easy, "solution")));

            const WrittenEquation hard = DrawEquationAt(random, Level::Hard, whole).equation;
            const auto hx = Solve(Collected(hard.left), Collected(hard.right));
            ASSERT_TRUE(hx && hx->kind == Solutions::Kind::One) << EquationText(hard);
            EXPECT_TRUE(In(hx->value.Den(), R("gleichungen", Level::Hard, "solution denominator")));
            const LevelRange solutions = R("gleichungen", Level::Hard, "solution");
            // Compares p/q with the limits by multiplying, which needs q positive. Dividing whole
            // numbers would round: 7/2 against a highest of 3 would give 3 and pass, while 7 <= 3
            // · 2 rightly fails.
            EXPECT_TRUE(hx->value.Num() >= solutions.lowest * hx->value.Den()
                        && hx->value.Num() <= solutions.highest * hx->value.Den())
                << EquationText(hard);
            if (whole) {
                EXPECT_EQ(hx->value.Den(), 1) << EquationText(hard);
            }
            // A common denominator of 1 means no fractions anywhere, so an equation with neither
            // bracket nor fraction would be no harder than mittel.
            EXPECT_TRUE(HasBracket(hard) || CommonDenominator(hard) > 1) << EquationText(hard);
            const LevelRange factors = R("gleichungen", Level::Hard, "factor");
            for (const EquationSide *side : {&hard.left, &hard.right}) {
                ExpectSideIn(*side, R("gleichungen", Level::Hard, "x"), R("gleichungen", Level::Hard, "number"),
                             R("gleichungen", Level::Hard, "denominator"));
                // A factor of 0 marks a side without a bracket, whose inner numbers mean nothing.
                // A factor of 1 is refused because such a bracket, like (x + 1) + 2, is read back
                // as part of the rest and not as a bracket.
                if (!side->factor.IsZero()) {
                    EXPECT_TRUE(In(side->factor.Num(), factors) && side->factor != Rational(1));
                    EXPECT_TRUE(In(side->inner.a.Num(), R("gleichungen", Level::Hard, "inner x")));
                    EXPECT_TRUE(In(side->inner.b.Num(), R("gleichungen", Level::Hard, "inner number")));
                }
            }
            // mittel: A·x + B = C·x + D from the trainer's own ranges.
            const WrittenEquation medium = DrawEquationAt(random, Level::Medium, whole).equation;
            const Linear ml = Collected(medium.left), mr = Collected(medium.right);
            EXPECT_FALSE(HasBracket(medium));
            for (const auto &[value, name] : {std::pair{ml.a, "a"}, std::pair{ml.b, "b"}, std::pair{mr.a, "c"},
                                              std::pair{mr.b, "d"}})
                EXPECT_TRUE(value.Den() == 1 && In(value.Num(), R("gleichungen", Level::Medium, name))) << name;
            shapes.insert(std::string(hard.left.factor.IsZero() ? "fraction" : "bracket")
                          + (hard.right.factor.IsZero() ? "" : " both"));
        }
    // Equality works both ways: each of the three kinds must occur, and no other may. A bracket on
    // the right side alone would be recorded as "fraction both" and fail here.
    EXPECT_EQ(shapes, (std::set<std::string>{"bracket", "bracket both", "fraction"}));
}

TEST(Levels, EquationTextsReadBackToTheirSides)
{
    for (std::uint32_t seed = 1; seed <= kDraws; ++seed) {
        RandomSource random(seed);
        for (Level level : kLevels) {
            const WrittenEquation e = DrawEquationAt(random, level, false).equation;
            for (const EquationSide *side : {&e.left, &e.right}) {
                // ReadSide gives the collected form, so 3(x − 2) has to come back as 3x − 6;
                // whether the bracket survives is checked separately below.
                const auto read = ReadSide(SideText(*side));
                ASSERT_TRUE(read) << SideText(*side);
                EXPECT_EQ(*read, Collected(*side)) << SideText(*side);
                // Read as written, the bracket kept, as the worksheet's judge reads a row.
                EXPECT_TRUE(ReadWrittenSide(SideText(*side)) == *side) << SideText(*side);
            }
        }
    }
    const struct {
        // The braces run factor, bracket, rest, and the last two each hold the factor of x and
        // then the number. So {−2, {1, 1}, {0, 4}} is −2(x + 1) + 4.
        EquationSide side;
        const char *text;
    } cases[] = {
        {{Rational(3), {Rational(1), Rational(-2)}, {}}, "3(x − 2)"},
        {{Rational(-2), {Rational(1), Rational(1)}, {Rational(), Rational(4)}}, "−2(x + 1) + 4"},
        {{Rational(-1), {Rational(2), Rational(3)}, {Rational(-1), Rational()}}, "−(2x + 3) − x"},
        {{Rational(), {}, {*Rational::Make(1, 2), Rational(1)}}, "x/2 + 1"},
        {{Rational(), {}, {*Rational::Make(-2, 3), Rational(-1)}}, "−2/3 x − 1"},
        {{Rational(), {}, {Rational(1), *Rational::Make(1, 3)}}, "x + 1/3"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(SideText(c.side), c.text);
    // A pupil's row: the first bracket a whole number other than 1 multiplies, where it stands.
    const struct {
        // The sign before a bracket goes into its factor, so 5 − 2(x + 1) has factor −2 and rest
        // 5. A bracket inside the first one is multiplied out: 2(x + 1) − 1 becomes 2x + 1.
        // Division by 3 leaves no factor but the fractions 2/3 and 1/3.
        const char *text;
        EquationSide side;
    } written[] = {
        {"5 − 2(x + 1)", {Rational(-2), {Rational(1), Rational(1)}, {Rational(), Rational(5)}}},
        {"2x + 3·(x − 1) − 4", {Rational(3), {Rational(1), Rational(-1)}, {Rational(2), Rational(-4)}}},
        {"3(2(x + 1) − 1)", {Rational(3), {Rational(2), Rational(1)}, {}}},
        {"(x + 1) + 2", {Rational(), {}, {Rational(1), Rational(3)}}},
        {"(2x + 1)/3", {Rational(), {}, {*Rational::Make(2, 3), *Rational::Make(1, 3)}}},
        {"(−2)x + 1", {Rational(), {}, {Rational(-2), Rational(1)}}},
    };
    for (const auto &w : written)
        EXPECT_TRUE(ReadWrittenSide(w.text) == w.side) << w.text;
    // Multiplied out this has an x², which no side of the form a·x + b can hold, so nothing is
    // returned.
    EXPECT_FALSE(ReadWrittenSide("x(x + 1)"));
}

// mittel is the trainer's own draw: the same task and the source left where that draw leaves it.
// A task kept in the record sets the same task again: a schwer equation keeps its
// brackets and fractions as written, leicht's is an equation of mittel's kind.
TEST(Levels, EveryLevelsEquationKeepsItsValue)
{
    for (std::uint32_t seed = 1; seed <= kDraws; ++seed) {
        RandomSource random(seed);
        // Even seeds ask for whole solutions and odd ones do not, so both kinds of draw go through
        // the record.
        const WrittenEquationTask task{DrawEquationAt(random, Level::Hard, seed % 2 == 0).equation};
        const std::optional<TrainerTask> back = TaskFromValue(TaskValue(task));
        ASSERT_TRUE(back && *back == TrainerTask(task)) << TaskValue(task);
    }
    // −2(x + 1) + 4 = −x + 3 and 2/3 x − 1 = x + 1/3.
    const std::string bracket = "gleichung-schwer -2 1 1 1 1 1 0 1 4 1 0 1 0 1 0 1 -1 1 3 1";
    // Twenty numbers, read in pairs as numerator and denominator: factor, bracket's x and number,
    // rest's x and number, first for the left side, then for the right. Here 2 3 −1 1 gives the
    // left rest 2/3 x − 1, and 1 1 1 3 the right rest x + 1/3.
    const std::string thirds = "gleichung-schwer 0 1 0 1 0 1 2 3 -1 1 0 1 0 1 0 1 1 1 1 3";
    for (const std::string &text : {bracket, thirds}) {
        const std::optional<TrainerTask> task = TaskFromValue(text);
        ASSERT_TRUE(task && std::holds_alternative<WrittenEquationTask>(*task)) << text;
        EXPECT_EQ(TaskValue(*task), text);
    }
    EXPECT_EQ(EquationText(std::get<WrittenEquationTask>(*TaskFromValue(bracket)).equation),
              "\u22122(x + 1) + 4 = \u2212x + 3");
    RandomSource random(7);
    const WrittenEquation easy = DrawEquationAt(random, Level::Easy, false).equation;
    // A leicht equation is kept in the four-number form A B C D; C is 0 because x stands on the
    // left only.
    EXPECT_TRUE(TaskFromValue("gleichung " + std::to_string(easy.left.rest.a.Num()) + " "
                              + std::to_string(easy.left.rest.b.Num()) + " 0 " + std::to_string(easy.right.rest.b.Num())));
    // −25x + 7 = 14x − 50 leads to 39x = 57, so x = 19/13: this form must accept a solution that
    // is not whole.
    EXPECT_TRUE(TaskFromValue("gleichung -25 7 14 -50"));  // as kept before there were levels
    // Changed by hand: what no window could judge or no level draws is refused.
    for (const char *text : {
             "gleichung-schwer -2 1 1 1 1 1 0 1 4 1 0 1 0 1 0 1 -1 1 3",      // a number short
             "gleichung-schwer -2 1 1 1 1 1 0 1 4 1 0 1 0 1 0 1 -1 1 3 0",    // a denominator 0
             "gleichung-schwer -2 1 1 1 2 2 0 1 4 1 0 1 0 1 0 1 -1 1 3 1",    // 2/2 not in lowest terms
             "gleichung-schwer -2 1 1 1 1 1 0 1 4 1 0 1 0 1 0 1 -1 1 3 13",   // a denominator above 12
             "gleichung-schwer -2 1 1 1 1 1 0 1 4 1 0 1 0 1 0 1 -1 1 999 1",  // a number too large
             "gleichung-schwer -2 1 0 1 1 1 0 1 4 1 0 1 0 1 0 1 -1 1 3 1",    // a bracket without x
             "gleichung-schwer 0 1 1 1 1 1 0 1 4 1 0 1 0 1 0 1 -1 1 3 1",     // a bracket without factor
             "gleichung-schwer 2 1 1 1 1 1 0 1 0 1 0 1 0 1 0 1 2 1 2 1",      // 2(x + 1) = 2x + 2: every x
             "gleichung-schwer 2 1 1 1 1 1 0 1 0 1 0 1 0 1 0 1 2 1 3 1",      // 2(x + 1) = 2x + 3: none
         })
        EXPECT_FALSE(TaskFromValue(text)) << text;
}

TEST(Levels, MediumIsTheTrainersOwnDrawCallForCall)
{
    for (std::uint32_t seed = 1; seed <= kDraws; ++seed) {
        for (bool whole : {false, true}) {
            // Two sources with the same seed yield the same numbers as long as both sides ask for
            // them in the same way.
            RandomSource a(seed), b(seed);
            const EquationTask own = DrawEquation(a, whole);
            const WrittenEquation level = DrawEquationAt(b, Level::Medium, whole).equation;
            EXPECT_EQ(Collected(level.left), (Linear{Rational(own.A), Rational(own.B)}));
            EXPECT_EQ(Collected(level.right), (Linear{Rational(own.C), Rational(own.D)}));
            // Equal tasks alone would not show that one side drew an extra number and dropped it.
            // The next number from each source does, since the sources would then have moved
            // apart.
            EXPECT_EQ(a.Below(1000000), b.Below(1000000));
        }
        RandomSource a(seed), b(seed);
        EXPECT_EQ(DrawTable(a), DrawTableAt(b, Level::Medium));
        const GraphTask g = DrawGraphToDraw(a);
        const ReadGraphTask gr = DrawGraphToRead(a);
        // The order must mirror the two draws from `a` above, drawing task first and reading task
        // second, as all draws below share the one pair of sources.
        const LevelLine lg = DrawGraphToDrawAt(b, Level::Medium), lgr = DrawGraphToReadAt(b, Level::Medium);
        EXPECT_TRUE(lg.m == Rational(g.m) && lg.c == g.c && lgr.m == Rational(gr.m) && lgr.c == gr.c);
        EXPECT_EQ(DrawProportional(a, seed % 2 == 0), DrawProportionalAt(b, Level::Medium, seed % 2 == 0));
        EXPECT_EQ(DrawTwoPoints(a), DrawTwoPointsAt(b, Level::Medium));
        EXPECT_EQ(DrawSlopePoints(a), DrawSlopePointsAt(b, Level::Medium));
        EXPECT_EQ(DrawInterceptPoints(a), DrawInterceptPointsAt(b, Level::Medium));
        EXPECT_EQ(a.Below(1000000), b.Below(1000000));
    }
}

TEST(Levels, TablesLinesAndPointsStayInTheirRanges)
{
    std::set<std::int64_t> hardDenominators;
    for (std::uint32_t seed = 1; seed <= kDraws; ++seed) {
        RandomSource random(seed);
        for (Level level : kLevels) {
            const TableTask t = DrawTableAt(random, level);
            for (std::size_t i = 0; i < 3; ++i)
                EXPECT_TRUE(In(t.x[i], R("einsetzen", level, "x")) && In(t.y[i], R("einsetzen", level, "y")));
            // The terms of the level, A to D from its ranges and never 0.
            EXPECT_EQ(t.terms, level);
            const std::pair<std::int32_t, const char *> terms[] = {{t.A, "A"}, {t.B, "B"}, {t.C, "C"}, {t.D, "D"}};
            for (const auto &[value, name] : terms)
                EXPECT_TRUE(value != 0 && In(value, R("einsetzen", level, name))) << LevelName(level) << " " << name;

            for (const char *trainer : {"graph-zeichnen", "funktionsgleichung"}) {
                const LevelLine line = std::string(trainer) == "graph-zeichnen" ? DrawGraphToDrawAt(random, level)
                                                                                : DrawGraphToReadAt(random, level);
                EXPECT_TRUE(In(line.c, R(trainer, level, "c")));
                // At schwer the slope is a fraction p/q checked in its parts. With c = 3, a slope
                // of −3/2 leads to (2 | 0), but 3/2 would lead to (2 | 6), beyond the grid's edge
                // at 5.
                if (level == Level::Hard) {
                    EXPECT_TRUE(In(line.m.Num(), R(trainer, level, "m numerator")));
                    EXPECT_TRUE(In(line.m.Den(), R(trainer, level, "m denominator")));
                    // Two lattice points of the line inside the grid: (0 | c) and (q | c + p).
                    EXPECT_TRUE(std::abs(line.c + line.m.Num()) <= 5);
                    hardDenominators.insert(line.m.Den());
                } else {
                    EXPECT_EQ(line.m.Den(), 1);
                    EXPECT_TRUE(In(line.m.Num(), R(trainer, level, "m")));
                }
            }

            const Rational m = DrawProportionalAt(random, level, seed % 2 == 0).m;
            // Zero is excluded apart from the range, since a numerator range that spans negative
            // and positive values would let it through.
            EXPECT_TRUE(!m.IsZero() && In(m.Num(), R("proportional", level, "m numerator"))
                        && In(m.Den(), R("proportional", level, "m denominator")));

            const TwoPointsTask two = DrawTwoPointsAt(random, level);
            const SlopeTask slope = DrawSlopePointsAt(random, level);
            const InterceptTask intercept = DrawInterceptPointsAt(random, level);
            // The three tasks have types of their own but all hold P and Q, so they are repacked
            // into one type to share the checks of the loop.
            for (const auto &[trainer, p] : {std::pair{"zwei-punkte", TwoPointsTask{two}},
                                             std::pair{"steigung", TwoPointsTask{slope.P, slope.Q}},
                                             std::pair{"achsenabschnitt", TwoPointsTask{intercept.P, intercept.Q}}}) {
                EXPECT_TRUE(PointIn(p.P, R(trainer, level, "P")) && PointIn(p.Q, R(trainer, level, "Q")));
                // Two points with the same x lie on a vertical line, which has no slope to ask
                // for.
                EXPECT_NE(p.P.X, p.Q.X);
                if (level == Level::Easy) {
                    // With P left of Q the difference Δx is positive, and the slope comes out
                    // whole: (1 | 2) and (3 | 8) give 6 : 2 = 3.
                    EXPECT_GT(p.Q.X, p.P.X) << trainer;
                    EXPECT_EQ(SlopeThrough(p.P, p.Q).Den(), 1) << trainer;
                }
            }
            if (level == Level::Hard) {
                EXPECT_NE(SlopeThrough(two.P, two.Q).Den(), 1);
                EXPECT_NE(SlopeThrough(slope.P, slope.Q).Den(), 1);
                // Here the intercept itself has to be a fraction; a fractional slope is not
                // enough. (2 | 3) and (4 | 4) have slope 1/2 but meet the y-axis at 2 and would
                // fail, while (1 | 1) and (3 | 2) meet it at 1/2.
                EXPECT_NE(LineThroughPoints(intercept.P, intercept.Q).b.Den(), 1);
            }
        }
    }
    // Gathered from both graph trainers together: each of the three denominators must turn up, and
    // a whole slope, with denominator 1, must not.
    EXPECT_EQ(hardDenominators, (std::set<std::int64_t>{2, 3, 4}));
}
} // namespace
