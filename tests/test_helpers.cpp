/*
 * Checks the helpers that turn numbers into text and text into numbers, round halves to even and
 * draw random numbers. Most tests walk a table of inputs and expected results. The parser tables
 * go through ExpectInteger and ExpectReal, which compare both the value and the reported error
 * position. The random tests share one generator whose seed comes from a replaceable tick source;
 * the Chance fixture installs its own source before each test and removes it afterwards, so a test
 * sets ticks first, then reseeds, then draws.
 */
#include "helpers/chance.h"
#include "helpers/numtext.h"
#include "helpers/parse.h"
#include "helpers/rounding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace {

// ---------------------------------------------------------------- IntegerText

TEST(IntegerText, SignAndLimits)
{
    // The lowest 64-bit value has no positive counterpart, so a formatter that simply negates its
    // input would overflow on the last case.
    const struct {
        std::int64_t value;
        const char *text;
    } cases[] = {
        {0, "0"},
        {7, "7"},
        {-7, "-7"},
        {1000, "1000"},
        {2147483647, "2147483647"},
        {-2147483648LL, "-2147483648"},
        {std::numeric_limits<std::int64_t>::max(), "9223372036854775807"},
        {std::numeric_limits<std::int64_t>::min(), "-9223372036854775808"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(IntegerText(c.value), c.text) << c.value;
}

// ---------------------------------------------------------------- FixedText

struct FixedCase {
    // Holds each double literal exactly, so the cast back in the loop restores the same double and
    // selects the double overload.
    long double value;
    // A minimum, filled with blanks on the left: 3.0 with width 6 and one decimal gives three
    // blanks and "3.0", while 123456 with width 2 keeps all its digits.
    int width;
    int decimals;
    const char *text;
};

// The sign survives even when every printed digit is zero: -0.4 without decimals gives "-0". A
// half moves away from zero, so 2.5 gives 3 and -2.5 gives -3.
TEST(FixedText, DoubleHalvesAwayFromZeroAndSignBit)
{
    // Rounding may carry into a new leading digit, as 9.96 becomes "10.0" and 99.995 becomes
    // "100.00". The double nearest to 1.005 is slightly smaller than 1.005, yet must still count
    // as a half.
    const FixedCase cases[] = {
        {2.5, 1, 0, "3"},
        {-2.5, 1, 0, "-3"},
        {0.5, 1, 0, "1"},
        {1.5, 1, 0, "2"},
        {-0.4, 1, 0, "-0"},
        {-0.0, 1, 0, "-0"},
        {0.0, 1, 0, "0"},
        {0.3, 2, 1, "0.3"},
        {9.96, 2, 1, "10.0"},
        {0.04, 2, 1, "0.0"},
        {0.05, 2, 1, "0.1"},
        {0.125, 1, 2, "0.13"},
        {2.675, 1, 2, "2.68"},  // the double lies just below the half
        {1.005, 1, 2, "1.01"},
        {99.995, 1, 2, "100.00"},
        {-0.0004, 5, 3, "-0.000"},
        {-1.5, 5, 3, "-1.500"},
        {0.007, 1, 3, "0.007"},
        {-0.0, 5, 3, "-0.000"},
        {3.0, 6, 1, "   3.0"},
        {-3.0, 4, 0, "  -3"},
        {123456.0, 2, 0, "123456"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(FixedText(static_cast<double>(c.value), c.width, c.decimals), c.text)
            << static_cast<double>(c.value) << " w=" << c.width << " d=" << c.decimals;
}

TEST(FixedText, ExtendedQuotients)
{
    const struct {
        int numerator;
        int denominator;
        const char *text;
    } cases[] = {
        {1, 8, "0.13"},
        {-1, 8, "-0.13"},
        {2, 3, "0.67"},
        {-2, 3, "-0.67"},
        {5, 8, "0.63"},
        {0, 5, "0.00"},
        {0, -5, "-0.00"},
        {7, 8, "0.88"},
        {-9, 8, "-1.13"},
        {1, 200, "0.01"},  // 0.005 exactly: the half goes up
        {199, 200, "1.00"},
        {-1, 3, "-0.33"},
        {12, 1, "12.00"},
    };
    for (const auto &c : cases) {
        // Both operands are converted before dividing. Integer division would turn 1/8 into 0, and
        // 0/-5 would lose the negative zero that the table expects as "-0.00".
        const long double q = static_cast<long double>(c.numerator) / static_cast<long double>(c.denominator);
        EXPECT_EQ(FixedText(q, 4, 2), c.text) << c.numerator << "/" << c.denominator;
    }
}

TEST(FixedText, ToleranceDependsOnOverload)
{
    // 0.125 - 2^-60 lies within the double tolerance of the half but outside the extended one.
    const long double justBelow = 0.125L - std::ldexp(1.0L, -60);
    // The value needs 57 significant bits. Where long double has only a double's 53, the
    // subtraction rounds back to 0.125 and the text becomes "0.13".
    EXPECT_EQ(FixedText(justBelow, 1, 2), "0.12");
    // Doubles just below 0.125 are 2^-56 apart, so this value is two steps under the half and is
    // still rounded up.
    EXPECT_EQ(FixedText(static_cast<double>(0.125 - std::ldexp(1.0, -55)), 1, 2), "0.13");
}

// ---------------------------------------------------------------- ParseInteger

struct IntCase {
    const char *text;
    std::int32_t value;
    // 0 means the text was accepted; otherwise the 1-based position of the character that stopped
    // the parser, or length + 1 when the text ended too soon. So "4a" gives 2 and "-" gives 2 as
    // well.
    int errorPos;
};

void ExpectInteger(const std::string &text, std::int32_t value, int errorPos)
{
    // No case expects -1, so a parser that leaves the position unset fails the comparison.
    int pos = -1;
    const std::int32_t got = ParseInteger(text, pos);
    EXPECT_EQ(got, value) << '"' << text << '"';
    EXPECT_EQ(pos, errorPos) << '"' << text << '"';
}

TEST(ParseInteger, DecimalTexts)
{
    // Overflow is reported at the digit that leaves the range: "2147483648" fails at its tenth
    // digit, "18446744073709551617" only at its eleventh, because 1844674407 still fits. A sign
    // moves the position by one. Leading zeros don't count towards the range, and every rejected
    // text yields 0.
    const IntCase cases[] = {
        {"42", 42, 0},
        {" 42", 42, 0},
        {"\t 42", 42, 0},
        {"+42", 42, 0},
        {"-42", -42, 0},
        {"007", 7, 0},
        {"-0", 0, 0},
        {"000", 0, 0},
        {"42 ", 0, 3},
        {"1.5", 0, 2},
        {"4a", 0, 2},
        {"", 0, 1},
        {"   ", 0, 4},
        {"-", 0, 2},
        {"+-1", 0, 2},
        {"- 1", 0, 2},
        {"2147483647", 2147483647, 0},
        {"2147483648", 0, 10},
        {"-2147483648", -2147483647 - 1, 0},
        {"-2147483649", 0, 11},
        {"00000000002147483647", 2147483647, 0},
        {"99999999999", 0, 10},
        // 2^32 and 2^64 + 1 wrap to small numbers in 32 and 64 bits
        {"4294967296", 0, 10},
        {"4294967301", 0, 10},
        {"18446744073709551617", 0, 11},
        {"-18446744073709551617", 0, 12},
        {"0000000000000000000000000000042", 42, 0},
    };
    for (const auto &c : cases)
        ExpectInteger(c.text, c.value, c.errorPos);
}

TEST(ParseInteger, BasePrefixes)
{
    // Prefixed numbers may fill all 32 bits and are read as two's complement, so $FFFFFFFF is -1
    // and a minus in front makes it 1. A ninth significant hex digit is refused where it stands:
    // position 10 after "$", 11 after "0x". A digit foreign to the base, like the 2 in "%102", is
    // an ordinary error at its own position.
    const IntCase cases[] = {
        {"$1F", 31, 0},
        {"$1f", 31, 0},
        {"x1F", 31, 0},
        {"X10", 16, 0},
        {"0x10", 16, 0},
        {"0X10", 16, 0},
        {"-0x10", -16, 0},
        {"%101", 5, 0},
        {"&17", 15, 0},
        {"$FFFFFFFF", -1, 0},
        {"$80000000", -2147483647 - 1, 0},
        {"-$FFFFFFFF", 1, 0},
        {"$100000000", 0, 10},
        {"$10000000000000001", 0, 10},
        {"0x10000000000000001", 0, 11},
        {"%102", 0, 4},
        {"&8", 0, 2},
        {"$G", 0, 2},
        {"0x", 0, 3},
        {"$", 0, 2},
        {"$0", 0, 0},
        {"0$1", 0, 2},
        {"12x", 0, 3},
    };
    for (const auto &c : cases)
        ExpectInteger(c.text, c.value, c.errorPos);
}

TEST(ParseInteger, OneCharacterTexts)
{
    for (int code = 0; code < 256; ++code) {
        const char c = static_cast<char>(code);
        // Built with a count, so code 0 gives a text of one zero byte instead of an empty one.
        const std::string text(1, c);
        if (c >= '0' && c <= '9') {
            ExpectInteger(text, c - '0', 0);
        } else if (std::string(" \t+-$%&xX").find(c) != std::string::npos) {
            // These characters may begin a number, so the fault is the missing rest at position 2;
            // other non-digits fail at position 1.
            ExpectInteger(text, 0, 2);
        } else {
            ExpectInteger(text, 0, 1);
        }
    }
}

TEST(ParseInteger, OverlongText)
{
    ExpectInteger(std::string(255, ' ') , 0, 256);  // all blanks: ends before a number
    // 255 characters are still accepted, here 254 zeros and a 7.
    ExpectInteger(std::string(254, '0') + "7", 7, 0);
    // One character more is refused at position 256. The value is 0 either way, so only the
    // position shows the refusal.
    ExpectInteger(std::string(256, '0'), 0, 256);
}

// ---------------------------------------------------------------- ParseReal

struct RealCase {
    const char *text;
    double value;
    int errorPos;
};

void ExpectReal(const std::string &text, double value, int errorPos)
{
    int pos = -1;
    const double got = ParseReal(text, pos);
    EXPECT_EQ(got, value) << '"' << text << '"';
    EXPECT_EQ(pos, errorPos) << '"' << text << '"';
}

TEST(ParseReal, NumbersAndErrorPositions)
{
    // Digits may be missing on one side of the point but not on both: "3." and ".5" pass, "."
    // fails at 2. An exponent needs at least one digit, so "2e+" fails at 4. The base prefixes of
    // ParseInteger don't apply, which stops "0x10" at the x.
    const RealCase cases[] = {
        {"1.5", 1.5, 0},
        {"-0.25", -0.25, 0},
        {" 3", 3.0, 0},
        {"\t+3", 3.0, 0},
        {"3.", 3.0, 0},
        {".5", 0.5, 0},
        {"-.5", -0.5, 0},
        {"2e3", 2000.0, 0},
        {"1E-2", 0.01, 0},
        {"1.5e+1", 15.0, 0},
        {"0.1", 0.1, 0},
        {"1,5", 0.0, 2},
        {"", 0.0, 1},
        {"-", 0.0, 2},
        {".", 0.0, 2},
        {"-.", 0.0, 3},
        {"-e1", 0.0, 2},
        {"2e", 0.0, 3},
        {"2e+", 0.0, 4},
        {"2ex", 0.0, 3},
        {"2e1.5", 0.0, 4},
        {"2 ", 0.0, 2},
        {"1/2", 0.0, 2},
        {"1..2", 0.0, 3},
        {"Inf", 0.0, 1},
        {"NaN", 0.0, 1},
        {"0x10", 0.0, 2},
    };
    for (const auto &c : cases)
        ExpectReal(c.text, c.value, c.errorPos);

    int pos = -1;
    const double negativeZero = ParseReal("-0", pos);
    EXPECT_EQ(pos, 0);
    EXPECT_TRUE(std::signbit(negativeZero));
}

// The range is judged by the whole value, not by the exponent alone: 0.001e310 is 1e307 and
// passes, and a zero mantissa allows any exponent. Values too small become 0 without an error. A
// syntax error wins over the range, so the last case reports the x at 14 instead of the e at 2.
TEST(ParseReal, HugeAndTinyExponents)
{
    // Beyond the double range: rejected at the exponent letter, never infinity.
    const RealCase cases[] = {
        {"1e309", 0.0, 2},
        {"-1e309", 0.0, 3},
        {"12.5E400", 0.0, 5},
        {"1e99999999999", 0.0, 2},
        {"1e308", 1e308, 0},
        {"0.001e310", 1e307, 0},
        {"1.7976931348623157e308", std::numeric_limits<double>::max(), 0},
        {"0e99999999999", 0.0, 0},
        {"1e-99999999999", 0.0, 0},
        {"1e-400", 0.0, 0},
        {"1e99999999999x", 0.0, 14},
    };
    for (const auto &c : cases)
        ExpectReal(c.text, c.value, c.errorPos);

    // The smallest subnormal double must survive; flushing it to zero would fail the comparison
    // below.
    int pos = -1;
    const double tiny = ParseReal("4.9406564584124654e-324", pos);
    EXPECT_EQ(pos, 0);
    EXPECT_EQ(tiny, std::numeric_limits<double>::denorm_min());

    // 252 characters stay within the length limit, while the 250-digit exponent is far too large
    // for any built-in integer type.
    const std::string longExponent = "1e" + std::string(250, '9');
    EXPECT_EQ(ParseReal(longExponent, pos), 0.0);
    EXPECT_EQ(pos, 2);
}

TEST(ParseReal, OverlongText)
{
    ExpectReal("1." + std::string(253, '0'), 1.0, 0);
    // 10^255 - 1 differs from 1e255 by far less than a double can resolve, so both are the same
    // double.
    ExpectReal(std::string(255, '9'), 1e255, 0);
    ExpectReal("1." + std::string(254, '0'), 0.0, 256);
}

// Digits of p/q written out exactly: q divides 1000, so three decimals always suffice.
std::string ExactDecimal(int p, int q, bool padded)
{
    // The division 1000 / q leaves no remainder for the divisors used: -9/8 becomes -9 * 125 =
    // -1125 and is written "-1.125".
    const int thousandths = p * (1000 / q);
    const int magnitude = thousandths < 0 ? -thousandths : thousandths;
    // Written separately, because -1/2 gives 500 / 1000 = 0 as its whole part, which carries no
    // sign.
    std::string text = thousandths < 0 ? "-" : "";
    text += std::to_string(magnitude / 1000);
    // Adding 1000 and cutting the first digit keeps three places: remainder 0 becomes "1000", then
    // "000".
    std::string fraction = std::to_string(1000 + magnitude % 1000).substr(1);
    if (!padded) {
        while (!fraction.empty() && fraction.back() == '0')
            fraction.pop_back();
    }
    // Without padding a whole number loses all its zeros and the point too: 16/8 gives "2", padded
    // "2.000".
    if (!fraction.empty())
        text += "." + fraction;
    return text;
}

TEST(ParseReal, ExactDecimalsOfSlopesEqualTheDoubleQuotient)
{
    int checked = 0;
    for (int q : {1, 2, 4, 5, 8}) {
        for (int p = -9 * q; p <= 9 * q; ++p) {
            // Quotients such as 11/5 have no exact binary form, so "2.2" must be read as the very
            // double that the division rounds to.
            const double expected = static_cast<double>(p) / static_cast<double>(q);
            for (bool padded : {false, true}) {
                const std::string text = ExactDecimal(p, q, padded);
                int pos = -1;
                const double got = ParseReal(text, pos);
                ASSERT_EQ(pos, 0) << text;
                ASSERT_EQ(got, expected) << text << " for " << p << "/" << q;
                ++checked;
            }
        }
    }
    // Fails if the loops ever run without comparing anything.
    EXPECT_GT(checked, 0);
}

// ---------------------------------------------------------------- RoundHalfEven

TEST(RoundHalfEven, TiesGoToEven)
{
    // The cases above 2^53 would be changed by a detour through double: 9007199254740993 is odd
    // and would move to an even neighbour.
    const struct {
        long double x;
        std::int64_t rounded;
    } cases[] = {
        {0.5L, 0},   {1.5L, 2},   {2.5L, 2},   {3.5L, 4},    {-0.5L, 0},
        {-1.5L, -2}, {-2.5L, -2}, {2.4999L, 2}, {2.5001L, 3}, {-2.6L, -3},
        {0.0L, 0},   {7.0L, 7},   {4000000000.5L, 4000000000LL},
        // beyond a double's 53 bits, and the ends of 64 bits
        {9007199254740992.5L, 9007199254740992LL}, {9007199254740993.5L, 9007199254740994LL},
        {9007199254740993.0L, 9007199254740993LL},
        {9223372036854775807.0L, std::numeric_limits<std::int64_t>::max()},
        {-9223372036854775808.0L, std::numeric_limits<std::int64_t>::min()},
    };
    for (const auto &c : cases)
        EXPECT_EQ(RoundHalfEven(c.x), c.rounded) << static_cast<double>(c.x);
}

// ---------------------------------------------------------------- Chance

class Chance : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The lambda reads ticks when it is called, so a test can change the value between two
        // reseeds.
        SetTickSource([this] { return ticks; });
    }
    // The installed lambda points into this fixture object and must not stay behind when the
    // object is destroyed.
    void TearDown() override { SetTickSource({}); }

    // Draws from the shared generator, so two calls in a row continue one sequence.
    static std::vector<std::int32_t> Draw(int count, std::int32_t n)
    {
        std::vector<std::int32_t> values;
        for (int i = 0; i < count; ++i)
            values.push_back(RandomBelow(n));
        return values;
    }

    std::uint32_t ticks = 0;
};

TEST_F(Chance, SameTickGivesSameNumbers)
{
    ticks = 123456;
    Reseed();
    const auto first = Draw(50, 100);
    Reseed();  // same counter value, same seed as before: the sequence starts again
    EXPECT_EQ(Draw(50, 100), first);

    ticks = 123457;
    Reseed();
    // Whole lists are compared, so single numbers that happen to agree don't matter.
    EXPECT_NE(Draw(50, 100), first);
}

TEST_F(Chance, ReseedsWithoutDrawActAsTheLast)
{
    ticks = 42;
    Reseed();
    const auto expected = Draw(20, 1000);

    // Reseeds with no draw between them must leave no trace; only the last tick, 42, decides the
    // sequence.
    ticks = 7;
    Reseed();
    ticks = 8;
    Reseed();
    ticks = 42;
    Reseed();
    EXPECT_EQ(Draw(20, 1000), expected);
}

TEST_F(Chance, DrawsContinueTheSequenceUntilTheNextReseed)
{
    ticks = 99;
    Reseed();
    const auto whole = Draw(10, 50);
    Reseed();
    const auto firstHalf = Draw(5, 50);
    const auto secondHalf = Draw(5, 50);
    EXPECT_EQ(std::vector<std::int32_t>(whole.begin(), whole.begin() + 5), firstHalf);
    EXPECT_EQ(std::vector<std::int32_t>(whole.begin() + 5, whole.end()), secondHalf);
}

TEST_F(Chance, ValuesStayBelowNAndCoverTheRange)
{
    ticks = 2024;
    Reseed();
    for (std::int32_t n : {1, 2, 8, 9, 11, 100, 2147483647}) {
        // Coverage is tracked up to n = 100 only. For 2147483647 the list stays empty, since 2000
        // draws could never reach every value, and just the bounds are checked.
        std::vector<bool> seen(n <= 100 ? static_cast<std::size_t>(n) : 0, false);
        // With n = 100, a given value is missed by 2000 even draws with a chance of about 2 in
        // 10^9; the fixed tick makes the outcome repeatable as well.
        for (int i = 0; i < 2000; ++i) {
            const std::int32_t v = RandomBelow(n);
            ASSERT_GE(v, 0) << n;
            ASSERT_LT(v, n) << n;
            if (!seen.empty())
                seen[static_cast<std::size_t>(v)] = true;
        }
        for (std::size_t v = 0; v < seen.size(); ++v)
            EXPECT_TRUE(seen[v]) << "n=" << n << " never gave " << v;
    }
}

TEST_F(Chance, RealClockIsUsedAgainAfterRestore)
{
    int calls = 0;
    // Takes the place of the fixture's source and refers to a local variable, so it has to be
    // removed before the test body ends.
    SetTickSource([&calls] {
        ++calls;
        return 5u;
    });
    Reseed();
    EXPECT_EQ(calls, 1);
    SetTickSource({});
    Reseed();
    // A count still at 1 shows that the second reseed no longer asked the removed source.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(RandomBelow(1), 0);
}

} // namespace
