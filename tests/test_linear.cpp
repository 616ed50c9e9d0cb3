#include "helpers/linear.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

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

std::string Text(const std::optional<Linear> &l)
{
    return l ? RationalText(l->a) + " | " + RationalText(l->b) : "unreadable";
}

TEST(Rational, MakeReducesAndKeepsTheSignInTheNumerator)
{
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
    EXPECT_FALSE(Sub(R(-kMax), R(1)));
    EXPECT_FALSE(Mul(R(kMax), R(2)));
    EXPECT_FALSE(Add(R(1, kMax), R(1, kMax - 1)));
    EXPECT_EQ(Text(Add(R(kMax - 1), R(1))), std::to_string(kMax));
}

TEST(ReadSide, Table)
{
    // Expected "a | b" for a·x + b.
    const struct {
        const char *text;
        const char *expected;
    } cases[] = {
        // as the trainer writes the task
        {"3x + 7", "3 | 7"}, {"-12x - 5", "-12 | -5"}, {"1x", "1 | 0"}, {"0x + 4", "0 | 4"}, {"0x - 7", "0 | -7"},
        // x and its coefficient
        {"x", "1 | 0"}, {"-x", "-1 | 0"}, {"+x", "1 | 0"}, {"3·x", "3 | 0"}, {"3*x", "3 | 0"}, {"3 x", "3 | 0"},
        {"X", "1 | 0"},
        // decimals, read exactly
        {"1,5x", "3/2 | 0"}, {"1.5", "0 | 3/2"}, {"0,125", "0 | 1/8"}, {"2,50", "0 | 5/2"},
        {"0,50000000000000000000000", "0 | 1/2"},
        // fractions and division by a number
        {"2/3", "0 | 2/3"}, {"-2/3x", "-2/3 | 0"}, {"2/3 x", "2/3 | 0"}, {"x/2", "1/2 | 0"},
        {"(2x+1)/3", "2/3 | 1/3"}, {"6x : 3", "2 | 0"}, {"-4/6", "0 | -2/3"},
        // sums in any order, blanks, the minus sign U+2212
        {" 7 - x + 2x ", "1 | 7"}, {"−3x − 2", "-3 | -2"}, {"x - x", "0 | 0"}, {"\xC2\xA0" "5\t", "0 | 5"},
        // brackets
        {"3(x+2)", "3 | 6"}, {"-(x-1)", "-1 | 1"}, {"(x+1)·2", "2 | 2"}, {"2 - 3(x - 4)", "-3 | 14"},
        {"((((x))))", "1 | 0"}, {"x·(x - x + 2)", "2 | 0"},
        {"9223372036854775807", "0 | 9223372036854775807"},

        // unreadable
        {"", "unreadable"}, {"   ", "unreadable"}, {"x x", "unreadable"}, {"3(x", "unreadable"},
        {"3x)", "unreadable"}, {"2x·x", "unreadable"}, {"(x+1)(x-1)", "unreadable"}, {"1/0", "unreadable"},
        {"x/x", "unreadable"}, {"1/(x-1)", "unreadable"}, {"1/(2-2)", "unreadable"}, {"3x +", "unreadable"},
        {"+", "unreadable"}, {"--x", "unreadable"}, {"2·-3", "unreadable"}, {"x3", "unreadable"},
        {"3 4", "unreadable"}, {"1,", "unreadable"}, {",5", "unreadable"}, {"1,5,3", "unreadable"},
        {"x²", "unreadable"}, {"y", "unreadable"}, {"3x = 2", "unreadable"},
        // overflow is unreadable, never wrapped
        {"99999999999999999999x", "unreadable"}, {"9223372036854775808", "unreadable"},
        {"4611686018427387904·2", "unreadable"}, {"9223372036854775807 + 1", "unreadable"},
        {"0,1234567890123456789012", "unreadable"}, {"1/3037000501 + 1/3037000500", "unreadable"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Text(ReadSide(c.text)), c.expected);
    }
}

TEST(ReadSide, DeepBracketsAreRefusedWithoutExhaustingTheStack)
{
    const std::string deep = std::string(100000, '(') + "x" + std::string(100000, ')');
    EXPECT_FALSE(ReadSide(deep));
    EXPECT_FALSE(ReadStep("+" + deep));
}

TEST(ReadStep, Table)
{
    const auto none = StepKind::None, add = StepKind::Add, sub = StepKind::Subtract, mul = StepKind::Multiply,
               div = StepKind::Divide;
    const struct {
        const char *text;
        bool readable;
        StepKind kind;
        const char *operand;  // "a | b"
    } cases[] = {
        {"", true, none, "0 | 0"}, {"  ", true, none, "0 | 0"},
        {"+5", true, add, "0 | 5"}, {"-3x", true, sub, "3 | 0"}, {"−4", true, sub, "0 | 4"},
        {"+ 2/3x", true, add, "2/3 | 0"}, {"-(2x-1)", true, sub, "2 | -1"}, {"+1,5", true, add, "0 | 3/2"},
        {":2", true, div, "0 | 2"}, {"/ 4", true, div, "0 | 4"}, {": (-3)", true, div, "0 | -3"},
        {":-3", true, div, "0 | -3"}, {"·(-1)", true, mul, "0 | -1"}, {"*(-2)", true, mul, "0 | -2"},
        {"· 2/3", true, mul, "0 | 2/3"},
        // readable, but no equivalence: left to the judge
        {"·x", true, mul, "1 | 0"}, {":0", true, div, "0 | 0"},

        {"5", false, none, ""}, {"x", false, none, ""}, {"+", false, none, ""}, {"·", false, none, ""},
        {"+-3", false, none, ""}, {"-3x+5", false, none, ""}, {"+(x", false, none, ""}, {"::2", false, none, ""},
        {"2+", false, none, ""}, {"+5 = 3", false, none, ""}, {"·2x·x", false, none, ""},
        {"+99999999999999999999", false, none, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        const auto step = ReadStep(c.text);
        ASSERT_EQ(step.has_value(), c.readable);
        if (step) {
            EXPECT_EQ(step->kind, c.kind);
            EXPECT_EQ(Text(std::optional<Linear>(step->operand)), c.operand);
        }
    }
}

std::size_t CodePoints(const std::string &utf8)
{
    std::size_t n = 0;
    for (const unsigned char c : utf8)
        n += (c & 0xC0) != 0x80;
    return n;
}

struct JudgeCase
{
    const char *name;
    std::int32_t A, B, C, D;
    std::vector<WorksheetRow> rows;
    const char *marks;  // rows 2 to 4: R right, W wrong, . not judged
    const char *sentence;
};

TEST(JudgeWorksheet, Table)
{
    // 2x + 1 = 5x + 3 has the solution -2/3.
    const WorksheetRow task{"2x + 1", "5x + 3", ""};
    auto withStep = [&task](const char *step) { return WorksheetRow{task.left, task.right, step}; };
    const WorksheetRow empty;

    const std::vector<JudgeCase> cases = {
        {"three right steps", 2, 1, 5, 3,
         {withStep("-5x"), {"-3x + 1", "3", "-1"}, {"-3x", "2", ":(-3)"}, {"x", "-2/3", ""}},
         "RRR", "Alles richtig. Die Lösung ist x = -2/3."},
        {"sides swapped and the solution unreduced", 2, 1, 5, 3,
         {withStep("-2x"), {"1", "3x+3", "-3"}, {"-2", "3x", ": 3"}, {"x", "-4/6", ""}},
         "RRR", "Alles richtig. Die Lösung ist x = -2/3."},
        {"right row without a step", 2, 1, 5, 3,
         {{"", "", ""}, {"-3x", "2", ""}, empty, empty},
         "R..", "Bisher alles richtig. Die Lösung ist noch nicht erreicht."},
        {"solution as an exact decimal, q = x", 4, 0, 0, 1,
         {{"4x", "0x + 1", ":4"}, {"0,25", "x", ""}, empty, empty},
         "R..", "Alles richtig. Die Lösung ist x = 1/4."},
        {"whole solution", 2, 1, 1, 5,
         {{"2x + 1", "1x + 5", "-x"}, {"x + 1", "5", "-1"}, {"x", "8/2", ""}, empty},
         "RR.", "Alles richtig. Die Lösung ist x = 4."},
        {"equivalent row that does not follow from its step", 2, 1, 5, 3,
         {withStep("-5x"), {"-6x + 2", "6", ""}, empty, empty},
         "W..", "Zeile 2 folgt nicht aus dem Schritt in Zeile 1."},
        {"step applied with the wrong sign", 2, 1, 5, 3,
         {withStep("-5x"), {"-3x + 1", "3", "+1"}, {"-3x", "2", ""}, empty},
         "RW.", "Zeile 3 folgt nicht aus dem Schritt in Zeile 2."},
        {"row with another solution", 2, 1, 5, 3,
         {withStep("-5x"), {"7x + 1", "3", ""}, empty, empty},
         "W..", "Zeile 2 hat eine andere Lösung als die Aufgabe."},
        {"unreadable row, the next still judged", 2, 1, 5, 3,
         {withStep("-5x"), {"-3x +", "3", "-1"}, {"-3x", "2", ""}, empty},
         "WR.", "Zeile 2 ist nicht lesbar."},
        {"row left empty above a filled one", 2, 1, 5, 3,
         {task, {"", " ", ""}, {"-3x", "2", ""}, empty},
         "WR.", "Zeile 2 ist unvollständig."},
        {"unreadable step", 2, 1, 5, 3,
         {withStep("-5x-"), {"-3x + 1", "3", ""}, empty, empty},
         "W..", "Der Schritt in Zeile 1 ist nicht lesbar."},
        {"multiplication by 0", 2, 1, 5, 3,
         {withStep("·0"), {"0", "0", ""}, empty, empty},
         "W..", "Mit 0 malnehmen oder durch 0 teilen ist keine Äquivalenzumformung (Zeile 1)."},
        {"division by 0 after the last row", 2, 1, 5, 3,
         {withStep("-5x"), {"-3x + 1", "3", ": 0"}, empty, empty},
         "W..", "Mit 0 malnehmen oder durch 0 teilen ist keine Äquivalenzumformung (Zeile 2)."},
        {"division by x", 2, 1, 5, 3,
         {withStep("-5x"), {"-3x + 1", "3", ":x"}, {"-3 + 1/x", "3/x", ""}, empty},
         "RW.", "Mit einem Term mit x malnehmen oder teilen ist keine Äquivalenzumformung (Zeile 2)."},
        {"no solution, finished", 3, 2, 3, 7,
         {{"3x + 2", "3x + 7", "-3x"}, {"2", "7", ""}, empty, empty},
         "R..", "Alles richtig. Die Gleichung hat keine Lösung."},
        {"every number, finished", 3, 7, 3, 7,
         {{"3x + 7", "3x + 7", "-3x"}, {"7", "7", "-7"}, {"0", "0", ""}, empty},
         "RR.", "Alles richtig. Jede Zahl ist Lösung."},
        {"no solution, not finished", 3, 2, 3, 7,
         {{"3x + 2", "3x + 7", "-2"}, {"3x", "3x + 5", ""}, empty, empty},
         "R..", "Bisher alles richtig. Die Lösung ist noch nicht erreicht."},
        // (-(2^63-1) - (2^63-2))·x = -2 wraps to 3x = -2, which would pass as x = -2/3.
        {"overflow is not mistaken for a right row", 2, 1, 5, 3,
         {task, {"-9223372036854775807x", "9223372036854775806x - 2", ""}, empty, empty},
         "W..", "Zeile 2 ist nicht lesbar."},
        {"nothing typed", 2, 1, 5, 3,
         {task, {" ", "", "\t"}, empty, empty},
         "...", "Es gibt noch nichts zu prüfen."},
        {"only a bad step in row 1", 2, 1, 5, 3,
         {withStep(":(x+1)"), empty, empty, empty},
         "...", "Mit einem Term mit x malnehmen oder teilen ist keine Äquivalenzumformung (Zeile 1)."},
    };

    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const WorksheetVerdict v = JudgeWorksheet(c.A, c.B, c.C, c.D, c.rows);
        ASSERT_EQ(v.rows.size(), c.rows.size());
        EXPECT_FALSE(v.rows[0].judged);
        std::string marks;
        for (std::size_t i = 1; i < v.rows.size(); ++i)
            marks += !v.rows[i].judged ? '.' : v.rows[i].right ? 'R' : 'W';
        EXPECT_EQ(marks, c.marks);
        EXPECT_EQ(v.sentence, c.sentence);
        EXPECT_LE(CodePoints(v.sentence), 90u);
    }
}

} // namespace
