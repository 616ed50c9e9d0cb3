/*
 * Checks exact fractions of 64-bit integers, where a result out of range gives an empty optional.
 * R builds operands and throws if there is no such fraction, so it takes valid input only. Text
 * turns results into strings, with "overflow" for an empty one.
 */
#include "helpers/rational.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace {

constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

Rational R(std::int64_t num, std::int64_t den = 1)
{
    return Rational::Make(num, den).value();
}

std::string Text(const std::optional<Rational> &r)
{
    return r ? RationalText(*r) : "overflow";
}

TEST(Rational, MakeReducesAndKeepsTheSignInTheNumerator)
{
    // The range applies to the reduced fraction: kMin / kMin is 1, though kMin alone is refused
    // below.
    const struct {
        std::int64_t num, den;
        const char *text;
    } cases[] = {
        {4, 6, "2/3"}, {4, -6, "-2/3"}, {-4, -6, "2/3"}, {0, -5, "0"}, {-8, 2, "-4"},
        {kMax, kMax, "1"}, {kMin, 2, "-4611686018427387904"}, {kMin, kMin, "1"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.num) + "/" + std::to_string(c.den));
        EXPECT_EQ(Text(Rational::Make(c.num, c.den)), c.text);
    }
    EXPECT_FALSE(Rational::Make(1, 0));
    // -2^63 would make negation overflow, so it is out of range.
    EXPECT_FALSE(Rational::Make(kMin, 1));
    EXPECT_FALSE(Rational::Make(1, kMin));
}

TEST(Rational, ArithmeticIsExactAndReportsOverflow)
{
    EXPECT_EQ(Text(Add(R(1, 3), R(1, 6))), "1/2");
    EXPECT_EQ(Text(Sub(R(1, 2), R(1, 2))), "0");
    EXPECT_EQ(Sub(R(1, 2), R(1, 2)).value().Den(), 1);
    EXPECT_EQ(Text(Mul(R(2, 3), R(-9, 4))), "-3/2");
    EXPECT_EQ(Text(Div(R(2, 3), R(-4, 9))), "-3/2");
    // Cancelling first: the plain products would overflow, the result does not.
    EXPECT_EQ(Text(Mul(R(kMax, 2), R(2, kMax))), "1");

    EXPECT_FALSE(Div(R(1), R(0)));
    EXPECT_FALSE(Add(R(kMax), R(1)));
    // The difference, -2^63, fits the integer type but not a Rational.
    EXPECT_FALSE(Sub(R(-kMax), R(1)));
    EXPECT_FALSE(Mul(R(kMax), R(2)));
    // Neighbouring numbers share no factor, so the common denominator is their full product.
    EXPECT_FALSE(Add(R(1, kMax), R(1, kMax - 1)));
    EXPECT_EQ(Text(Add(R(kMax - 1), R(1))), std::to_string(kMax));
}

} // namespace
