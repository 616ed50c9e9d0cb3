#include "helpers/linear.h"
#include "helpers/wholesolution.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

TEST(HasOneWholeSolution, Cases)
{
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
    const struct {
        std::int32_t a, b, c, d;
        bool whole;
    } cases[] = {
        {2, 1, 5, 3, false},          // x = -2/3
        {3, 2, 1, 8, true},           // x = 3
        {-4, 7, 3, 7, true},          // x = 0
        {-3, 13, 4, -8, true},        // x = 3 with a negative difference of coefficients
        {5, -1, -2, 20, true},        // x = 3
        {5, -1, -2, 21, false},       // x = 22/7
        {1, -15, 0, 49, true},        // x = 64, the largest amount the trainer can draw
        {3, 1, 3, 4, false},          // no solution
        {3, 2, 3, 2, false},          // every number is a solution
        {-25, -15, 14, -50, false},   // 39x = -35
        {-25, 14, 14, -25, true},     // x = 1
        {kMax, 0, kMin, 0, true},     // x = 0; a − c does not fit in 32 bits
        {kMax, kMin, kMin, kMax, true},   // x = 1; neither difference fits
        {kMin, kMax, kMax, kMin, true},   // x = 1 again, both differences negative
        {kMax, 0, kMax - 2, 1, false},    // x = 1/2
        {kMin, 0, kMin, 1, false},        // no solution
    };
    for (const auto &c : cases)
        EXPECT_EQ(HasOneWholeSolution(c.a, c.b, c.c, c.d), c.whole) << c.a << " " << c.b << " " << c.c << " " << c.d;
}

// The exact algebra that judges the worksheet agrees on every equation the trainer can set.
TEST(HasOneWholeSolution, AgreesWithTheExactSolutionOverTheTrainersRanges)
{
    for (std::int32_t a = -25; a <= 24; ++a) {
        if (a == 0)
            continue;
        for (std::int32_t c = -15; c <= 14; ++c)
            for (std::int32_t b = -15; b <= 14; ++b)
                for (std::int32_t d = -50; d <= 49; ++d) {
                    const auto solutions = Solve({Rational(a), Rational(b)}, {Rational(c), Rational(d)});
                    ASSERT_TRUE(solutions);
                    const bool whole = solutions->kind == Solutions::Kind::One && solutions->value.Den() == 1;
                    ASSERT_EQ(HasOneWholeSolution(a, b, c, d), whole) << a << " " << b << " " << c << " " << d;
                }
    }
}

} // namespace
