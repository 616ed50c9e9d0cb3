/*
 * Tests the hints, the worked solution and the judging of a worksheet for linear equations Ax + B
 * = Cx + D, together with the notation their texts are written in. Sheet builds a worksheet, Hints
 * and FillWorksheet produce steps and rows from it, and Judge reads the result back, so the
 * generator and the judge check one another. StepOf and RowOf turn hint texts into worksheet
 * fields, which lets a test play a pupil who types in what the hint says. Table tests pin exact
 * German sentences, while sweeps and seeded random tasks check that whatever is produced is judged
 * right. Rows[0] belongs to the task and carries just its step; the pupil's rows start at index 1.
 */
#include "rules/hints.h"
#include "rules/hints_equation.h"
#include "rules/notation.h"
#include "rules/worksheet.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// The worksheet of the window: the task's row and three rows for the pupil.
constexpr std::size_t kRows = 4;

// The coefficients of Ax + B = Cx + D in reading order, so {5, 4, 3, 10} stands for 5x + 4 = 3x +
// 10.
struct Task {
    std::int32_t A, B, C, D;
};

// Puts an empty row for the task in front of the pupil's rows and then brings the sheet to kRows.
// A short list is padded with empty rows, so rows[0] to rows[3] can be indexed without a check; a
// fourth pupil row would be cut off without notice.
std::vector<WorksheetRow> Sheet(std::vector<WorksheetRow> pupil = {})
{
    pupil.insert(pupil.begin(), WorksheetRow{});
    pupil.resize(kRows);
    return pupil;
}

// A task as "&Neu" sets it: A in −25..24 but not 0, B and C in −15..14, D in −50..49.
Task RandomTask(std::mt19937 &chance)
{
    // The remainder is taken while the value is still unsigned, so it lies in 0..48 before 25 is
    // subtracted; casting first could give negative remainders and leave the range. The braces fix
    // the order of the draws as A, B, C, D, so a seed gives the same tasks on every run.
    Task t{static_cast<std::int32_t>(chance() % 49) - 25, static_cast<std::int32_t>(chance() % 30) - 15,
           static_cast<std::int32_t>(chance() % 30) - 15, static_cast<std::int32_t>(chance() % 100) - 50};
    // The draw gives A in −25..23. Moving 0..23 up by one yields 1..24, which leaves out 0 without
    // drawing again.
    if (t.A >= 0)
        ++t.A;
    return t;
}

WorksheetVerdict Judge(const Task &t, const std::vector<WorksheetRow> &rows)
{
    return JudgeWorksheet(t.A, t.B, t.C, t.D, rows);
}

HintSteps Hints(const Task &t, const std::vector<WorksheetRow> &rows)
{
    return EquationHints(t.A, t.B, t.C, t.D, rows);
}

// Rows that were not judged are passed over, so a sheet with no judged row counts as right too.
// Tests that need finished work therefore also look at the verdict's sentence.
bool AllRight(const WorksheetVerdict &v)
{
    for (const RowVerdict &row : v.rows)
        if (row.judged && !row.right)
            return false;
    return true;
}

// The step that hint 2 names: "Rechne | −3x." gives "−3x".
std::string StepOf(const std::string &hint)
{
    const std::string head = "Rechne | ";
    // The head is tested first, so back() is not reached with an empty hint. Sentences without a
    // step, such as the one for a solved equation, give an empty string, which callers take as the
    // end of the work. A hint on the pupil's own step has the same head and would come back with
    // "auf beiden Seiten aus" attached, so callers use this where the last right row has no step
    // yet.
    if (hint.rfind(head, 0) != 0 || hint.back() != '.')
        return {};
    // The extra 1 drops the closing full stop. Lengths count bytes throughout, so the long minus
    // inside the step does no harm.
    return hint.substr(head.size(), hint.size() - head.size() - 1);
}

// Hint 3 as a row: "2x + 4 = 10".
WorksheetRow RowOf(const std::string &hint, const std::string &step = {})
{
    // Splits at the first " = " and skips its three characters. A text without it gives a row of
    // empty fields, and the tests that use the row then fail because it is not judged right.
    const std::size_t eq = hint.find(" = ");
    if (eq == std::string::npos)
        return {};
    return {hint.substr(0, eq), hint.substr(eq + 3), step};
}

TEST(HintLadder, CountsToThreeRepeatsThreeAndRestarts)
{
    // The ladder keeps the count, while the hints are handed in anew at each call. The fourth call
    // stays on the third hint instead of running past the end, and Restart goes back to the first.
    HintLadder ladder;
    const HintSteps hints = {"a", "b", "c"};
    EXPECT_EQ(ladder.Next(hints), "Hinweis 1/3: a");
    EXPECT_EQ(ladder.Next(hints), "Hinweis 2/3: b");
    EXPECT_EQ(ladder.Next(hints), "Hinweis 3/3: c");
    EXPECT_EQ(ladder.Next(hints), "Hinweis 3/3: c");
    ladder.Restart();
    EXPECT_EQ(ladder.Next(hints), "Hinweis 1/3: a");
}

TEST(Notation, NumbersTermsAndPointsInSchoolNotation)
{
    EXPECT_EQ(NumberText(*Rational::Make(-39, 4)), "−39/4");
    // Negative numbers get brackets so that they can follow an operator, as in 2 − (−1); positive
    // ones stay bare.
    EXPECT_EQ(Bracketed(std::int64_t{-2}), "(−2)");
    EXPECT_EQ(Bracketed(std::int64_t{3}), "3");
    // Covers the places where a term changes shape: a coefficient of 1 or −1 loses its digit, a
    // zero part vanishes, a fraction stands apart from the x, and a term with both parts zero
    // still prints "0".
    const struct {
        Linear term;
        const char *text;
    } terms[] = {
        {{Rational(2), Rational(4)}, "2x + 4"},  {{Rational(-1), Rational()}, "−x"},
        {{Rational(1), Rational(-7)}, "x − 7"},  {{*Rational::Make(3, 4), Rational(-1)}, "3/4 x − 1"},
        {{Rational(), Rational()}, "0"},         {{Rational(), *Rational::Make(-5, 2)}, "−5/2"},
    };
    for (const auto &t : terms)
        EXPECT_EQ(TermText(t.term), t.text);
    EXPECT_EQ(LineEquationText({Rational(4), Rational(-1)}), "y(x) = 4x − 1");
    EXPECT_EQ(PointText({0, -1}), "(0 | −1)");
}

// Paper writes functions and equations as a teacher does: no "0x", no "1x",
// no sign left hanging, nothing empty.
TEST(Notation, FunctionsAndEquationsAsATeacherWritesThem)
{
    // Mind the names: half holds 3/2 and third holds −1/3. The second one checks that the minus
    // stands before the whole fraction.
    const Rational half = *Rational::Make(3, 2), third = *Rational::Make(-1, 3);
    const struct {
        // The notation calls run while the table is built, so text already holds the produced
        // string when the loop compares it.
        std::string text, expected;
    } cases[] = {
        {FunctionNotation({Rational(), Rational(4)}), "y = 4"},
        {FunctionNotation({Rational(), Rational()}), "y = 0"},
        {FunctionNotation({Rational(1), Rational()}), "y = x"},
        {FunctionNotation({Rational(-1), Rational(2)}), "y = −x + 2"},
        {FunctionNotation({Rational(-3), Rational(-5)}), "y = −3x − 5"},
        {FunctionNotation({half, Rational()}), "y = 3/2 x"},
        {FunctionNotation({third, Rational(1)}), "y = −1/3 x + 1"},
        {UnknownInterceptNotation(Rational()), "y = c"},
        {UnknownInterceptNotation(Rational(-1)), "y = −x + c"},
        {UnknownInterceptNotation(Rational(-3)), "y = −3x + c"},
        {UnknownInterceptNotation(third), "y = −1/3 x + c"},
        {EquationNotation(3, 7, -12, -5), "3x + 7 = −12x − 5"},
        {EquationNotation(1, 0, 0, 4), "x = 4"},
        {EquationNotation(-1, -15, 0, 0), "−x − 15 = 0"},
        {EquationNotation(2, 0, 1, -3), "2x = x − 3"},
        {NamedPointNotation("P", {-5, 0}), "P (−5 | 0)"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.text, c.expected);
}

// Each case gives a state of the sheet and the ladder expected there: the aim, the step, and the
// row the step leads to. The x term with the smaller coefficient is taken away, which keeps x
// positive: in 2x − 8 = 3x − 46 the step is −2x and leaves −8 = x − 46, and in 3x + 1 = −2x + 11
// it is +2x and leaves 5x + 1 = 11. Wrong rows are passed over, and the hints go on from the last
// right row, or from the task if there is none.
TEST(EquationHints, TheThreeHintsOfEachState)
{
    const struct Case {
        const char *what;
        Task task;
        // Just the rows below the task, since Sheet adds the task's row. An empty list asks for
        // hints on the untouched task.
        std::vector<WorksheetRow> pupil;
        HintSteps hints;
    } cases[] = {
        {"x on both sides", {5, 4, 3, 10}, {}, {"Bringe alle Terme mit x auf eine Seite.", "Rechne | −3x.", "2x + 4 = 10"}},
        {"taking away a negative x term", {3, 1, -2, 11}, {}, {"Bringe alle Terme mit x auf eine Seite.", "Rechne | +2x.", "5x + 1 = 11"}},
        {"taking away x", {4, 0, 1, 9}, {}, {"Bringe alle Terme mit x auf eine Seite.", "Rechne | −x.", "3x = 9"}},
        {"numbers", {3, 7, 0, 1}, {}, {"Bringe die Zahlen auf die andere Seite.", "Rechne | −7.", "3x = −6"}},
        {"numbers from a row with x on the right", {3, 7, 0, 1}, {{"1", "3x + 7", ""}},
         {"Bringe die Zahlen auf die andere Seite.", "Rechne | −7.", "−6 = 3x"}},
        {"dividing on the right", {3, 7, 0, 1}, {{"1", "3x + 7", "-7"}, {"-6", "3x", ""}},
         {"Teile durch die Zahl vor dem x.", "Rechne | :3.", "−2 = x"}},
        // x is kept with a positive coefficient: no division by a negative number
        {"a negative x term alone", {-2, 0, 0, 6}, {}, {"Bringe alle Terme mit x auf eine Seite.", "Rechne | +2x.", "0 = 2x + 6"}},
        {"the smaller x term taken away", {2, -8, 3, -46}, {}, {"Bringe alle Terme mit x auf eine Seite.", "Rechne | −2x.", "−8 = x − 46"}},
        {"on from −8 = x − 46", {2, -8, 3, -46}, {{"-8", "x - 46", ""}}, {"Bringe die Zahlen auf die andere Seite.", "Rechne | +46.", "38 = x"}},
        {"a negative x term against a positive one", {-3, 1, 5, 0}, {}, {"Bringe alle Terme mit x auf eine Seite.", "Rechne | +3x.", "1 = 8x"}},
        {"dividing by a negative number the pupil chose", {-2, 0, 0, 6}, {{"-2x", "6", ""}}, {"Bringe alle Terme mit x auf eine Seite.", "Rechne | +2x.", "0 = 2x + 6"}},
        {"a fraction", {4, 0, 0, -39}, {}, {"Teile durch die Zahl vor dem x.", "Rechne | :4.", "x = −39/4"}},
        {"adding a number", {2, -5, 0, 1}, {}, {"Bringe die Zahlen auf die andere Seite.", "Rechne | +5.", "2x = 6"}},
        {"no solution", {3, 4, 3, 9}, {{"4", "9", ""}}, SameHint("4 = 9 ist falsch: L = { }")},
        {"every number", {3, 5, 3, 5}, {{"5", "5", ""}}, SameHint("5 = 5 ist immer wahr: L = ℚ")},
        {"no solution, from the task", {3, 4, 3, 9}, {}, {"Bringe alle Terme mit x auf eine Seite.", "Rechne | −3x.", "4 = 9"}},
        {"solved", {5, 3, 2, 9}, {{"x", "2", ""}}, SameHint("Die Gleichung ist gelöst: L = {2}.")},
        {"solution set written", {5, 3, 2, 9}, {{"L = {2}", "", ""}}, SameHint("Die Gleichung ist gelöst: L = {2}.")},
        {"the task reads x = 5", {1, 0, 0, 5}, {},
         {"Die Gleichung ist gelöst: L = {5}.", "Die Gleichung ist gelöst: L = {5}.", "x = 5"}},
        {"after a wrong row, from the right one above", {5, 4, 3, 10}, {{"2x + 4", "10", ""}, {"2x", "7", ""}},
         {"Bringe die Zahlen auf die andere Seite.", "Rechne | −4.", "2x = 6"}},
        {"after a wrong row, the pupil's step above it", {5, 4, 3, 10}, {{"2x + 4", "10", "-4"}, {"2x", "7", ""}},
         {"Du ziehst auf beiden Seiten 4 ab.", "Rechne | −4 auf beiden Seiten aus.", "2x = 6"}},
        {"a wrong first row: from the task", {5, 4, 3, 10}, {{"8x + 4", "10", ""}},
         {"Bringe alle Terme mit x auf eine Seite.", "Rechne | −3x.", "2x + 4 = 10"}},
        {"a whole row in the left field", {5, 4, 3, 10}, {{"2x + 4 = 10", "", ""}},
         {"Bringe die Zahlen auf die andere Seite.", "Rechne | −4.", "2x = 6"}},
        {"a row of fractions", {5, 4, 3, 10}, {{"1/2 x + 2/5", "19/10", ""}},
         {"Bringe die Zahlen auf die andere Seite.", "Rechne | −2/5.", "1/2 x = 3/2"}},
    };
    // EXPECT lets the loop run on after a mismatch, and the case's description says which state
    // failed.
    for (const Case &c : cases)
        EXPECT_EQ(Hints(c.task, Sheet(c.pupil)), c.hints) << c.what;
}

// The pupil's own step under the last right row is followed when it is an equivalence
// transformation, and replaced with the reason when it is not.
TEST(EquationHints, FollowThePupilsStep)
{
    // The coefficients of x differ, so a rejected step in the task's row can be replaced by the
    // usual one: −2x turns this into 4x + 5 = 17. That is why the same row ends several of the
    // cases below.
    const Task t{6, 5, 2, 17};  // 6x + 5 = 2x + 17, x = 3
    // The task's row with its step, then the pupil's rows.
    auto task = [](const char *step, std::vector<WorksheetRow> pupil = {}) {
        std::vector<WorksheetRow> rows = Sheet(std::move(pupil));
        // The step under the task lives in rows[0], whose left and right fields stay empty because
        // the equation itself comes from the coefficients.
        rows[0].step = step;
        return rows;
    };
    const struct Case {
        const char *what;
        // Here the complete sheet, task row included, because the step to be followed may stand in
        // that row.
        std::vector<WorksheetRow> rows;
        HintSteps hints;
    } cases[] = {
        {"taking away a number", task("| -5"),
         {"Du ziehst auf beiden Seiten 5 ab.", "Rechne | −5 auf beiden Seiten aus.", "6x = 2x + 12"}},
        {"adding, without the bar", task("+3"),
         {"Du addierst auf beiden Seiten 3.", "Rechne | +3 auf beiden Seiten aus.", "6x + 8 = 2x + 20"}},
        {"a step of two terms", task("| −2x − 5"),
         {"Du ziehst auf beiden Seiten 2x und 5 ab.", "Rechne | −2x − 5 auf beiden Seiten aus.", "4x = 12"}},
        {"taking away x, adding a number", task("−6x + 1"),
         {"Du ziehst auf beiden Seiten 6x ab und addierst 1.", "Rechne | −6x + 1 auf beiden Seiten aus.",
          "6 = −4x + 18"}},
        {"multiplying by a negative number", task("·(-1)"),
         {"Du multiplizierst beide Seiten mit (−1).", "Rechne | ·(−1) auf beiden Seiten aus.", "−6x − 5 = −2x − 17"}},
        {"dividing", task(":2"),
         {"Du teilst beide Seiten durch 2.", "Rechne | :2 auf beiden Seiten aus.", "3x + 5/2 = x + 17/2"}},
        {"on a right row of the pupil", task("", {{"4x + 5", "17", "| -5"}}),
         {"Du ziehst auf beiden Seiten 5 ab.", "Rechne | −5 auf beiden Seiten aus.", "4x = 12"}},
        {"the row below written wrongly", task("| -5", {{"6x", "2x + 22", ""}}),
         {"Du ziehst auf beiden Seiten 5 ab.", "Rechne | −5 auf beiden Seiten aus.", "6x = 2x + 12"}},
        // not an equivalence transformation: replaced, and why
        {"times 0", task("·0"),
         {"Mit 0 malnehmen ist keine Umformung: Danach steht nur noch 0 = 0 da. Bringe alle Terme mit x auf eine Seite.",
          "Rechne | −2x.", "4x + 5 = 17"}},
        {"divided by 0 under a right row", task("", {{"4x + 5", "17", ": 0"}}),
         {"Durch 0 kann man nicht teilen. Bringe die Zahlen auf die andere Seite.", "Rechne | −5.", "4x = 12"}},
        {"times x", task("| ·x"),
         {"Mit x malnehmen ist keine Umformung: Für x = 0 nimmt man dabei mit 0 mal. "
          "Bringe alle Terme mit x auf eine Seite.",
          "Rechne | −2x.", "4x + 5 = 17"}},
        {"divided by x", task(":x"),
         {"Durch x teilen ist keine Umformung: Für x = 0 teilt man dabei durch 0. Bringe alle Terme mit x auf eine Seite.",
          "Rechne | −2x.", "4x + 5 = 17"}},
        {"divided by a term with x", task(":(x + 1)"),
         {"Durch einen Term mit x teilen ist keine Umformung: Er kann 0 werden. Bringe alle Terme mit x auf eine Seite.",
          "Rechne | −2x.", "4x + 5 = 17"}},
        {"not readable", task("| -5x-"),
         {"Der Schritt „| -5x-“ ist nicht lesbar. Bringe alle Terme mit x auf eine Seite.", "Rechne | −2x.",
          "4x + 5 = 17"}},
        // near miss: nothing typed
        {"a blank step", task("  "), {"Bringe alle Terme mit x auf eine Seite.", "Rechne | −2x.", "4x + 5 = 17"}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Hints(t, c.rows), c.hints) << c.what;

    // "Lösungs&weg" keeps the pupil's valid step, as typed, and goes on from its row.
    const FilledWorksheet filled = FillWorksheet(t.A, t.B, t.C, t.D, task("| -5"));
    // Traced: 17 − 5 = 12, 6x − 2x = 4x, 12 : 4 = 3. The task and three rows use up the four rows
    // of the sheet, so the solution set is a fifth line that has no row of its own.
    EXPECT_EQ(filled.lines, (std::vector<std::string>{"6x + 5 = 2x + 17 | −5", "6x = 2x + 12 | −2x", "4x = 12 | :4",
                                                      "x = 3", "L = {3}"}));
    // The field keeps the bar and the hyphen the pupil typed, whereas the line above shows the
    // same step with the long minus.
    EXPECT_EQ(filled.rows[0].step, "| -5");
    EXPECT_TRUE(AllRight(Judge(t, filled.rows)));
    // A step that is none is replaced.
    EXPECT_EQ(FillWorksheet(t.A, t.B, t.C, t.D, task("·0")).rows[0].step, "−2x");
}

// Over every task "&Neu" can set: the worked solution never divides by a negative
// number nor multiplies by −1 when A ≠ C, a task reading x = … is not written again,
// and the worksheet it fills is judged right.
TEST(FillWorksheet, EveryTaskAsATeacherWritesIt)
{
    // These are the beginnings of a division by a bracketed negative number and of a
    // multiplication by one. The second matches more than −1, so it rules out multiplying by other
    // negative numbers as well.
    const std::string negativeDivisor = "| :(\u2212", byMinusOne = "\u00B7(\u2212";
    // D starts at an offset of 0..22 above −50. The remainder of a negative number is negative in
    // C++, hence the added 23: for A = −25, B = −15, C = −15 the sum is −235, its remainder −5,
    // the offset 18, and D takes −32, −9, 14 and 37.
    for (std::int32_t A = -25; A <= 24; ++A)
        for (std::int32_t C = -15; C <= 14; ++C)
            for (std::int32_t B = -15; B <= 14; ++B)
                // Every pair of x coefficients and every B; D in steps, its start moving on.
                for (std::int32_t D = -50 + ((A * 7 + B * 3 + C) % 23 + 23) % 23; D <= 49; D += 23) {
                    // With A = 0 the left side has no x; such tasks are not set, as RandomTask
                    // shows.
                    if (A == 0)
                        continue;
                    const FilledWorksheet filled = FillWorksheet(A, B, C, D, Sheet());
                    for (const std::string &line : filled.lines) {
                        // With A = C the x terms cancel and no coefficient is left to divide by,
                        // so the claim is made for the other tasks.
                        if (A != C) {
                            // ASSERT ends the test at the first bad task. With EXPECT, one mistake
                            // could print a message for thousands of them.
                            ASSERT_TRUE(line.find(negativeDivisor) == std::string::npos
                                        && line.find(byMinusOne) == std::string::npos)
                                << A << " " << B << " " << C << " " << D << ": " << line;
                        }
                    }
                    // Two equal neighbouring lines would mean that a row was written a second
                    // time, as could happen when the task already reads x = 7. Starting at 1 keeps
                    // i − 1 in range.
                    for (std::size_t i = 1; i < filled.lines.size(); ++i)
                        ASSERT_NE(filled.lines[i], filled.lines[i - 1]) << A << " " << B << " " << C << " " << D;
                    const WorksheetVerdict v = JudgeWorksheet(A, B, C, D, filled.rows);
                    // The judge's own summary is needed next to the helper, because the helper
                    // would also accept a sheet on which nothing was judged.
                    ASSERT_TRUE(v.allRight && AllRight(v)) << A << " " << B << " " << C << " " << D << ": " << v.sentence;
                }
}

TEST(FillWorksheet, ATaskThatReadsTheSolution)
{
    const FilledWorksheet filled = FillWorksheet(1, 0, 0, 7, Sheet());
    EXPECT_EQ(filled.lines, (std::vector<std::string>{"x = 7", "L = {7}"}));
    // With nothing left to calculate, the first row below the task takes the solution set, written
    // whole into the left field, and the row after it stays empty.
    EXPECT_EQ(filled.rows[1].left, "L = {7}");
    EXPECT_EQ(filled.rows[2].left, "");
    EXPECT_TRUE(JudgeWorksheet(1, 0, 0, 7, filled.rows).allRight);
    // 2x − 8 = 3x − 46 as a teacher writes it
    EXPECT_EQ(EquationSolutionLines(2, -8, 3, -46),
              (std::vector<std::string>{"2x − 8 = 3x − 46 | −2x", "−8 = x − 46 | +46", "38 = x", "L = {38}"}));
}

TEST(EquationHints, EveryHintTypedInIsJudgedRightUntilTheEnd)
{
    // A fixed seed: std::mt19937 gives the same sequence everywhere, so a failing task can be met
    // again.
    std::mt19937 chance(21);
    for (int n = 0; n < 3000; ++n) {
        const Task t = RandomTask(chance);
        std::vector<WorksheetRow> rows = Sheet();
        // Starts at 1 because the step goes into the row above the new one. Three rows are enough:
        // collecting x, moving the number and dividing are at most three steps, as in 5x + 3 = 2x
        // + 9, where −2x, −3 and :3 end with x = 2 in rows[3].
        for (std::size_t row = 1; row < kRows; ++row) {
            const HintSteps hints = Hints(t, rows);
            const std::string step = StepOf(hints[1]);
            // No step means that the equation is solved or x has dropped out, as in 4 = 9. The
            // remaining rows stay empty.
            if (step.empty())
                break;
            rows[row - 1].step = step;
            rows[row] = RowOf(hints[2]);
            const WorksheetVerdict v = Judge(t, rows);
            // Being judged is asked for as well, since a row the judge passed over would otherwise
            // look like a success.
            ASSERT_TRUE(v.rows[row].judged && v.rows[row].right)
                << t.A << " " << t.B << " " << t.C << " " << t.D << " row " << row << ": " << v.sentence;
        }
        // Searching backwards from position 0 can match just at the beginning, so this tests a
        // prefix and leaves the rest of the sentence open.
        ASSERT_EQ(Judge(t, rows).sentence.rfind("Alles richtig", 0), 0u) << t.A << " " << t.B << " " << t.C << " " << t.D;
    }
}

TEST(FillWorksheet, FromTheTaskEveryRowIsRightAndTheWorkEnds)
{
    std::mt19937 chance(7);
    for (int n = 0; n < 5000; ++n) {
        const Task t = RandomTask(chance);
        // A pupil's wrong rows are replaced as well.
        const std::vector<WorksheetRow> pupil =
            n % 2 ? Sheet() : Sheet({{"x", "1000", "+1"}, {"x x", "2", ""}, {"3", "", ""}});
        // Odd rounds start from an empty sheet, even ones from rows that cannot stand. The row x =
        // 1000 is wrong for every task drawn here: with A ≠ C the solution is at most 64 in size,
        // since |D − B| is at most 64 and is divided by at least 1, and with A = C no single
        // number is the solution set.
        const FilledWorksheet filled = FillWorksheet(t.A, t.B, t.C, t.D, pupil);
        const WorksheetVerdict v = Judge(t, filled.rows);
        ASSERT_EQ(v.sentence.rfind("Alles richtig", 0), 0u)
            << t.A << " " << t.B << " " << t.C << " " << t.D << ": " << v.sentence;
        ASSERT_TRUE(AllRight(v));
        // The same lines are expected in both kinds of round, so replaced rows leave no trace in
        // the worked solution.
        ASSERT_EQ(filled.lines, EquationSolutionLines(t.A, t.B, t.C, t.D));
    }
}

TEST(FillWorksheet, WritesTheWayInSchoolNotation)
{
    const FilledWorksheet filled = FillWorksheet(5, 3, 2, 9, Sheet());
    // Traced: 5x − 2x = 3x, 9 − 3 = 6, 6 : 3 = 2. Each step stands behind the equation it is
    // applied to, and the last two lines have none.
    EXPECT_EQ(filled.lines, (std::vector<std::string>{"5x + 3 = 2x + 9 | −2x", "3x + 3 = 9 | −3", "3x = 6 | :3",
                                                      "x = 2", "L = {2}"}));
    EXPECT_EQ(filled.rows[0].step, "−2x");
    EXPECT_EQ(filled.rows[3].left, "x");
    EXPECT_EQ(filled.rows[3].right, "2");

    // Taking 3x away leaves no x, so no division follows; the false statement itself leads to the
    // empty solution set.
    EXPECT_EQ(EquationSolutionLines(3, 4, 3, 9),
              (std::vector<std::string>{"3x + 4 = 3x + 9 | −3x", "4 = 9", "4 = 9 ist falsch: L = { }"}));
    // Two steps: the row left over stays empty.
    const FilledWorksheet shorter = FillWorksheet(4, -39, 0, 0, Sheet({{"", "", ""}, {"", "", ""}, {"junk", "x", ""}}));
    // 4x − 39 = 0 becomes 4x = 39 and then x = 39/4, which ends in rows[2]. The junk was typed
    // into rows[3], so the checks below show that a row past the end of the work is cleared and
    // not kept.
    EXPECT_EQ(shorter.rows[2].left, "x");
    EXPECT_EQ(shorter.rows[2].right, "39/4");
    EXPECT_EQ(shorter.rows[2].step, "");
    EXPECT_EQ(shorter.rows[3].left, "");
    EXPECT_EQ(shorter.rows[3].right, "");
}

// Right first rows written other ways than the program's: hint 3 typed as the
// next row follows, and the worked solution keeps the pupil's row.
TEST(FillWorksheet, KeepsThePupilsRightRowsWrittenOtherWays)
{
    std::mt19937 chance(22);
    for (int n = 0; n < 1500; ++n) {
        const Task t = RandomTask(chance);
        const Linear left{Rational(t.A), Rational(t.B)}, right{Rational(t.C), Rational(t.D)};
        // Taking Ax from both sides leaves B on the left and (C − A)x + D on the right. For 5x + 4
        // = 3x + 10 that is 4 = −2x + 10, a right row with the negative x term that the program's
        // own way avoids.
        const Linear collectedRight{*Sub(right.a, left.a), right.b};
        // Three right rows, each with the step that leads to it: all of x moved to the right, the
        // sides swapped with no step needed, and both sides multiplied by −1. Steps are typed with
        // a plain hyphen, as a pupil would.
        const WorksheetRow ways[] = {
            {TermText({Rational(), left.b}), TermText(collectedRight), "-(" + TermText({left.a, Rational()}) + ")"},
            {TermText(right), TermText(left), ""},
            {TermText(Neg(left)), TermText(Neg(right)), "| ·(-1)"},
        };
        for (const WorksheetRow &way : ways) {
            std::vector<WorksheetRow> rows = Sheet();
            rows[0].step = way.step;
            rows[1] = {way.left, way.right, ""};
            // The starting point must be right in the judge's eyes, or the checks below would say
            // nothing about keeping right rows.
            ASSERT_TRUE(AllRight(Judge(t, rows))) << way.left << " = " << way.right;

            const HintSteps hints = Hints(t, rows);
            // Where the row already ends the work, for instance when A = C leaves two numbers,
            // hint 2 names no step and there is nothing to type.
            if (!StepOf(hints[1]).empty()) {
                // Works on a copy, because FillWorksheet below must get the sheet without the
                // hint's step and row.
                std::vector<WorksheetRow> typed = rows;
                typed[1].step = StepOf(hints[1]);
                typed[2] = RowOf(hints[2]);
                const WorksheetVerdict v = Judge(t, typed);
                ASSERT_TRUE(v.rows[2].judged && v.rows[2].right) << way.left << " = " << way.right << ": " << hints[2];
            }

            const FilledWorksheet filled = FillWorksheet(t.A, t.B, t.C, t.D, rows);
            // The text is compared character by character: an equivalent row in the program's own
            // wording would not do.
            ASSERT_EQ(filled.rows[1].left, way.left);
            ASSERT_EQ(filled.rows[1].right, way.right);
            ASSERT_EQ(filled.rows[0].step, way.step);
            const WorksheetVerdict v = Judge(t, filled.rows);
            ASSERT_TRUE(AllRight(v)) << way.left << " = " << way.right << ": " << v.sentence;
            // Where the rows run out, the rest of the way stands in the lines.
            const bool finished = v.sentence.rfind("Alles richtig", 0) == 0;
            // A row such as the swapped one uses up space without bringing the solution nearer.
            // After 3x + 10 = 5x + 4 the rows 10 = 2x + 4 and 6 = 2x fill the sheet, and 3 = x and
            // the solution set find room just in the lines.
            ASSERT_TRUE(finished || filled.lines.size() > kRows) << way.left << " = " << way.right;
        }
    }
}

} // namespace
