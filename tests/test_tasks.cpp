// The trainers' draws: ranges and conditions over many seeds, and the program's
// random source giving the same numbers as a source of its own with the same seed.
#include "helpers/chance.h"
#include "helpers/wholesolution.h"
#include "rules/tasks.h"

#include <gtest/gtest.h>

#include <set>

namespace {
// The checks cover seeds 1 to 2000, which are the same in each run, so a failing seed can be
// reproduced.
constexpr std::uint32_t kSeeds = 2000;

// Both ends belong to the range, so the bounds below are the smallest and largest value a draw may
// give.
bool In(std::int32_t v, std::int32_t lowest, std::int32_t highest) { return v >= lowest && v <= highest; }

TEST(Tasks, EveryDrawStaysInItsTrainersRanges)
{
    // Collected over all seeds and compared after the loop, because one seed alone says nothing
    // about coverage.
    std::set<std::int32_t> slopesSeen;
    for (std::uint32_t seed = 1; seed <= kSeeds; ++seed) {
        // One source feeds all the draws of a seed in turn. A draw inserted further up shifts the
        // numbers that the later ones get.
        RandomSource random(seed);
        const EquationDraw e = DrawEquation(random, false);
        EXPECT_TRUE(In(e.A, -25, 24) && e.A != 0 && In(e.B, -15, 14) && In(e.C, -15, 14) && In(e.D, -50, 49));
        const EquationDraw whole = DrawEquation(random, true);
        EXPECT_TRUE(HasOneWholeSolution(whole.A, whole.B, whole.C, whole.D)) << seed;

        const TableDraw t = DrawTable(random);
        for (std::size_t i = 0; i < 3; ++i)
            EXPECT_TRUE(In(t.x[i], -4, 3) && In(t.y[i], -4, 3));
        for (std::int32_t factor : {t.A, t.C})
            EXPECT_TRUE(factor == -2 || factor == -1 || factor == 1);
        for (std::int32_t summand : {t.B, t.D})
            EXPECT_TRUE(In(summand, -10, 9) && summand != 0);

        const GraphDraw draw = DrawGraphToDraw(random), read = DrawGraphToRead(random);
        EXPECT_TRUE(In(draw.m, -5, 4) && In(draw.c, -5, 4));
        EXPECT_TRUE(In(read.m, -5, 5) && In(read.c, -5, 5));

        const PointsDraw two = DrawTwoPoints(random);
        EXPECT_TRUE(In(two.P.X, -5, 5) && In(two.P.Y, -5, 5) && In(two.Q.X, -5, 5) && In(two.Q.Y, -5, 5));
        EXPECT_NE(two.P.X, two.Q.X);

        const PointsDraw slope = DrawSlopePoints(random);
        EXPECT_TRUE(In(slope.P.X, -5, 5) && In(slope.P.Y, -5, 5) && In(slope.Q.X, -4, 4) && In(slope.Q.Y, -4, 4));
        EXPECT_NE(slope.P.X, slope.Q.X);

        // The line through the origin reaches a lattice point of the grid.
        const Rational m = DrawOriginSlope(random);
        EXPECT_TRUE(In(static_cast<std::int32_t>(m.Num()), -5, 5) && m.Num() != 0 && In(static_cast<std::int32_t>(m.Den()), 1, 4));
        // Den() is at most 4, so it fits in the last decimal digit and no two slopes share a key:
        // 3/2 gives 32, -3/2 gives -28.
        slopesSeen.insert(static_cast<std::int32_t>(m.Num() * 10 + m.Den()));
    }
    EXPECT_EQ(slopesSeen.size(), 28u) << "14 slopes, each with both signs";
}

TEST(Tasks, TheProgramsSourceDrawsAsAnOwnSourceWithTheSameSeed)
{
    SetTickSource([] { return std::uint32_t{4711}; });
    // Has to come after SetTickSource, so that the program's source takes 4711 as its seed, as the
    // source below does.
    Reseed();
    RandomSource own(4711);
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(RandomBelow(100), own.Below(100));
    // Takes the fixed tick out again, so that it does not carry over into tests that run later in
    // this process.
    SetTickSource({});
}
} // namespace
