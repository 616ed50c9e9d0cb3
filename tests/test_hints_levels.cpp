// Equations at leicht and schwer on the worksheet: the worked solution and the hints
// typed in are judged right, brackets and fractions are multiplied out or cleared
// first, and the mistakes made there are named.
#include "helpers/chance.h"
#include "rules/hints_equation.h"
#include "rules/levels.h"
#include "rules/worksheet.h"

#include <gtest/gtest.h>

namespace {

// Seeds run from 1 to this number at both levels, so the first test judges 2000 worked solutions.
constexpr std::uint32_t kTasks = 1000;

// Gives one letter per row below the task: R right, W wrong, F Folgefehler, a dot where nothing
// was judged. FollowUp is asked before right, so such a row shows F whatever its right flag says.
std::string Marks(const WorksheetVerdict &v)
{
    std::string marks;
    // Index 0 is the task itself and gets no letter: a wrong row with a Folgefehler under it gives
    // "WF", not three letters.
    for (std::size_t i = 1; i < v.rows.size(); ++i)
        marks += !v.rows[i].judged ? '.' : v.rows[i].mark == Mark::FollowUp ? 'F' : v.rows[i].right ? 'R' : 'W';
    return marks;
}

// The task's row as the window gives it, then empty rows: n rows in all.
std::vector<WorksheetRow> Sheet(const WrittenEquation &e, std::size_t n)
{
    // n must be at least 1, since the task is written into rows[0] without a check.
    std::vector<WorksheetRow> rows(n);
    rows[0] = {SideText(e.left), SideText(e.right), ""};
    return rows;
}

// Only schwer asks the rules for its number of rows; any other level gets 4, the task's row
// included.
std::size_t RowsAt(Level level, const WrittenEquation &e) { return level == Level::Hard ? WorksheetRowsFor(e) : 4; }

// Stricter than allRight alone: no judged row may be wrong and no tip may be given. Rows that were
// not judged, such as the spare one, do not count against the solution.
bool IsRight(const WorksheetVerdict &v)
{
    for (const RowVerdict &row : v.rows)
        if (row.judged && !row.right)
            return false;
    return v.allRight && v.tip.empty();
}

TEST(LevelWorksheet, TheWorkedSolutionIsRightAtEveryLevel)
{
    for (Level level : {Level::Easy, Level::Hard})
        for (std::uint32_t seed = 1; seed <= kTasks; ++seed) {
            RandomSource random(seed);
            // The parity of the seed switches the last argument, so both of its values are drawn
            // at each level.
            const WrittenEquation e = DrawEquationAt(random, level, seed % 2 == 0).equation;
            const std::size_t n = RowsAt(level, e);
            ASSERT_TRUE(n >= 4 && n <= 7);
            // The sheet holds nothing but the task, so what is judged next is wholly the program's
            // own work.
            const FilledWorksheet filled = FillWorksheet(e, Sheet(e, n));
            const WorksheetVerdict v = JudgeWorksheet(e, filled.rows);
            ASSERT_TRUE(IsRight(v)) << EquationText(e) << ": " << v.sentence << " " << v.tip;
            // The last row is spare at schwer.
            if (level == Level::Hard) {
                EXPECT_TRUE(filled.rows.back().left.empty()) << EquationText(e);
                // n rows less the spare one leave n − 1 equations, and the line with the solution
                // set brings the count back to n. The fraction task in the next test has 5 rows: 4
                // equations, 1 spare, and 5 lines.
                EXPECT_EQ(filled.lines.size(), n) << EquationText(e);
            }
            ASSERT_EQ(filled.lines, EquationSolutionLines(e));
            const std::string first = filled.lines.front();
            // A bracket is looked for before the level, so it is multiplied out first at either
            // level. Without one, schwer must start by clearing the denominators; leicht without a
            // bracket has no fixed first step here.
            if (HasBracket(e)) {
                EXPECT_EQ(first, EquationText(e) + " | T");
            } else if (level == Level::Hard) {
                EXPECT_EQ(first, EquationText(e) + " | \u00B7" + std::to_string(CommonDenominator(e)));
            }
        }
}

TEST(LevelWorksheet, WorkedSolutionsMultiplyOutOrClearFractionsFirst)
{
    // A side is a factor, the x coefficient and constant inside its bracket, then the same two
    // outside it: 3, {1, −2} is 3(x − 2). A side without a bracket has the factor zero and leaves
    // the middle pair empty.
    const WrittenEquation bracket{{Rational(3), {Rational(1), Rational(-2)}, {}}, {Rational(), {}, {Rational(2), Rational(5)}}};
    EXPECT_EQ(EquationSolutionLines(bracket),
              (std::vector<std::string>{"3(x − 2) = 2x + 5 | T", "3x − 6 = 2x + 5 | −2x", "x − 6 = 5 | +6", "x = 11",
                                        "L = {11}"}));
    const WrittenEquation fraction{{Rational(), {}, {*Rational::Make(2, 3), Rational(-1)}},
                            {Rational(), {}, {Rational(1), *Rational::Make(1, 3)}}};
    // The smaller x term is taken away, here 2x from 3x, so x is left with a positive coefficient.
    // It may then end on the right, and the last equation stays "−4 = x" without a swap.
    EXPECT_EQ(EquationSolutionLines(fraction),
              (std::vector<std::string>{"2/3 x − 1 = x + 1/3 | ·3", "2x − 3 = 3x + 1 | −2x", "−3 = x + 1 | −1",
                                        "−4 = x", "L = {−4}"}));
    EXPECT_EQ(WorksheetRowsFor(fraction), 5u);
    // The three hints go from advice in words to the step to write down and then to the whole next
    // equation.
    const HintSteps hints = EquationHints(bracket, Sheet(bracket, WorksheetRowsFor(bracket)));
    EXPECT_EQ(hints[0], "Multipliziere zuerst die Klammer aus und fasse jede Seite zusammen.");
    EXPECT_EQ(hints[1], "Rechne | T: 3(x − 2) = 3x − 6.");
    EXPECT_EQ(hints[2], "3x − 6 = 2x + 5");
    // One row more than the task needs does not change the hint.
    EXPECT_EQ(EquationHints(fraction, Sheet(fraction, 6))[1], "Rechne | ·3.");
}

// "Rechne | −3x." gives "−3x", "Rechne | T: 3(x − 2) = 3x − 6." gives "T".
std::string StepOf(const std::string &hint)
{
    const std::string head = "Rechne | ";
    // Finding the head at position 0 means the hint starts with it. Any other hint gives an empty
    // step, which the typing loop below takes as its end.
    if (hint.rfind(head, 0) != 0)
        return {};
    if (hint.rfind(head + "T:", 0) == 0)
        return "T";
    // The 1 drops the closing full stop. Sizes are bytes, which is right for the long minus too:
    // "Rechne | −3x." has 15 bytes, less 9 for the head and 1 for the stop leaves the 5 of "−3x".
    return hint.substr(head.size(), hint.size() - head.size() - 1);
}

TEST(LevelWorksheet, EveryHintTypedInIsJudgedRight)
{
    for (Level level : kLevels)
        for (std::uint32_t seed = 1; seed <= 200; ++seed) {
            RandomSource random(seed);
            const WrittenEquation e = DrawEquationAt(random, level, false).equation;
            std::vector<WorksheetRow> rows = Sheet(e, level == Level::Hard ? WorksheetRowsFor(e) : 5);
            // Each pass asks for hints on the sheet as filled so far and types them in, so a row
            // builds on what the hints before it wrote.
            for (std::size_t row = 1; row < rows.size(); ++row) {
                const HintSteps hints = EquationHints(e, rows);
                const std::string step = StepOf(hints[1]);
                // The loop may stop before the rows are used up. That the equation was really
                // solved by then is shown by allRight after the loop.
                if (step.empty())
                    break;
                // A step stands beside the equation it is applied to, so it goes one row above its
                // result.
                rows[row - 1].step = step;
                const std::size_t eq = hints[2].find(" = ");
                ASSERT_NE(eq, std::string::npos) << hints[2];
                // The 3 skips " = " itself: "3x − 6 = 2x + 5" becomes "3x − 6" and "2x + 5".
                rows[row] = {hints[2].substr(0, eq), hints[2].substr(eq + 3), ""};
                // Judging after every row shows that a half-filled sheet with right rows draws no
                // tip either.
                const WorksheetVerdict v = JudgeWorksheet(e, rows);
                ASSERT_TRUE(v.rows[row].right && v.tip.empty()) << EquationText(e) << " row " << row << ": " << v.sentence;
            }
            const WorksheetVerdict v = JudgeWorksheet(e, rows);
            std::string written;
            for (const WorksheetRow &row : rows)
                written += row.left + " = " + row.right + " | " + row.step + "; ";
            ASSERT_TRUE(v.allRight) << LevelName(level) << " " << EquationText(e) << ": " << v.sentence << " " << written;
        }
}

WrittenEquation Eq(EquationSide left, EquationSide right) { return {left, right}; }
// Builds f(ax + b) + restB, with no x term outside the bracket: Br(-2, 1, 1, 4) is −2(x + 1) + 4.
EquationSide Br(std::int32_t f, std::int32_t a, std::int32_t b, std::int32_t restB = 0)
{
    return {Rational(f), {Rational(a), Rational(b)}, {Rational(), Rational(restB)}};
}
EquationSide Side(Rational a, Rational b) { return {Rational(), {}, {a, b}}; }
EquationSide Side(std::int32_t a, std::int32_t b) { return Side(Rational(a), Rational(b)); }
// The result of Make is dereferenced unchecked, so this is for fractions known to be valid.
Rational Q(std::int64_t p, std::int64_t q) { return *Rational::Make(p, q); }

TEST(LevelWorksheet, NamesTheMistakesOfBracketsAndFractions)
{
    const char *byThree = "Beim Ausmultiplizieren wurde nicht jeder Summand in der Klammer mit 3 multipliziert.";
    const char *byMinusTwo = "Beim Ausmultiplizieren wurde nicht jeder Summand in der Klammer mit −2 multipliziert.";
    // With −2(x + 1) the two tips part on the second summand: +2 has the factor but the wrong sign
    // and gets this one, +1 was not touched and gets the one above.
    const char *minus = "Ein Minus vor der Klammer ändert das Vorzeichen jedes Summanden in der Klammer.";
    const WrittenEquation three = Eq(Br(3, 1, -2), Side(2, 5));        // 3(x − 2) = 2x + 5
    const WrittenEquation minusTwo = Eq(Br(-2, 1, 1, 4), Side(-1, 3));  // −2(x + 1) + 4 = −x + 3
    // With the factor −1 a summand left as it was differs from the right one by its sign alone, so
    // −x − 3 gets the tip about the minus.
    const WrittenEquation minusOne = Eq(Br(-1, 1, -3), Side(2, 0));     // −(x − 3) = 2x
    const WrittenEquation half = Eq(Side(Q(1, 2), Rational(1)), Side(0, 3));                 // x/2 + 1 = 3
    const WrittenEquation thirds = Eq(Side(Q(2, 3), Rational(-1)), Side(Rational(1), Q(1, 3)));  // 2/3 x − 1 = x + 1/3
    const struct {
        const char *name;
        WrittenEquation task;
        std::string step;
        std::vector<WorksheetRow> pupil;
        // One letter for each row of pupil. In the Folgefehler case −x − 3 = 2x is wrong, but
        // adding x rightly gives −3 = 3x, hence "WF".
        const char *marks;
        // Empty also where a row is wrong but fits no known mistake: 3x − 7 is neither 3x − 2 nor
        // x − 6. A mistake must still be named when a step is done in the same go: 3x − 2 less 2x
        // gives x − 2.
        std::string tip;
    } cases[] = {
        {"the second summand not multiplied", three, "", {{"3x − 2", "2x + 5", ""}}, "W", byThree},
        {"the same under | T", three, "| T", {{"3x − 2", "2x + 5", ""}}, "W", byThree},
        {"the same with the sides swapped", three, "", {{"2x + 5", "3x − 2", ""}}, "W", byThree},
        {"the first summand not multiplied", three, "", {{"x − 6", "2x + 5", ""}}, "W", byThree},
        {"near miss: a slip in the sum", three, "", {{"3x − 7", "2x + 5", ""}}, "W", ""},
        {"right, multiplied out", three, "", {{"3x − 6", "2x + 5", ""}}, "R", ""},
        {"right, multiplied out under | T", three, "| T", {{"3x − 6", "2x + 5", ""}}, "R", ""},
        {"right, the bracket kept", three, "", {{"3(x − 2)", "2x + 5", ""}}, "R", ""},
        {"the minus reached the first summand only", minusTwo, "", {{"−2x + 2 + 4", "−x + 3", ""}}, "W", minus},
        {"the minus reached the second summand only", minusTwo, "", {{"2x − 2 + 4", "−x + 3", ""}}, "W", minus},
        {"the −2 reached the first summand only", minusTwo, "", {{"−2x + 1 + 4", "−x + 3", ""}}, "W", byMinusTwo},
        {"right, collected", minusTwo, "| T", {{"−2x + 2", "−x + 3", ""}}, "R", ""},
        {"a minus alone before the bracket", minusOne, "", {{"−x − 3", "2x", ""}}, "W", minus},
        {"then worked on rightly: a Folgefehler", minusOne, "", {{"−x − 3", "2x", "| +x"}, {"−3", "3x", ""}}, "WF",
         std::string(minus) + " Zeile 3 folgt richtig aus Zeile 2 (Folgefehler)."},
        {"the 1 not multiplied by 2", half, "| ·2", {{"x + 1", "6", ""}}, "W",
         "Beim Malnehmen mit 2 wurde nicht jeder Summand mit 2 multipliziert."},
        {"right, cleared", half, "| ·2", {{"x + 2", "6", ""}}, "R", ""},
        {"the −1 and 1/3 not multiplied by 3", thirds, "| ·3", {{"2x − 1", "3x + 1", ""}}, "W",
         "Beim Malnehmen mit 3 wurde nicht jeder Summand mit 3 multipliziert."},
        {"right, cleared by 3", thirds, "| ·3", {{"2x − 3", "3x + 1", ""}}, "R", ""},
        // The same mistakes in a later row, under a row that still has the bracket.
        {"row 3: multiplied out under | T", three, "| −2x", {{"3(x − 2) − 2x", "5", "| T"}, {"3x − 2 − 2x", "5", ""}},
         "RW", byThree},
        {"row 3: without a step", three, "", {{"3(x − 2)", "2x + 5", ""}, {"x − 6", "2x + 5", ""}}, "RW", byThree},
        {"row 3: the bracket on the right, the step in the same go", three, "",
         {{"2x + 5", "3(x − 2)", "| −2x"}, {"5", "x − 2", ""}}, "RW", byThree},
        {"row 2: the step in the same go", three, "| −2x", {{"x − 2", "5", ""}}, "W", byThree},
        {"row 3: the minus", minusTwo, "| −4", {{"−2(x + 1)", "−x − 1", ""}, {"−2x + 2", "−x − 1", ""}}, "RW", minus},
        {"row 3: a minus alone", minusOne, "| −2x", {{"−(x − 3) − 2x", "0", "| T"}, {"−x − 3 − 2x", "0", ""}}, "RW",
         minus},
        {"row 3: near miss", three, "", {{"3(x − 2)", "2x + 5", ""}, {"3x − 7", "2x + 5", ""}}, "RW", ""},
        {"row 3: right", three, "| −2x", {{"3(x − 2) − 2x", "5", "| T"}, {"x − 6", "5", ""}}, "RR", ""},
        {"row 3: the bracket kept, another slip", three, "| −2x",
         {{"3(x − 2) − 2x", "5", "| +6"}, {"3(x − 2) − 2x + 6", "5", ""}}, "RW",
         "In Zeile 3 wurde nur eine Seite umgeformt."},
        {"the bracket kept, one side only", three, "", {{"3(x − 2) − 2x", "2x + 5", ""}}, "W",
         "In Zeile 2 wurde nur eine Seite umgeformt."},
        {"row 3: the bracket kept, one side only", three, "",
         {{"3(x − 2)", "2x + 5", ""}, {"3(x − 2) − 2x", "2x + 5", ""}}, "RW", "In Zeile 3 wurde nur eine Seite umgeformt."},
        {"two brackets, one kept, the other slipped", Eq(Br(2, 1, 3), Br(-3, 2, -1)), "",
         {{"2x + 3", "−3(2x − 1)", ""}}, "W",
         "Beim Ausmultiplizieren wurde nicht jeder Summand in der Klammer mit 2 multipliziert."},
        {"row 3: the 2 not multiplied by 2", half, "| +1", {{"x/2 + 2", "4", "| ·2"}, {"x + 2", "8", ""}}, "RW",
         "Beim Malnehmen mit 2 wurde nicht jeder Summand mit 2 multipliziert."},
        {"row 3: 4/3 not multiplied by 3", thirds, "| +1", {{"2/3 x", "x + 4/3", "| ·3"}, {"2x", "3x + 4/3", ""}},
         "RW", "Beim Malnehmen mit 3 wurde nicht jeder Summand mit 3 multipliziert."},
    };
    for (const auto &c : cases) {
        // The case's step belongs to the task's row, and the pupil's rows follow with no empty
        // ones after them.
        std::vector<WorksheetRow> rows = {{SideText(c.task.left), SideText(c.task.right), c.step}};
        rows.insert(rows.end(), c.pupil.begin(), c.pupil.end());
        const WorksheetVerdict v = JudgeWorksheet(c.task, rows);
        // Marks and tip are compared apart and without stopping, so one run shows every case that
        // fails and which half of it.
        EXPECT_EQ(Marks(v), c.marks) << c.name << ": " << v.sentence;
        EXPECT_EQ(v.tip, c.tip) << c.name;
    }
}
} // namespace
