// The trainers' draws: ranges and conditions over many seeds, and the program's
// random source giving the same numbers as a source of its own with the same seed.
#include "helpers/chance.h"
#include "helpers/wholesolution.h"
#include "rules/tasks.h"

#include <gtest/gtest.h>

#include <set>

namespace {
// Has to be large enough for the rarest slope to turn up, since the test below expects to have
// seen all 28.
constexpr std::uint32_t kSeeds = 2000;

// Both ends belong to the range.
bool In(std::int32_t v, std::int32_t lowest, std::int32_t highest) { return v >= lowest && v <= highest; }

TEST(Tasks, EveryDrawStaysInItsTrainersRanges)
{
    std::set<std::int32_t> slopesSeen;
    // One source serves all draws of a pass, so the later ones are also tried from states that a
    // fresh seed would not give.
    for (std::uint32_t seed = 1; seed <= kSeeds; ++seed) {
        RandomSource random(seed);
        const EquationTask e = DrawEquation(random, false);
        EXPECT_TRUE(In(e.A, -25, 24) && e.A != 0 && In(e.B, -15, 14) && In(e.C, -15, 14) && In(e.D, -50, 49));
        const EquationTask whole = DrawEquation(random, true);
        // The equation is Ax + B = Cx + D, so one whole solution needs A ≠ C and D − B divisible
        // by A − C.
        EXPECT_TRUE(HasOneWholeSolution(whole.A, whole.B, whole.C, whole.D)) << seed;

        const TableTask t = DrawTable(random);
        for (std::size_t i = 0; i < 3; ++i)
            EXPECT_TRUE(In(t.x[i], -4, 3) && In(t.y[i], -4, 3));
        // 0 is left out for the factors and for the summands below, so no part of a term vanishes.
        for (std::int32_t factor : {t.A, t.C})
            EXPECT_TRUE(factor == -2 || factor == -1 || factor == 1);
        for (std::int32_t summand : {t.B, t.D})
            EXPECT_TRUE(In(summand, -10, 9) && summand != 0);

        const GraphTask draw = DrawGraphToDraw(random);
        const ReadGraphTask read = DrawGraphToRead(random);
        // A denominator of 1 means a whole slope. The graph to draw stops at 4, the one to read
        // reaches 5.
        EXPECT_TRUE(draw.m.Den() == 1 && In(static_cast<std::int32_t>(draw.m.Num()), -5, 4) && In(draw.c, -5, 4));
        EXPECT_TRUE(read.m.Den() == 1 && In(static_cast<std::int32_t>(read.m.Num()), -5, 5) && In(read.c, -5, 5));

        const TwoPointsTask two = DrawTwoPoints(random);
        EXPECT_TRUE(In(two.P.X, -5, 5) && In(two.P.Y, -5, 5) && In(two.Q.X, -5, 5) && In(two.Q.Y, -5, 5));
        // Equal x would make the line vertical, with no slope to ask for.
        EXPECT_NE(two.P.X, two.Q.X);

        const SlopeTask slope = DrawSlopePoints(random);
        // Q keeps to a narrower range than P, -4 to 4 instead of -5 to 5.
        EXPECT_TRUE(In(slope.P.X, -5, 5) && In(slope.P.Y, -5, 5) && In(slope.Q.X, -4, 4) && In(slope.Q.Y, -4, 4));
        EXPECT_NE(slope.P.X, slope.Q.X);

        // The line through the origin reaches a lattice point of the grid.
        const Rational m = DrawProportional(random, true).m;
        EXPECT_TRUE(In(static_cast<std::int32_t>(m.Num()), -5, 5) && m.Num() != 0 && In(static_cast<std::int32_t>(m.Den()), 1, 4));
        // Packs the fraction into one number: 3/4 becomes 34 and -3/4 becomes -26. With
        // denominators from 1 to 4 no two fractions share a key.
        slopesSeen.insert(static_cast<std::int32_t>(m.Num() * 10 + m.Den()));
    }
    EXPECT_EQ(slopesSeen.size(), 28u) << "14 slopes, each with both signs";
}

// Every draw to the number, for two seeds: the windows, the sheets and the
// tests all take their tasks from these, so a change to any range or to the
// order of the draws shows here.
TEST(Tasks, DrawsOfASeedAreFixed)
{
    // equation and whole are the same draw without and with the demand for a whole solution.
    struct Case {
        std::uint32_t seed;
        EquationTask equation, whole;
        TableTask table;
        GraphTask graph;
        std::int32_t fieldNumber;
        ReadGraphTask read;
        TwoPointsTask two;
        Rational origin;
        SlopeTask slope;
    };
    // For seed 4242 the whole equation is 6x - 12 = 4x - 38, so x = -13, while the free one, -9x +
    // 9 = 13x - 26, has no whole solution. After an intended change to a draw these numbers have
    // to be taken anew.
    const Case cases[] = {
        {4242, {-9, 9, 13, -26}, {6, -12, 4, -38}, {{-2, 2, 3}, {-3, 3, -1}, -1, -4, 1, -7}, {Rational(-2), 3}, 9, {Rational(-2), 3},
         {{-2, 3}, {-3, -3}}, *Rational::Make(-1, 2), {{-2, 3}, {4, -2}}},
        {777, {-18, 4, -6, -30}, {5, -9, 11, -45}, {{-3, 1, -2}, {-3, -4, 1}, -1, -6, 1, 1}, {Rational(-4), 1}, 3, {Rational(-4), 2},
         {{-4, 2}, {0, -3}}, Rational(-3), {{-4, 2}, {-2, -3}}},
    };
    for (const Case &c : cases) {
        // Starts the sequence over before a draw, so that a change in one kind of task does not
        // shift the expected numbers of the next.
        const auto from = [&c] { return RandomSource(c.seed); };
        RandomSource random = from();
        EXPECT_TRUE(DrawEquation(random, false) == c.equation) << c.seed;
        random = from();
        EXPECT_TRUE(DrawEquation(random, true) == c.whole) << c.seed;
        random = from();
        EXPECT_TRUE(DrawTable(random) == c.table) << c.seed;
        random = from();
        EXPECT_TRUE(DrawGraphToDraw(random) == c.graph) << c.seed;
        // The one draw without a fresh source: it follows the graph draw, so its number also
        // depends on how much that one used up.
        EXPECT_EQ(DrawSlopeFieldNumber(random), c.fieldNumber) << c.seed;
        random = from();
        EXPECT_TRUE(DrawGraphToRead(random) == c.read) << c.seed;
        random = from();
        EXPECT_TRUE(DrawTwoPoints(random) == c.two) << c.seed;
        random = from();
        EXPECT_TRUE(DrawProportional(random, false) == (ProportionalTask{c.origin, false})) << c.seed;
        random = from();
        EXPECT_TRUE(DrawSlopePoints(random) == c.slope) << c.seed;
        random = from();
        // From the same seed the intercept task must get the very points of the slope task.
        const InterceptTask intercept = DrawInterceptPoints(random);
        EXPECT_TRUE(intercept.P == c.slope.P && intercept.Q == c.slope.Q) << c.seed;
    }
}

// The task texts that window, sheet and speech share.
TEST(TaskTexts, TablesPointsAndFunctions)
{
    const TableTask table{{1, 0, 3}, {2, -1, 3}, 1, 5, -2, -3};
    EXPECT_EQ(TableText(table), "1x³ +5(y+2) und -3-x-2y² für (x|y) = (1|2), (0|-1), (3|3)");
    EXPECT_EQ(TableInWords(table), "Term 1 ist 1x³ +5(y+2), Term 2 ist -3-x-2y². Zeile 1: x = 1, y = 2. "
                                   "Zeile 2: x = 0, y = -1. Zeile 3: x = 3, y = 3.");
    EXPECT_EQ(EquationText({3, 7, -12, -5}), "3x + 7 = -12x - 5");
    // A factor of 1 or 0 stays written before x, but a summand of 0 is dropped together with its
    // sign.
    EXPECT_EQ(EquationText({1, 0, 0, 4}), "1x = 0x + 4");
    EXPECT_EQ(PointsText({2, 3}, {-1, 4}), "P( 2 | 3 ) und Q( -1 | 4 )");
    EXPECT_EQ(TwoPointsInstructionText({2, -3}, {0, 0}),
              "Gib die Funktionsgleichung der Geraden durch P( 2 | -3 ) und Q( 0 | 0 ) an");
    // The slope is worked out from the points, (2 - 0) / (1 - 0) = 2, and the text stops after the
    // plus, leaving the intercept open.
    EXPECT_EQ(InterceptEquationFrame({{0, 0}, {1, 2}}), "y(x) = 2 x +");
    EXPECT_EQ(InterceptEquationFrame({{0, 0}, {3, 1}}), "y(x) = 1/3 x +");
    // Unlike the equation text, a function drops the 1 before x and leaves out a part that is 0.
    // If both are 0, a single 0 remains.
    const struct {
        Linear line;
        const char *text;
    } functions[] = {
        {{*Rational::Make(3, 4), Rational()}, "y(x) = 3/4 x"},
        {{Rational(-1), *Rational::Make(7, 3)}, "y(x) = -x + 7/3"},
        {{Rational(2), Rational(-1)}, "y(x) = 2x - 1"},
        {{Rational(), Rational()}, "y(x) = 0"},
        {{Rational(), Rational(-4)}, "y(x) = -4"},
    };
    for (const auto &f : functions)
        EXPECT_EQ(FunctionText(f.line), f.text);
}

TEST(Tasks, TheProgramsSourceDrawsAsAnOwnSourceWithTheSameSeed)
{
    // The tick source has to be in place before Reseed, which takes its seed from it.
    SetTickSource([] { return std::uint32_t{4711}; });
    Reseed();
    RandomSource own(4711);
    // Both sources advance once per pass; an extra draw on either side would put them out of step.
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(RandomBelow(100), own.Below(100));
    // Takes the fixed tick away again so that it does not reach tests run later in the same
    // process. The loop uses EXPECT, which carries on after a failure, so this line is still
    // reached.
    SetTickSource({});
}
} // namespace
