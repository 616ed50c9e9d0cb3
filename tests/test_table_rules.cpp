/*
 * Checks the value table from the bare term values up to a judged sheet, and from a task to its
 * kept text and back. A typed cell is compared with a whole number, and JudgeTable applies that to
 * rows whose x and y are typed texts as well. The second half repeats the chain for three shapes
 * of terms, picked by the task's level. Its shared constants leave the points at zero, so a test
 * that needs points or another level changes a copy of its own.
 */
#include "rules/levels.h"
#include "rules/table.h"
#include "rules/taskvalue.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

TEST(TermValues, FollowTheTerms)
{
    // The arguments are A, B, x, y and the value is A·x³ + B·(y + 2), here 8 + 5·(-1) = 3. In the
    // next case negative factors meet negative brackets, so both products turn positive: -2·-64 =
    // 128 and -10·-2 = 20.
    EXPECT_EQ(FirstTermValue(1, 5, 2, -3), 8 - 5);
    EXPECT_EQ(FirstTermValue(-2, -10, -4, -4), 128 + 20);
    // C comes before D in the arguments although the term begins with D: D − x + C·y². With the
    // two swapped this case would give -2 + 4 + 81 = 83 instead of -5.
    EXPECT_EQ(SecondTermValue(-2, 9, -4, 3), 9 + 4 - 18);
    EXPECT_EQ(SecondTermValue(1, -10, 3, -4), -10 - 3 + 16);
}

// Values at the ends of 32 bits: in the terms' own order nothing overflows
// where another order (B·y + 2·B, D + C·y² − x) or a narrower type would.
TEST(TermValues, ReachTheLimitsInTheTermsOwnOrder)
{
    constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    // 1290 has the largest cube that fits: 1291³ = 2151685171 is past kMax. B = 0 here and y = -2
    // in the next case remove the second summand, so the cube stands alone.
    EXPECT_EQ(FirstTermValue(1, 0, 1290, 0), 2146689000);
    EXPECT_EQ(FirstTermValue(-1, 0, 1290, -2), -2146689000);
    // With y = -1 the bracket is 1 and B passes through unchanged, while B·y + 2·B would need
    // 2·kMax on the way.
    EXPECT_EQ(FirstTermValue(1, kMax, 0, -1), kMax);
    EXPECT_EQ(FirstTermValue(1, kMin, 0, -1), kMin);
    EXPECT_EQ(FirstTermValue(1, 1, 0, kMax - 2), kMax);
    // Both products lie at the limits, kMax·1 and kMax·(-1), and cancel to 0.
    EXPECT_EQ(FirstTermValue(kMax, kMax, 1, -3), 0);
    // Taking x off first leaves kMax - 1, and y² = 1 then brings it back to kMax. The next line
    // mirrors this at kMin, where -x adds 1 before C·y² takes it away.
    EXPECT_EQ(SecondTermValue(1, kMax, 1, 1), kMax);
    EXPECT_EQ(SecondTermValue(-1, kMin, -1, 1), kMin);
    // 46340 has the largest square that fits; 46341² = 2147488281 does not.
    EXPECT_EQ(SecondTermValue(1, 0, 0, 46340), 2147395600);
    EXPECT_EQ(SecondTermValue(-1, -1, 0, -46340), -2147395601);
}

// The terms on paper: no "1x³", no "+1y²", blanks around every sign.
TEST(TermTexts, AsATeacherWritesThem)
{
    // The expected texts use the minus sign U+2212 and superscript digits, so an ASCII hyphen in a
    // notation would fail the comparison.
    const struct {
        std::string text, expected;
    } cases[] = {
        {FirstTermNotation(1, 5), "x³ + 5(y + 2)"},        {FirstTermNotation(-2, -7), "−2x³ − 7(y + 2)"},
        {FirstTermNotation(-1, 1), "−x³ + (y + 2)"},       {FirstTermNotation(1, -10), "x³ − 10(y + 2)"},
        {SecondTermNotation(1, 5), "5 − x + y²"},          {SecondTermNotation(-2, -3), "−3 − x − 2y²"},
        {SecondTermNotation(-1, -10), "−10 − x − y²"},     {SecondTermNotation(1, 9), "9 − x + y²"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.text, c.expected);
}

TEST(CellRight, AcceptsTheWholeNumberOnly)
{
    // In many of the refused rows, value is the number a more lenient reader would get: 31 from
    // "$1F", or 5 from "4294967301", which is 2³² + 5. Such a row fails as soon as the reader
    // accepts the prefix or wraps.
    struct Case {
        const char *text;
        std::int32_t value;
        bool right;
    };
    const Case cases[] = {
        {"-5", -5, true},     {" -5 ", -5, true},    {"+7", 7, true},       {"0", 0, true},
        {"\u22125", -5, true},  {" \u22127,0 ", -7, true},  {"\u2212 5", -5, false}, {"5\u2212", 5, false},
        {"-0", 0, true},      {"-5.0", -5, true},    {"-5,00", -5, true},   {"148", 148, true},
        {"5", -5, false},     {"-5.5", -5, false},   {"-5.", -5, false},    {"-5,01", -5, false},
        {"$1F", 31, false},   {"0x10", 16, false},   {"x10", 16, false},    {"%101", 5, false},
        {"- 5", -5, false},   {"5 5", 55, false},    {"fünf", 5, false},    {"5e0", 5, false},
        {"4294967301", 5, false}, {".0", 0, false},  {"1.0.0", 1, false},   {"", 0, false},
        // a "+" only right before the digits
        {"+7,0", 7, true},    {" +7 ", 7, true},     {"+ 7", 7, false},     {"+-7", -7, false},
        {"-+7", -7, false},   {"++7", 7, false},     {"7+", 7, false},
        // the ends of 32 bits; 19 digits and more never wrap to a small number
        {"2147483647", 2147483647, true},    {"-2147483648", -2147483647 - 1, true},
        {"2147483648", -2147483647 - 1, false}, {"-2147483649", 2147483647, false},
        {"4294967296", 0, false},            {"18446744073709551616", 0, false},
        {"18446744073709551621", 5, false},  {"-18446744073709551621", -5, false},
        {"0000000000000000005", 5, true},    {"5,0000000000000000000", 5, true},
    };
    for (const Case &c : cases)
        EXPECT_EQ(CellRight(c.text, c.value), c.right) << '"' << c.text << '"';
}

TEST(JudgeTable, MarksEveryFilledCellAndCountsTheEmptyOnes)
{
    // A = 1, B = 5, C = -2, D = 9: 1x³ +5(y+2) and 9-x-2y².
    const std::array<TableRow, 3> rows = {{
        {"2", "-3", "3", "-9"},    // 8 - 5 = 3 right; 9 - 2 - 18 = -11, so -9 wrong
        {"0", "0", " 10 ", ""},    // 10 right; empty
        {"-1", "1", "14", "8,00"}, // -1 + 15 = 14 right; 9 + 1 - 2 = 8 right
    }};
    // The task's own points are left at zero, yet the marks follow x and y as typed in the rows.
    // Only A, B, C and D come from the task.
    const TableVerdict verdict = JudgeTable({{}, {}, 1, 5, -2, 9}, rows);
    EXPECT_EQ(verdict.summary, "4 von 6 Werten richtig. 1 Feld ist noch leer.");
    EXPECT_FALSE(verdict.allRight);
    // One line per row, first term then second. An empty cell gets None rather than Wrong, and the
    // summary counts it apart: four right, one wrong, one empty.
    const Mark expected[3][2] = {{Mark::Right, Mark::Wrong}, {Mark::Right, Mark::None}, {Mark::Right, Mark::Right}};
    for (int row = 0; row < 3; ++row)
        for (int term = 0; term < 2; ++term)
            EXPECT_EQ(verdict.marks[row][term], expected[row][term]) << row << "," << term;

    // Empty rows make all six result cells count as empty, which also brings out the plural
    // wording.
    EXPECT_EQ(JudgeTable({{}, {}, 1, 5, -2, 9}, {}).summary, "0 von 6 Werten richtig. 6 Felder sind noch leer.");
    std::array<TableRow, 3> solved = rows;
    solved[0].second = "-11";
    solved[1].second = "9";
    const TableVerdict all = JudgeTable({{}, {}, 1, 5, -2, 9}, solved);
    EXPECT_EQ(all.summary, "6 von 6 Werten richtig.");
    EXPECT_TRUE(all.allRight);

    // With all four numbers at 0 there is no task to judge, so even filled cells keep Mark::None
    // and the summary asks for a new task.
    const TableVerdict none = JudgeTable({{}, {}, 0, 0, 0, 0}, rows);
    EXPECT_EQ(none.summary, "Es gibt noch keine Aufgabe. Drücke zuerst „Neu“.");
    EXPECT_EQ(none.marks[0][0], Mark::None);
}

} // namespace

namespace {
// The braces hold the x values, the y values, A, B, C, D and last the level. kMedium leaves the
// level out and is expected to behave as mittel.
const TableTask kEasy{{}, {}, 3, -2, 2, 8, Level::Easy};     // 3x − 2y and 8 − x + 2y
const TableTask kMedium{{}, {}, 1, 5, -2, -3};                // x³ + 5(y + 2) and −3 − x − 2y²
const TableTask kHard{{}, {}, 2, 3, -1, -3, Level::Hard};    // 2(x − y)² + 3x and −x² − (y − 3)
} // namespace

TEST(TableShapes, ValuesAsReckonedByHand)
{
    const struct {
        TableTask task;
        std::int32_t x, y, first, second;
    } cases[] = {
        {kEasy, 2, 4, 6 - 8, 8 - 2 + 8},         {kEasy, 0, 5, -10, 8 + 10},
        {kEasy, 5, 0, 15, 3},                    {kMedium, 1, 2, 1 + 20, -3 - 1 - 8},
        {kMedium, -2, -3, -8 - 5, -3 + 2 - 18},  {kHard, 3, -2, 2 * 25 + 9, -9 + 5},
        {kHard, -4, 1, 2 * 25 - 12, -16 + 2},    {kHard, 0, 0, 0, 3},
        {kHard, -5, 5, 2 * 100 - 15, -25 - 2},
    };
    for (const auto &c : cases) {
        // The second argument picks the term, 0 for the first and 1 for the second. At schwer
        // (3|-2) gives 2·5² + 9 = 59 and -9 - (-5) = -4.
        EXPECT_EQ(TermValue(c.task, 0, c.x, c.y), c.first) << LevelName(c.task.terms) << " " << c.x << " " << c.y;
        EXPECT_EQ(TermValue(c.task, 1, c.x, c.y), c.second) << LevelName(c.task.terms) << " " << c.x << " " << c.y;
    }
    // mittel's values are those of its own terms.
    EXPECT_EQ(TermValue(kMedium, 0, -2, -3), FirstTermValue(1, 5, -2, -3));
    EXPECT_EQ(TermValue(kMedium, 1, -2, -3), SecondTermValue(-2, -3, -2, -3));
}

TEST(TableShapes, TermsOnPaperAndInTheWindowsHead)
{
    // Factors of 1 and -1 are the special cases: the notation on paper drops the digit, while the
    // window's head keeps it, as in "1x +1y" and "-1(x-y)² -5x".
    const TableTask ones{{}, {}, 1, 1, -1, 5, Level::Easy};
    const TableTask negative{{}, {}, -1, -5, 2, 4, Level::Hard};
    const TableTask unit{{}, {}, 1, 1, 1, 1, Level::Hard};
    const struct {
        std::string text, expected;
    } cases[] = {
        {TermNotation(kEasy, 0), "3x − 2y"},           {TermNotation(kEasy, 1), "8 − x + 2y"},
        {TermNotation(ones, 0), "x + y"},              {TermNotation(ones, 1), "5 − x − y"},
        {TermNotation(kMedium, 0), "x³ + 5(y + 2)"},   {TermNotation(kMedium, 1), "−3 − x − 2y²"},
        {TermNotation(kHard, 0), "2(x − y)² + 3x"},    {TermNotation(kHard, 1), "−x² − (y − 3)"},
        {TermNotation(negative, 0), "−(x − y)² − 5x"}, {TermNotation(negative, 1), "2x² − (y + 4)"},
        {TermNotation(unit, 0), "(x − y)² + x"},       {TermNotation(unit, 1), "x² − (y + 1)"},
        // The window's head, in the style of mittel's "1x³ +5(y+2)".
        {FirstTermText(kEasy), "3x -2y"},              {SecondTermText(kEasy), "8-x+2y"},
        {FirstTermText(ones), "1x +1y"},               {SecondTermText(ones), "5-x-1y"},
        {FirstTermText(kMedium), "1x³ +5(y+2)"},       {SecondTermText(kMedium), "-3-x-2y²"},
        {FirstTermText(kHard), "2(x-y)² +3x"},         {SecondTermText(kHard), "-1x²-(y-3)"},
        {FirstTermText(negative), "-1(x-y)² -5x"},     {SecondTermText(negative), "2x²-(y+4)"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.text, c.expected);
    TableTask task = kHard;
    task.x = {3, -4, 0};
    task.y = {-2, 1, 5};
    EXPECT_EQ(TableText(task), "2(x-y)² +3x und -1x²-(y-3) für (x|y) = (3|-2), (-4|1), (0|5)");
    EXPECT_EQ(TableInWords(task), "Term 1 ist 2(x-y)² +3x, Term 2 ist -1x²-(y-3). Zeile 1: x = 3, y = -2. "
                                  "Zeile 2: x = -4, y = 1. Zeile 3: x = 0, y = 5.");
}

TEST(TableShapes, JudgedByTheTasksOwnTerms)
{
    // (3|−2), (−4|1), (0|0): 59 and −4, 38 and −14, 0 and 3 at schwer.
    std::array<TableRow, 3> rows{{{"3", "-2", "59", "-4"}, {"-4", "1", "38", "-14"}, {"0", "0", "0", "3"}}};
    EXPECT_TRUE(JudgeTable(kHard, rows).allRight);
    // Only the level changes, and every result turns wrong: at (3|-2) mittel gives 2·27 + 3·0 = 54
    // where 59 was typed. As no cell is empty, the summary ends after its first sentence.
    TableTask medium = kHard;
    medium.terms = Level::Medium;
    EXPECT_EQ(JudgeTable(medium, rows).summary, "0 von 6 Werten richtig.");
}

// A kept task sets the same terms again; texts kept before the shapes read as mittel's.
TEST(TableShapes, TaskValueKeepsTheShape)
{
    // The kept text lists three x, three y, then A, B, C, D and the shape: 0 for leicht, 2 for
    // schwer, nothing for mittel. Each refused text at the end differs from one of the kept ones
    // by a single number changed or added.
    TableTask easy = kEasy, hard = kHard, medium = kMedium;
    easy.x = {0, 5, 2};
    easy.y = {5, 0, 3};
    hard.x = {-5, 0, 5};
    hard.y = {4, -5, -1};
    medium.x = {-4, 0, 3};
    medium.y = {2, -1, -4};
    const struct {
        TableTask task;
        const char *text;
    } kept[] = {
        {easy, "tabelle 0 5 2 5 0 3 3 -2 2 8 0"},
        {medium, "tabelle -4 0 3 2 -1 -4 1 5 -2 -3"},
        {hard, "tabelle -5 0 5 4 -5 -1 2 3 -1 -3 2"},
    };
    for (const auto &k : kept) {
        EXPECT_EQ(TaskValue(k.task), k.text);
        const std::optional<TrainerTask> back = TaskFromValue(k.text);
        // This must stop the test when nothing was read, because the next line dereferences the
        // result.
        ASSERT_TRUE(back) << k.text;
        EXPECT_TRUE(*back == TrainerTask{k.task}) << k.text;
    }
    // mittel named outright reads as the text without a shape.
    EXPECT_TRUE(TaskFromValue("tabelle -4 0 3 2 -1 -4 1 5 -2 -3 1") == TrainerTask{medium});
    // Each shape's own ranges: x = −5 and A = 2 at schwer only, x = 5 not at mittel, D = −3 not at leicht.
    for (const char *text : {"tabelle -5 0 3 2 -1 -4 1 5 -2 -3", "tabelle -4 0 3 2 -1 -4 2 5 -2 -3",
                             "tabelle -5 0 5 4 -5 -1 2 3 -1 -3 0", "tabelle 0 5 2 5 0 3 3 -2 2 -3 0",
                             "tabelle 0 5 2 5 0 3 3 0 2 8 0", "tabelle 0 5 2 5 0 3 3 -2 2 8 3",
                             "tabelle 0 5 2 5 0 3 3 -2 2 8 -1", "tabelle 0 5 2 5 0 3 3 -2 2 8 0 0"})
        EXPECT_FALSE(TaskFromValue(text)) << text;
}
