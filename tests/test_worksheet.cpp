/*
 * Feeds whole worksheets to JudgeWorksheet and compares the mark of each row, the sentence shown
 * to the pupil and the allRight flag. Each table entry holds an equation, its four rows and the
 * expected result, and one loop runs them all. The entries also settle which message wins when
 * several things are wrong, and which ways of writing a number, a step or a solution set are
 * accepted. A new rule of the judge needs an entry here and no new test code.
 */
#include "rules/worksheet.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

// Counts characters instead of bytes, since the German sentences hold umlauts. Each byte that does
// not continue a UTF-8 sequence adds one. "ö" is the bytes C3 B6: C3 masked with C0 gives C0 and
// counts, B6 gives 80 and does not, so the letter counts once.
std::size_t CodePoints(const std::string &utf8)
{
    std::size_t n = 0;
    for (const unsigned char c : utf8)
        n += (c & 0xC0) != 0x80;
    return n;
}

// One worksheet and what the judge has to say about it. The equation is Ax + B = Cx + D, so 2, 1,
// 5, 3 stands for 2x + 1 = 5x + 3.
struct JudgeCase
{
    const char *name;
    std::int32_t A, B, C, D;
    // The first row repeats the task and may carry a step. The pupil's own rows start at the
    // second.
    std::vector<WorksheetRow> rows;
    // One character for each row after the first, so four rows need exactly three. The first row
    // has no mark, even if its step is bad.
    const char *marks;  // rows 2 to 4: R right, W wrong, . not judged
    const char *sentence;
};

// A row has to keep the solution of the task and also follow from the step written in the row
// above. From 2x + 1 = 5x + 3 the step -5x leads to -3x + 1 = 3. The row -6x + 2 = 6 has the same
// solution, -2/3, and is still wrong because that step does not produce it. Where the row above
// has no step, or cannot be read, a row with the right solution passes.
TEST(JudgeWorksheet, Table)
{
    // 2x + 1 = 5x + 3 has the solution -2/3.
    const WorksheetRow task{"2x + 1", "5x + 3", ""};
    // The step belongs to the row it is written in and is tested by the row below, so the step
    // given here decides about row 2.
    auto withStep = [&task](const char *step) { return WorksheetRow{task.left, task.right, step}; };
    // Below the last filled row this is not judged and gives a dot. Above a filled row an empty
    // one counts as incomplete and is marked wrong.
    const WorksheetRow empty;

    // The sentence speaks of the first thing that is wrong, while the rows after it still get
    // marks of their own, as in "WR.". A step that is not allowed costs the row below its mark if
    // that row is filled. If nothing follows, the row holding the step is marked wrong: ": 0" in
    // row 2 with nothing below gives "W..". In row 1 there is no mark to lose, so "..." goes with
    // a sentence that names the step. A value counts as rounded only if it is the exact solution
    // rounded to its own decimal places: for 2/3 this holds for 0,67 and 0,7, but not for 0,66 or
    // the whole number 1.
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

        // Notation of German textbooks and other keyboards. 5x + 3 = 2x + 12 has the solution 3.
        {"steps with the bar", 5, 3, 2, 12,
         {{"5x+3", "2x+12", "| −2x"}, {"3x+3", "12", "| −3"}, {"3x", "9", "|:3"}, {"x", "3", ""}},
         "RRR", "Alles richtig. Die Lösung ist x = 3."},
        {"ending with the solution set", 5, 3, 2, 12,
         {{"5x+3", "2x+12", "| −2x"}, {"3x+3", "12", "| −3"}, {"3x", "9", "| :3"}, {"L = {3}", "", ""}},
         "RRR", "Alles richtig. Die Lösung ist x = 3."},
        {"the set in the right field, L left", 5, 3, 2, 12,
         {{"5x+3", "2x+12", "|−2x − 3"}, {"3x", "9", ""}, {"", "L = { 3 }", ""}, {"L", "{3}", ""}},
         "RRR", "Alles richtig. Die Lösung ist x = 3."},
        {"a step of several terms", 2, 1, 5, 3,
         {withStep("−2x − 1"), {"0", "3x + 2", "+ 3x + 4"}, {"3x + 4", "6x + 6", ""}, empty},
         "RR.", "Bisher alles richtig. Die Lösung ist noch nicht erreicht."},
        {"other keyboards and vulgar fractions", 2, 1, 5, 3,
         {withStep("– 5x"), {"x × (–3) + 1", "3", "÷ –3"}, {"x − ⅓", "−1", "| + ⅓"}, {"x", "−2 : 3", ""}},
         "RRR", "Alles richtig. Die Lösung ist x = -2/3."},
        {"no solution, ending with the empty set", 2, 3, 2, 5,
         {{"2x+3", "2x+5", "| −2x"}, {"3", "5", ""}, {"L = {}", "", ""}, empty},
         "RR.", "Alles richtig. Die Gleichung hat keine Lösung."},
        {"no solution as the empty-set sign", 2, 3, 2, 5,
         {{"2x+3", "2x+5", ""}, {"L = ∅", "", ""}, empty, empty},
         "R..", "Alles richtig. Die Gleichung hat keine Lösung."},
        {"every number", 3, 7, 3, 7,
         {{"3x + 7", "3x + 7", "-3x"}, {"7", "7", ""}, {"L = ℚ", "", ""}, {"L", "R", ""}},
         "RRR", "Alles richtig. Jede Zahl ist Lösung."},
        {"an element written twice is one element", 5, 3, 2, 12,
         {{"5x+3", "2x+12", ""}, {"L = {3; 3,0}", "", ""}, empty, empty},
         "R..", "Alles richtig. Die Lösung ist x = 3."},

        // Wrong sets and rows that are not linear.
        {"a wrong set", 5, 3, 2, 12,
         {{"5x+3", "2x+12", "| −2x"}, {"3x+3", "12", "| −3"}, {"3x", "9", "| :3"}, {"L = {4}", "", ""}},
         "RRW", "Zeile 4 hat eine andere Lösung als die Aufgabe."},
        {"a set with two elements", 5, 3, 2, 12,
         {{"5x+3", "2x+12", ""}, {"L = {3; -3}", "", ""}, empty, empty},
         "W..", "Eine lineare Gleichung hat keine, genau eine oder unendlich viele Lösungen (Zeile 2)."},
        {"the empty set for a task with a solution", 5, 3, 2, 12,
         {{"5x+3", "2x+12", ""}, {"L = {}", "", ""}, empty, empty},
         "W..", "Zeile 2 hat eine andere Lösung als die Aufgabe."},
        {"every number for a task without a solution", 2, 3, 2, 5,
         {{"2x+3", "2x+5", ""}, {"L = Q", "", ""}, empty, empty},
         "W..", "Zeile 2 hat eine andere Lösung als die Aufgabe."},
        {"a set below an unreadable row", 5, 3, 2, 12,
         {{"5x+3", "2x+12", ""}, {"3x+", "9", ""}, {"L = {3}", "", ""}, empty},
         "WR.", "Zeile 2 ist nicht lesbar."},
        {"x times x in a row", 2, 1, 5, 3,
         {task, {"x·x + 1", "3", ""}, empty, empty},
         "W..", "Zeile 2 ist keine lineare Gleichung: Dort wird x mit x malgenommen."},
        {"x in a divisor", 2, 1, 5, 3,
         {task, {"2", "1/x", ""}, empty, empty},
         "W..", "Zeile 2 ist keine lineare Gleichung: Dort wird durch einen Term mit x geteilt."},
        {"a side that cannot be read outweighs one that is not linear", 2, 1, 5, 3,
         {task, {"x·x", "3 +", ""}, empty, empty},
         "W..", "Zeile 2 ist nicht lesbar."},
        {"a step that is not linear", 2, 1, 5, 3,
         {withStep("| + x·x"), {"x·x + 2x + 1", "x·x + 5x + 3", ""}, empty, empty},
         "W..", "Der Schritt in Zeile 1 ist nicht linear: Dort wird x mit x malgenommen."},
        {"a step with x in a divisor", 2, 1, 5, 3,
         {withStep("−1/x"), empty, empty, empty},
         "...", "Der Schritt in Zeile 1 ist nicht linear: Dort wird durch einen Term mit x geteilt."},
        {"dividing by a product with x keeps its sentence", 2, 1, 5, 3,
         {withStep(":(x·x)"), empty, empty, empty},
         "...", "Mit einem Term mit x malnehmen oder teilen ist keine Äquivalenzumformung (Zeile 1)."},

        // A rounded value. 3x = 2 has the solution 2/3.
        {"rounded to two places", 3, 0, 0, 2,
         {{"3x", "0x + 2", ":3"}, {"x", "0,67", ""}, empty, empty},
         "W..", "In Zeile 2 ist der Wert gerundet. Die genaue Lösung ist x = 2/3."},
        {"rounded to one place, as a set", 3, 0, 0, 2,
         {{"3x", "0x + 2", ":3"}, {"L = {0,7}", "", ""}, empty, empty},
         "W..", "In Zeile 2 ist der Wert gerundet. Die genaue Lösung ist x = 2/3."},
        {"rounded, negative, sides swapped", 3, 0, 0, -2,
         {{"3x", "0x - 2", ""}, {"−0,6667", "x", ""}, empty, empty},
         "W..", "In Zeile 2 ist der Wert gerundet. Die genaue Lösung ist x = -2/3."},
        {"cut off is not rounded", 3, 0, 0, 2,
         {{"3x", "0x + 2", ":3"}, {"x", "0,66", ""}, empty, empty},
         "W..", "Zeile 2 hat eine andere Lösung als die Aufgabe."},
        {"a whole number is not a rounded value", 3, 0, 0, 2,
         {{"3x", "0x + 2", ":3"}, {"x", "1", ""}, empty, empty},
         "W..", "Zeile 2 hat eine andere Lösung als die Aufgabe."},
    };

    for (const auto &c : cases) {
        // Names the entry in each failure message, since all entries share the same lines of
        // checks.
        SCOPED_TRACE(c.name);
        const WorksheetVerdict v = JudgeWorksheet(c.A, c.B, c.C, c.D, c.rows);
        // Has to stop the test on failure, because the lines below index v.rows by the rows that
        // were put in. The entries after the failing one are then not run either.
        ASSERT_EQ(v.rows.size(), c.rows.size());
        // The first row is the task itself, so it stays unjudged in each entry, whatever its step.
        EXPECT_FALSE(v.rows[0].judged);
        // Turns the verdict into the table's notation. judged is looked at before right, so the
        // value of right in an unjudged row does not matter. Rows judged right, wrong and not at
        // all give "RW.".
        std::string marks;
        for (std::size_t i = 1; i < v.rows.size(); ++i)
            marks += !v.rows[i].judged ? '.' : v.rows[i].right ? 'R' : 'W';
        EXPECT_EQ(marks, c.marks);
        EXPECT_EQ(v.sentence, c.sentence);
        // allRight means finished as well as free of mistakes. The search is tied to position 0,
        // so "Alles richtig. Die Lösung ist x = 3." expects true, while "Bisher alles richtig."
        // expects false.
        EXPECT_EQ(v.allRight, std::string(c.sentence).rfind("Alles richtig.", 0) == 0);
        // Keeps each sentence within 90 characters. Counting bytes would charge two for each
        // umlaut and reject sentences that fit.
        EXPECT_LE(CodePoints(v.sentence), 90u);
    }
}

} // namespace
