#include "rules/slope.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace {

bool EndsWith(const std::string &text, const std::string &end)
{
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

struct Check {
    TPoint p, q;
    const char *numerator, *denominator, *answer;
    std::string verdict;
};

const std::string rr = "Der Zaehler ist richtig. Der Nenner ist richtig.";
const std::string ff = "Der Zaehler ist falsch. Der Nenner ist falsch.";
const std::string rf = "Der Zaehler ist richtig. Der Nenner ist falsch.";
const std::string sign = "Das Vorzeichen des Differenzenquotienten ist falsch.";
const std::string ok = " Die Steigung (m) ist richtig.";
const std::string wrong = " Die Steigung ist falsch. m=";

// Each verdict, and whether it counts as all right: exactly when all three fields are.
void ExpectVerdicts(const std::vector<Check> &cases)
{
    for (const Check &c : cases) {
        const SlopeEntries entries{c.answer, c.numerator, c.denominator};
        EXPECT_EQ(SlopeVerdict(c.p, c.q, entries), c.verdict)
            << "P(" << c.p.X << "|" << c.p.Y << ") Q(" << c.q.X << "|" << c.q.Y << ") " << c.numerator << " / "
            << c.denominator << " m=" << c.answer;
        EXPECT_EQ(SlopeAllRight(c.p, c.q, entries), c.verdict == rr + ok) << c.verdict;
    }
}

TEST(SlopeVerdict, SlopeVerdicts)
{
    const TPoint o{0, 0}, q41{4, 1};
    ExpectVerdicts({
        // rise 1, run 4: decimal and fraction answers
        {o, q41, "1", "4", "0.25", rr + ok},
        {o, q41, "1", "4", ".25", rr + ok},
        {o, q41, "1", "4", "1/4", rr + ok},
        {o, q41, "1", "4", "2/8", rr + ok},
        {o, q41, "1", "4", "0.3", rr + wrong + "0.25"},
        {o, q41, "1", "4", "-1/4", rr + wrong + "0.25"},
        // read whole: the German decimal comma, a fraction of any equal value; no digit by position
        {o, q41, "1", "4", "0,25", rr + ok},
        {o, q41, "1", "4", " 1/4 ", rr + ok},
        {o, q41, "1", "4", "+2/8", rr + ok},
        {o, q41, "1", "4", "12/48", rr + ok},
        {o, q41, "1", "4", "1 / 4", rr + ok},
        {o, q41, "1", "4", "1/45", rr + wrong + "0.25"},
        {o, q41, "1", "4", "1x4", rr + wrong + "0.25"},
        {o, q41, "1", "4", "0,3", rr + wrong + "0.25"},
        {o, q41, "1", "4", "0.2500000000000001", rr + wrong + "0.25"},
        // the long minus of documents and some keyboards
        {o, q41, "\u22121", "4", "0,25", sign + ok},
        {{4, 0}, {-4, 2}, "2", "\u22128", "\u22121/4", rr + ok},
        // the sign verdict replaces the field verdicts; magnitudes alone are judged otherwise
        {o, q41, "-1", "4", "0.25", sign + ok},
        {o, q41, "1", "-4", "0.3", sign + wrong + "0.25"},
        {o, q41, "-1", "-4", "0.25", rr + ok},
        {o, q41, "2", "8", "0.25", ff + ok},
        {o, q41, "-2", "8", "1/4", sign + ok},
        {o, q41, "1", "2", "0.25", rf + ok},
        // other slopes and their two-decimal texts
        {o, {3, 1}, "1", "3", "0.33", rr + wrong + "1/3 (≈ 0.33)"},
        {o, {3, 1}, "1", "3", "2/6", rr + ok},
        {o, {3, 1}, "-1", "3", "1/3", sign + ok},
        {{-5, 2}, {4, -4}, "-6", "9", "-2/3", rr + ok},
        {{-5, 2}, {4, -4}, "6", "9", "-0.67", sign + wrong + "-2/3 (≈ -0.67)"},
        {{-5, 2}, {4, -4}, "-6", "-9", "-2/3", sign + ok},
        {{-5, 2}, {4, -4}, "-6", "9", "-0.66", rr + wrong + "-2/3 (≈ -0.67)"},
        {o, {1, 3}, "3", "1", "3", rr + ok},
        {o, {1, 3}, "3", "1", "3.0", rr + ok},
        {o, {1, 3}, "3", "1", "3/1", rr + ok},
        {o, {1, 3}, "3", "1", "2", rr + wrong + "3.00"},
        {{-4, 0}, {4, 1}, "1", "8", "0.125", rr + ok},
        {{-4, 0}, {4, 1}, "1", "8", "0.12", rr + wrong + "1/8 (≈ 0.13)"},
        {{4, 0}, {-4, 1}, "1", "-8", "-1/8", rr + ok},
        {{4, 0}, {-4, 1}, "1", "-8", "0", rr + wrong + "-1/8 (≈ -0.13)"},
        {{-4, 0}, {4, 5}, "5", "8", "0.6", rr + wrong + "5/8 (≈ 0.63)"},
        {{-4, 0}, {4, 5}, "5", "8", "0,625", rr + ok},
        {{0, 0}, {2, -3}, "-3", "2", "-1,50", rr + ok},
        {{0, 0}, {2, -3}, "-3", "2", "1.5", rr + wrong + "-1.50"},
        // horizontal lines: no sign verdict for a slope of 0, and zero is written without a minus
        {{-2, 3}, {2, 3}, "0", "4", "0", rr + ok},
        {{-2, 3}, {2, 3}, "0", "-4", "0", rr + ok},
        {{2, 3}, {-2, 3}, "0", "-4", "1", rr + wrong + "0.00"},
        {{2, 3}, {-2, 3}, "0", "-4", "0", rr + ok},
        {{2, 3}, {-2, 3}, "0", "-4", "-0", rr + ok},
    });
}

TEST(SlopeVerdict, UnreadableEntriesAreJudgedWrongWithoutAVerdictFromGarbage)
{
    const TPoint o{0, 0}, q41{4, 1};
    ExpectVerdicts({
        // answers that are neither a decimal nor a fraction, and a zero denominator
        {o, q41, "1", "4", "", rr + wrong + "0.25"},
        {o, q41, "1", "4", "a", rr + wrong + "0.25"},
        {o, q41, "1", "4", "1/", rr + wrong + "0.25"},
        {o, q41, "1", "4", "12/5", rr + wrong + "0.25"},
        {o, q41, "1", "4", "1/4x", rr + wrong + "0.25"},
        {o, q41, "1", "4", "- 1/4", rr + wrong + "0.25"},
        {o, q41, "1", "4", "5/0", rr + wrong + "0.25"},
        {o, q41, "1", "4", "-", rr + wrong + "0.25"},
        {o, q41, "1", "4", "-1/", rr + wrong + "0.25"},
        {o, q41, "1", "4", "-5/0", rr + wrong + "0.25"},
        {{-2, 3}, {2, 3}, "0", "4", "0/0", rr + wrong + "0.00"},
        {{-2, 3}, {2, 3}, "0", "4", "0/", rr + wrong + "0.00"},
        // an empty, zero or unreadable denominator field: no sign verdict from a division by zero
        {o, q41, "-1", "", "0.25", rf + ok},
        {o, q41, "-1", "0", "0.25", rf + ok},
        {o, q41, "1", "vier", "1/4", rf + ok},
        {{-2, 3}, {2, 3}, "0", "0", "0", rf + ok},
        {{-2, 3}, {2, 3}, "", "", "", rf + wrong + "0.00"},
        // the most negative whole number has no 32-bit magnitude
        {o, q41, "-2147483648", "-2147483648", "0.25", ff + ok},
    });
}

// For every task: the correction that a wrong answer shows, typed as the
// answer, is judged right, and no correction writes a minus on zero.
TEST(SlopeVerdict, TheCorrectionShownIsJudgedRightWhenTyped)
{
    const std::string marker = " Die Steigung ist falsch. m=";
    int tasks = 0;
    for (std::int32_t px = -5; px <= 5; ++px)
        for (std::int32_t py = -5; py <= 5; ++py)
            for (std::int32_t qx = -4; qx <= 4; ++qx)
                for (std::int32_t qy = -4; qy <= 4; ++qy) {
                    if (qx == px)
                        continue;
                    const TPoint p{px, py}, q{qx, qy};
                    const std::string wrong = SlopeVerdict(p, q, {"?", "", ""});
                    const std::size_t at = wrong.find(marker);
                    ASSERT_NE(at, std::string::npos) << wrong;
                    const std::string correction = wrong.substr(at + marker.size());
                    ASSERT_EQ(correction, SlopeCorrection(p, q));
                    ASSERT_EQ(correction.find("-0.00"), std::string::npos) << correction;
                    const std::string typed = correction.substr(0, correction.find(' '));
                    ASSERT_TRUE(EndsWith(SlopeVerdict(p, q, {typed, "", ""}), " Die Steigung (m) ist richtig."))
                        << "P(" << px << "|" << py << ") Q(" << qx << "|" << qy << ") typed " << typed;
                    ++tasks;
                }
    EXPECT_EQ(tasks, 8910);  // every pair of points a task can draw
}

// Points at the ends of 32 bits, where a difference taken in 32 bits would
// wrap, and typed numbers of 19 digits and more, which never wrap to a small one.
TEST(SlopeVerdict, LimitsOfWholeNumbersAndLongNumbers)
{
    constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    EXPECT_EQ(RationalText(SlopeThrough({kMin, kMin}, {kMax, kMax})), "1");
    EXPECT_EQ(RationalText(SlopeThrough({kMin, kMax}, {kMax, kMin})), "-1");
    EXPECT_EQ(RationalText(SlopeThrough({0, kMin}, {1, kMax})), "4294967295");
    EXPECT_EQ(RationalText(SlopeThrough({kMax, 0}, {kMin, 1})), "-1/4294967295");
    EXPECT_EQ(InterceptVerdict({-1, kMin}, {1, kMax}), "                 c = -0.500");
    EXPECT_EQ(InterceptVerdict({kMin, 0}, {kMax, 1}), "                 c = 0.500");

    const TPoint o{0, 0}, q11{1, 1};
    const std::string fr = "Der Zaehler ist falsch. Der Nenner ist richtig.";
    ExpectVerdicts({
        {o, {1, kMin}, "-2147483648", "1", "-2147483648", rr + ok},
        {o, {-1, kMax}, "2147483647", "-1", "-2147483647", rr + ok},
        {o, q11, "1", "1", "999999999999999999/999999999999999999", rr + ok},
        // 2^64 + 1, which wraps to 1 in 64 bits; 19 and 20 digits
        {o, q11, "18446744073709551617", "1", "1", fr + ok},
        {o, q11, "1", "18446744073709551617", "1", rf + ok},
        {o, q11, "1", "1", "18446744073709551617/18446744073709551617", rr + wrong + "1.00"},
        {o, q11, "1", "1", "1,0000000000000000000", rr + wrong + "1.00"},
        {o, q11, "1", "1", "1000000000000000001/1000000000000000001", rr + wrong + "1.00"},
    });
}

TEST(SlopeVerdict, BeforeTheFirstTaskAsksForOne)
{
    const std::string noTask = "Es gibt noch keine Aufgabe. Drücke zuerst „Neue Punkte“.";
    EXPECT_EQ(SlopeVerdict({0, 0}, {0, 0}, {"1/4", "1", "0"}), noTask);
    EXPECT_EQ(InterceptVerdict({0, 0}, {0, 0}), "                 " + noTask);
}

TEST(SlopeText, WholeNumbersAndReducedFractions)
{
    struct Case {
        int rise, run;
        const char *text;
    };
    const Case cases[] = {
        {4, 2, "2"},     {-3, 1, "-3"},   {3, 2, "3/2"},  {-6, 9, "-2/3"}, {1, -2, "-1/2"}, {0, 4, "0"},
        {0, -4, "0"},   {9, -9, "-1"},   {-9, 8, "-9/8"}, {8, 9, "8/9"},  {-9, -7, "9/7"}, {6, -4, "-3/2"},
        {-1, 9, "-1/9"}, {2, -6, "-1/3"}, {5, 5, "1"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(SlopeText(static_cast<double>(c.rise) / c.run), c.text)
            << c.rise << "/" << c.run;
    EXPECT_EQ(SlopeText(-0.0), "0");
}

} // namespace
