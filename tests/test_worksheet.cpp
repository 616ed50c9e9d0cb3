/*
 * Runs JudgeWorksheet on filled-in worksheets for the equation A·x + B = C·x + D and compares what
 * it returns with fixed marks and German sentences. Most worksheets are written as JudgeCase
 * tables: ExpectVerdicts passes each one to the judge, and Marks folds the verdicts of its rows
 * into a short string. One test draws random tasks instead and solves them itself, so that correct
 * work is tried on a large scale. The last test calls the judge directly, because it looks at
 * rightSide, which the table helpers do not compare.
 */
#include "helpers/rational.h"
#include "rules/worksheet.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace {

// Counts characters rather than bytes: in UTF-8 each byte after the first of a character has the
// form 10xxxxxx, and those are left out. The long minus takes three bytes and counts once, so the
// length limit in ExpectVerdicts does not punish umlauts and signs.
std::size_t CodePoints(const std::string &utf8)
{
    std::size_t n = 0;
    for (const unsigned char c : utf8)
        n += (c & 0xC0) != 0x80;
    return n;
}

// One worksheet with the verdict expected for it. The texts are plain pointers, so whatever they
// point to must live until ExpectVerdicts has run.
struct JudgeCase
{
    const char *name;
    std::int32_t A, B, C, D;
    // The first row repeats the task and may carry the step that leads to the second; the pupil's
    // own rows follow, in the order of the form.
    std::vector<WorksheetRow> rows;
    const char *marks;  // rows 2 to 4: R right, W wrong, F Folgefehler, . not judged
    const char *sentence;
    // Empty unless a case sets it, and it is compared in every case. A case that leaves it out
    // therefore demands that the judge gives no tip at all.
    const char *tip = "";
};

// Turns the row verdicts into a string such as "RW." and checks on the way that judged and right
// agree with the mark. A Folgefehler counts as judged but not as right.
std::string Marks(const WorksheetVerdict &v)
{
    std::string marks;
    // Starts at the second row, because the first is the task itself and is not judged. Four rows
    // thus give three letters.
    for (std::size_t i = 1; i < v.rows.size(); ++i) {
        const RowVerdict &row = v.rows[i];
        // judged and right say the same as the mark
        EXPECT_EQ(row.judged, row.mark != Mark::None);
        EXPECT_EQ(row.right, row.mark == Mark::Right);
        // The mark's number picks the letter, so this string depends on the order of the values in
        // Mark: None, Right, Wrong and then the Folgefehler. A value added or moved there needs
        // the same change here.
        marks += ".RWF"[static_cast<int>(row.mark)];
    }
    return marks;
}

// A failed EXPECT goes on to the next comparison, while the failed ASSERT on the number of rows
// leaves this function and skips the remaining cases of the table.
void ExpectVerdicts(const std::vector<JudgeCase> &cases)
{
    for (const auto &c : cases) {
        // Adds the name of the case to every failure message until the end of this turn of the
        // loop, also to those raised inside Marks.
        SCOPED_TRACE(c.name);
        const WorksheetVerdict v = JudgeWorksheet(c.A, c.B, c.C, c.D, c.rows);
        // Has to come before rows[0] is read: with too few rows that access would be out of range.
        ASSERT_EQ(v.rows.size(), c.rows.size());
        EXPECT_FALSE(v.rows[0].judged);
        EXPECT_EQ(Marks(v), c.marks);
        EXPECT_EQ(v.sentence, c.sentence);
        EXPECT_EQ(v.tip, c.tip);
        // The limit of 90 characters applies to the sentence alone. The tip may be longer, as it
        // can join several remarks.
        EXPECT_LE(CodePoints(v.sentence), 90u);
    }
}

// A row must have the solution of the task and, if a step is written above it, must also be what
// that step makes of the row above. From 2x + 1 = 5x + 3 the step -5x gives -3x + 1 = 3. The row
// -6x + 2 = 6 has the same solution −2/3 but is wrong after that step, whereas -3x = 2 is right
// where no step is written.
TEST(JudgeWorksheet, Table)
{
    // 2x + 1 = 5x + 3 has the solution -2/3.
    const WorksheetRow task{"2x + 1", "5x + 3", ""};
    // Gives the task's row with another step, so that a case shows only what differs.
    auto withStep = [&task](const char *step) { return WorksheetRow{task.left, task.right, step}; };
    // Stands for a row left blank. It gets no mark, and a worksheet may hold blank rows anywhere
    // below the first.
    const WorksheetRow empty;

    // For a value typed instead of the solution the places written decide. With x = 2/3 both 0,67
    // and 0,7 are the value rounded to their own number of places and get the sentence on
    // rounding; 0,66 is cut off and 1 has no places at all, so both simply count as another
    // solution.
    const std::vector<JudgeCase> cases = {
        {"three right steps", 2, 1, 5, 3,
         {withStep("-5x"), {"-3x + 1", "3", "-1"}, {"-3x", "2", ":(-3)"}, {"x", "-2/3", ""}},
         "RRR", "Alles richtig. Die Lösung ist x = −2/3."},
        {"sides swapped and the solution unreduced", 2, 1, 5, 3,
         {withStep("-2x"), {"1", "3x+3", "-3"}, {"-2", "3x", ": 3"}, {"x", "-4/6", ""}},
         "RRR", "Alles richtig. Die Lösung ist x = −2/3.", "Kürze noch: x = −2/3."},
        {"right row without a step", 2, 1, 5, 3,
         {{"", "", ""}, {"-3x", "2", ""}, empty, empty},
         "R..", "Bisher alles richtig. Die Lösung ist noch nicht erreicht."},
        {"solution as an exact decimal, q = x", 4, 0, 0, 1,
         {{"4x", "0x + 1", ":4"}, {"0,25", "x", ""}, empty, empty},
         "R..", "Alles richtig. Die Lösung ist x = 0,25."},
        {"whole solution", 2, 1, 1, 5,
         {{"2x + 1", "1x + 5", "-x"}, {"x + 1", "5", "-1"}, {"x", "8/2", ""}, empty},
         "RR.", "Alles richtig. Die Lösung ist x = 4.", "Kürze noch: x = 4."},
        {"equivalent row that does not follow from its step", 2, 1, 5, 3,
         {withStep("-5x"), {"-6x + 2", "6", ""}, empty, empty},
         "W..", "Zeile 2 folgt nicht aus dem Schritt in Zeile 1.",
         "In Zeile 2 passt die Umformung nicht zum Schritt „-5x“."},
        {"step applied with the wrong sign", 2, 1, 5, 3,
         {withStep("-5x"), {"-3x + 1", "3", "+1"}, {"-3x", "2", ""}, empty},
         "RW.", "Zeile 3 folgt nicht aus dem Schritt in Zeile 2.",
         "In Zeile 3 passt die Umformung nicht zum Schritt „+1“."},
        {"row with another solution", 2, 1, 5, 3,
         {withStep("-5x"), {"7x + 1", "3", ""}, empty, empty},
         "W..", "Zeile 2 hat eine andere Lösung als die Aufgabe.",
         "In Zeile 2 hat +5x beim Seitenwechsel das Vorzeichen nicht geändert: 2x − 5x = −3x."},
        {"unreadable row, the next still judged", 2, 1, 5, 3,
         {withStep("-5x"), {"-3x +", "3", "-1"}, {"-3x", "2", ""}, empty},
         "WR.", "Zeile 2 ist nicht lesbar."},
        {"row left empty above a filled one is skipped", 2, 1, 5, 3,
         {task, {"", " ", ""}, {"-3x", "2", ""}, empty},
         ".R.", "Bisher alles richtig. Die Lösung ist noch nicht erreicht."},
        {"a row with one side left empty", 2, 1, 5, 3,
         {task, {"-3x", " ", ""}, {"-3x", "2", ""}, empty},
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
         "RR.", "Alles richtig. Jede Zahl ist eine Lösung: L = ℚ."},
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
         "RRR", "Alles richtig. Die Lösung ist x = −2/3.", "Rechne noch aus: x = −2/3."},
        {"no solution, ending with the empty set", 2, 3, 2, 5,
         {{"2x+3", "2x+5", "| −2x"}, {"3", "5", ""}, {"L = {}", "", ""}, empty},
         "RR.", "Alles richtig. Die Gleichung hat keine Lösung."},
        {"no solution as the empty-set sign", 2, 3, 2, 5,
         {{"2x+3", "2x+5", ""}, {"L = ∅", "", ""}, empty, empty},
         "R..", "Alles richtig. Die Gleichung hat keine Lösung."},
        {"every number", 3, 7, 3, 7,
         {{"3x + 7", "3x + 7", "-3x"}, {"7", "7", ""}, {"L = ℚ", "", ""}, {"L", "R", ""}},
         "RRR", "Alles richtig. Jede Zahl ist eine Lösung: L = ℚ."},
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
         "W..", "Zeile 2 ist keine lineare Gleichung: Dort wird x mit x multipliziert."},
        {"x in a divisor", 2, 1, 5, 3,
         {task, {"2", "1/x", ""}, empty, empty},
         "W..", "Zeile 2 ist keine lineare Gleichung: Dort wird durch einen Term mit x dividiert."},
        {"a side that cannot be read outweighs one that is not linear", 2, 1, 5, 3,
         {task, {"x·x", "3 +", ""}, empty, empty},
         "W..", "Zeile 2 ist nicht lesbar."},
        {"a step that is not linear", 2, 1, 5, 3,
         {withStep("| + x·x"), {"x·x + 2x + 1", "x·x + 5x + 3", ""}, empty, empty},
         "W..", "Der Schritt in Zeile 1 ist nicht linear: Dort wird x mit x multipliziert."},
        {"a step with x in a divisor", 2, 1, 5, 3,
         {withStep("−1/x"), empty, empty, empty},
         "...", "Der Schritt in Zeile 1 ist nicht linear: Dort wird durch einen Term mit x dividiert."},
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
         "W..", "In Zeile 2 ist der Wert gerundet. Die genaue Lösung ist x = −2/3."},
        {"cut off is not rounded", 3, 0, 0, 2,
         {{"3x", "0x + 2", ":3"}, {"x", "0,66", ""}, empty, empty},
         "W..", "Zeile 2 hat eine andere Lösung als die Aufgabe.",
         "In Zeile 2 ist die rechte Seite falsch gerechnet: 2 : 3 = 2/3."},
        {"a whole number is not a rounded value", 3, 0, 0, 2,
         {{"3x", "0x + 2", ""}, {"x", "1", ""}, empty, empty},
         "W..", "Zeile 2 hat eine andere Lösung als die Aufgabe."},
    };

    ExpectVerdicts(cases);
}

// Here the sentence says that a row is wrong and the tip says why. The cases named "near miss"
// differ by little from a case with a named mistake and must get another tip or none, which keeps
// the judge from naming a mistake too readily.
TEST(JudgeWorksheet, NamesTheMistake)
{
    // 2x + 3 = 7 has the solution 2.
    const WorksheetRow task{"2x + 3", "0x + 7", "| −3"};
    // Fills up the worksheet below the rows a case is about.
    const WorksheetRow empty;
    // Expected for 2x = 10, which comes from 7 + 3 instead of 7 − 3. The row 2x = 7 + 2 gives 9,
    // which no changed sign explains; it is called a wrong sum after a written step and gets no
    // tip without one.
    const char *sign = "In Zeile 2 hat +3 beim Seitenwechsel das Vorzeichen nicht geändert: 7 − 3 = 4.";
    // The sentence depends on the row's solution only, so it stays the same for quite different
    // mistakes; the tip tells them apart.
    const char *other = "Zeile 2 hat eine andere Lösung als die Aufgabe.";
    // For rows that are all right but do not yet give the value of x or the solution set.
    const char *onTheWay = "Bisher alles richtig. Die Lösung ist noch nicht erreicht.";

    // Rows below a wrong one are measured against that row. After the wrong 2x = 10 the row x = 5
    // follows rightly and is an F, while x = 4 fits neither that row nor the task and is a W. A 4
    // = x below it is then an F again, measured against the nearest row. The task comes first,
    // though: x = 2 is the true solution and stays right even after a wrong row.
    ExpectVerdicts({
        // 1. a term taken across without its sign changed
        {"3 taken across as +3", 2, 3, 0, 7, {task, {"2x", "7 + 3", ""}, empty, empty}, "W..", other, sign},
        {"the same with the sides swapped", 2, 3, 0, 7, {task, {"7 + 3", "2x", ""}, empty, empty}, "W..", other, sign},
        {"a slip in the sum", 2, 3, 0, 7, {task, {"2x", "7 + 2", ""}, empty, empty}, "W..", other,
         "In Zeile 2 ist die rechte Seite falsch gerechnet: 7 − 3 = 4."},
        {"near miss: a slip in the sum without a step", 2, 3, 0, 7,
         {{"2x + 3", "0x + 7", ""}, {"2x", "7 + 2", ""}, empty, empty}, "W..", other},
        {"near miss: right", 2, 3, 0, 7, {task, {"2x", "7 - 3", ""}, empty, empty}, "R..", onTheWay},

        // 2. one side only
        {"taken away on the left only", 2, 3, 0, 7, {task, {"2x + 3 − 3", "7", ""}, empty, empty}, "W..", other,
         "In Zeile 2 wurde nur eine Seite umgeformt."},
        {"divided on the left only", 2, 3, 0, 7, {task, {"2x", "4", ":2"}, {"x", "4", ""}, empty}, "RW.",
         "Zeile 3 hat eine andere Lösung als die Aufgabe.", "In Zeile 3 wurde nur eine Seite umgeformt."},
        {"sides swapped, one of them changed", 2, 3, 0, 7, {task, {"7", "2x", ""}, empty, empty}, "W..", other,
         "In Zeile 2 wurde nur eine Seite umgeformt."},

        // 3. not every summand divided or multiplied; 2x + 4 = 6 has the solution 1, x + 2 = 5 the solution 3
        {"only 2x divided", 2, 4, 0, 6, {{"2x + 4", "0x + 6", ":2"}, {"x + 4", "3", ""}, empty, empty}, "W..", other,
         "In Zeile 2 wurde nicht jeder Summand durch 2 geteilt."},
        {"only 4 divided, by −2", 2, 4, 0, 6, {{"2x + 4", "0x + 6", ": (−2)"}, {"2x − 2", "−3", ""}, empty, empty},
         "W..", other, "In Zeile 2 wurde nicht jeder Summand durch (−2) geteilt."},
        {"only x multiplied", 1, 2, 0, 5, {{"1x + 2", "0x + 5", "·3"}, {"3x + 2", "15", ""}, empty, empty}, "W..",
         other, "In Zeile 2 wurde nicht jeder Summand mit 3 multipliziert."},
        {"near miss: divided rightly", 2, 4, 0, 6, {{"2x + 4", "0x + 6", ":2"}, {"x + 2", "3", ""}, empty, empty},
         "R..", onTheWay},
        {"near miss: the other side not divided at all", 2, 4, 0, 6,
         {{"2x + 4", "0x + 6", ":2"}, {"x + 4", "6", ""}, empty, empty}, "W..", other,
         "In Zeile 2 wurde nur eine Seite umgeformt."},

        // 4. equivalent, but not by the step written
        {"doubled instead of 3 taken away", 2, 3, 0, 7, {task, {"4x + 6", "14", ""}, empty, empty}, "W..",
         "Zeile 2 folgt nicht aus dem Schritt in Zeile 1.",
         "In Zeile 2 passt die Umformung nicht zum Schritt „| −3“."},
        {"near miss: no step written", 2, 3, 0, 7, {{"2x + 3", "0x + 7", ""}, {"4x + 6", "14", ""}, empty, empty},
         "R..", onTheWay},

        // 5. Folgefehler: worked on rightly from a wrong row
        {"two rows after a wrong one", 2, 3, 0, 7, {task, {"2x", "7 + 3", "| :2"}, {"x", "5", ""}, {"L = {5}", "", ""}},
         "WFF", other,
         "In Zeile 2 hat +3 beim Seitenwechsel das Vorzeichen nicht geändert: 7 − 3 = 4. "
         "Zeile 3 folgt richtig aus Zeile 2 (Folgefehler)."},
        {"without steps", 2, 3, 0, 7, {task, {"2x", "10", ""}, {"x", "5", ""}, empty}, "WF.", other,
         "In Zeile 2 hat +3 beim Seitenwechsel das Vorzeichen nicht geändert: 7 − 3 = 4. "
         "Zeile 3 folgt richtig aus Zeile 2 (Folgefehler)."},
        {"a second mistake is a mistake", 2, 3, 0, 7, {task, {"2x", "10", "| :2"}, {"x", "4", ""}, empty}, "WW.",
         other, sign},
        {"a second mistake, then a Folgefehler of it", 2, 3, 0, 7,
         {task, {"2x", "10", "| :2"}, {"x", "4", ""}, {"4", "x", ""}}, "WWF", other,
         "In Zeile 2 hat +3 beim Seitenwechsel das Vorzeichen nicht geändert: 7 − 3 = 4. "
         "Zeile 4 folgt richtig aus Zeile 3 (Folgefehler)."},
        {"near miss: wrong after a right row", 2, 3, 0, 7, {task, {"2x", "4", ""}, {"x", "3", ""}, empty}, "RW.",
         "Zeile 3 hat eine andere Lösung als die Aufgabe."},
        {"the right solution after a wrong row is right", 2, 3, 0, 7, {task, {"2x", "10", ""}, {"x", "2", ""}, empty},
         "WR.", other, sign},

        // 6. solution sets
        {"L = {0} for no solution", 3, 2, 3, 7, {{"3x + 2", "3x + 7", ""}, {"L = {0}", "", ""}, empty, empty}, "W..",
         other, "L = {0} heißt: x = 0 ist eine Lösung. Hat die Gleichung keine Lösung, schreibt man L = { }."},
        {"L = { } for x = 0", 2, 3, 0, 3, {{"2x + 3", "0x + 3", ""}, {"L = { }", "", ""}, empty, empty}, "W..", other,
         "L = { } heißt: Die Gleichung hat keine Lösung. Ist x = 0 die Lösung, schreibt man L = {0}."},
        {"near miss: L = {0} for x = 0", 2, 3, 0, 3, {{"2x + 3", "0x + 3", ""}, {"L = {0}", "", ""}, empty, empty},
         "R..", "Alles richtig. Die Lösung ist x = 0."},
        {"near miss: L = {4} for no solution", 3, 2, 3, 7, {{"3x + 2", "3x + 7", ""}, {"L = {4}", "", ""}, empty, empty},
         "W..", other},
        {"L = 2 without braces, right", 2, 3, 0, 7, {task, {"2x", "4", ""}, {"L = 2", "", ""}, empty}, "RR.",
         "Alles richtig. Die Lösung ist x = 2.", "Eine Lösungsmenge schreibt man mit Mengenklammern: L = {2}."},
        {"L = 2,5 without braces, split and wrong", 2, 3, 0, 7, {task, {"L", "2,5", ""}, empty, empty}, "W..", other,
         "Eine Lösungsmenge schreibt man mit Mengenklammern: L = {2,5}."},
        {"𝕃 for L", 2, 3, 0, 7, {task, {"2x", "4", ""}, {"𝕃 = {2}", "", ""}, empty}, "RR.",
         "Alles richtig. Die Lösung ist x = 2."},

        // 7. right, but not worked out
        {"x = 12 : 6", 2, 3, 0, 7, {task, {"2x", "4", ""}, {"x", "12 : 6", ""}, empty}, "RR.",
         "Alles richtig. Die Lösung ist x = 2.", "Rechne noch aus: x = 2."},
        {"2x : 2 = 4 : 2", 2, 3, 0, 7, {task, {"2x", "4", ":2"}, {"2x : 2", "4 : 2", ""}, empty}, "RR.",
         "Alles richtig. Die Lösung ist x = 2.", "Rechne noch aus: x = 2."},
        {"near miss: worked out in the last row", 2, 3, 0, 7, {{"2x + 3", "0x + 7", ""}, {"x", "4/2", ""}, {"x", "2", ""}, empty}, "RR.",
         "Alles richtig. Die Lösung ist x = 2."},
        {"near miss: 2 = x", 2, 3, 0, 7, {task, {"2x", "4", ""}, {"2", "x", ""}, empty}, "RR.",
         "Alles richtig. Die Lösung ist x = 2."},
    });
}

// The solution is repeated in the notation the pupil chose: 4.5 comes back as 4,5 and 9/2 as 9/2,
// though both are the same number. Blank rows, the step "| T" and powers of x are tried here as
// well.
TEST(JudgeWorksheet, WritesAsATeacherWrites)
{
    const WorksheetRow empty;
    // "| T" allows each side to be rewritten but not changed. The row 2x + 2 = 5x + 4 still has
    // the solution −2/3, yet each side has grown by 1, so it does not follow from the step. Across
    // a blank row the step of the last written row still counts: the step in row 1 is held against
    // row 3, and the sentence names those two numbers.
    ExpectVerdicts({
        // 2x = 9: the solution in the pupil's decimal notation
        {"a decimal solution", 2, 0, 0, 9, {{"2x", "0x + 9", ":2"}, {"x", "4.5", ""}, empty, empty}, "R..",
         "Alles richtig. Die Lösung ist x = 4,5."},
        {"a decimal set", 2, 0, 0, 9, {{"2x", "0x + 9", ""}, {"L = {4,50}", "", ""}, empty, empty}, "R..",
         "Alles richtig. Die Lösung ist x = 4,5."},
        {"a fraction stays a fraction", 2, 0, 0, 9, {{"2x", "0x + 9", ":2"}, {"x", "9/2", ""}, empty, empty}, "R..",
         "Alles richtig. Die Lösung ist x = 9/2."},
        // empty rows between written ones are skipped; the step above them leads on
        {"a step across an empty row", 2, 1, 5, 3, {{"2x + 1", "5x + 3", "-5x"}, empty, {"-3x + 1", "3", ""}, empty},
         ".R.", "Bisher alles richtig. Die Lösung ist noch nicht erreicht."},
        {"not following a step across an empty row", 2, 1, 5, 3,
         {{"2x + 1", "5x + 3", "-5x"}, empty, {"-6x + 2", "6", ""}, empty}, ".W.",
         "Zeile 3 folgt nicht aus dem Schritt in Zeile 1.", "In Zeile 3 passt die Umformung nicht zum Schritt „-5x“."},
        {"a Folgefehler across an empty row", 2, 3, 0, 7,
         {{"2x + 3", "0x + 7", "| −3"}, {"2x", "10", ":2"}, empty, {"x", "5", ""}}, "W.F",
         "Zeile 2 hat eine andere Lösung als die Aufgabe.",
         "In Zeile 2 hat +3 beim Seitenwechsel das Vorzeichen nicht geändert: 7 − 3 = 4. "
         "Zeile 4 folgt richtig aus Zeile 2 (Folgefehler)."},
        // "| T": each side only simplified
        {"a Termumformung", 2, 1, 5, 3, {{"2x + 1", "5x + 3", "| T"}, {"x + x + 1", "3 + 5x", ""}, empty, empty},
         "R..", "Bisher alles richtig. Die Lösung ist noch nicht erreicht."},
        {"a Termumformung that changed the sides' values", 2, 1, 5, 3,
         {{"2x + 1", "5x + 3", "| T"}, {"2x + 2", "5x + 4", ""}, empty, empty}, "W..",
         "Zeile 2 folgt nicht aus dem Schritt in Zeile 1.", "In Zeile 2 passt die Umformung nicht zum Schritt „| T“."},
        {"a Termumformung that changed the solution", 2, 1, 5, 3,
         {{"2x + 1", "5x + 3", "| T"}, {"2x + 1", "5x + 4", ""}, empty, empty}, "W..",
         "Zeile 2 hat eine andere Lösung als die Aufgabe.", "In Zeile 2 wurde nur eine Seite umgeformt."},
        // powers: named, not unreadable
        {"x²", 2, 1, 5, 3, {{"2x + 1", "5x + 3", ""}, {"x² + 1", "3", ""}, empty, empty}, "W..",
         "Zeile 2 ist keine lineare Gleichung: Dort wird x mit x multipliziert."},
        {"x^2", 2, 1, 5, 3, {{"2x + 1", "5x + 3", ""}, {"2", "3x^2", ""}, empty, empty}, "W..",
         "Zeile 2 ist keine lineare Gleichung: Dort wird x mit x multipliziert."},
    });
}

// A value gone wrong is named before any note on notation; a sign slip is named at its summand.
TEST(JudgeWorksheet, NamesTheRealCause)
{
    // Needed both for rows left open at the end and for the cases that fill in only row 2.
    const WorksheetRow empty;
    const char *other = "Zeile 2 hat eine andere Lösung als die Aufgabe.";
    // Carries the pupil's own value 2,5 and not the solution 3, since this remark is about the way
    // of writing the set.
    const char *braces = "Eine Lösungsmenge schreibt man mit Mengenklammern: L = {2,5}.";
    // 6x − 1 = 2x + 11 has the solution 3; the pupil's 11 − 1 should be 11 + 1 = 12.
    const char *slipOfOne = "In Zeile 2 hat −1 beim Seitenwechsel das Vorzeichen nicht geändert: 11 + 1 = 12.";
    // Fixes the order within a joined tip: first the cause of the wrong value, then the remark on
    // the braces, last the Folgefehler. The string has a name of its own because the table keeps
    // only a pointer to its characters, which must stay valid while ExpectVerdicts runs.
    const std::string valueFirst = std::string(slipOfOne) + " " + braces
                                   + " Zeile 3 folgt richtig aus Zeile 2 (Folgefehler).";
    // Without a slip the task becomes 4x = 12. In 4x = 10 only the −1 kept its sign, in 8x − 1 =
    // 11 only the 2x, so that summand can be named. In 8x = 10 both did, 6 + 2 and 11 − 1, and the
    // tip speaks of the change as a whole. A side wrong in its x part and its number, as x + 13
    // for 12, is worked out in full.
    ExpectVerdicts({
        {"the value mistake before the bracket sentence", 6, -1, 2, 11,
         {{"6x − 1", "2x + 11", "| −2x + 1"}, {"4x", "10", "| :4"}, {"x", "2,5", ""}, {"L = 2,5", "", ""}}, "WFF", other,
         valueFirst.c_str()},
        // a sign slip inside a step of several terms: −1 taken across as −1
        {"a sign slip in a step of two terms", 6, -1, 2, 11,
         {{"6x − 1", "2x + 11", "| −2x − 1"}, {"4x", "10", ""}, empty, empty}, "W..", other, slipOfOne},
        {"a sign slip in a row without a step", 6, -1, 2, 11, {{"6x − 1", "2x + 11", ""}, {"4x", "10", ""}, empty, empty},
         "W..", other, slipOfOne},
        {"the x term taken across without its sign changed", 6, -1, 2, 11,
         {{"6x − 1", "2x + 11", ""}, {"8x − 1", "11", ""}, empty, empty}, "W..", other,
         "In Zeile 2 hat +2x beim Seitenwechsel das Vorzeichen nicht geändert: 6x − 2x = 4x."},
        {"a summand of the right side taken to the left", 2, 1, 5, 3,
         {{"2x + 1", "5x + 3", ""}, {"2x + 4", "5x", ""}, empty, empty}, "W..", other,
         "In Zeile 2 hat +3 beim Seitenwechsel das Vorzeichen nicht geändert: 1 − 3 = −2."},
        // near misses: two summands both slipped, and the slip right
        {"both summands slipped: the whole change", 6, -1, 2, 11,
         {{"6x − 1", "2x + 11", ""}, {"8x", "10", ""}, empty, empty}, "W..", other,
         "In Zeile 2 hat sich beim Seitenwechsel das Vorzeichen nicht geändert."},
        {"near miss: right", 6, -1, 2, 11, {{"6x − 1", "2x + 11", ""}, {"4x", "12", ""}, empty, empty}, "R..",
         "Bisher alles richtig. Die Lösung ist noch nicht erreicht."},
        // a side multiplied wrongly
        {"a side worked out wrongly", 6, -1, 2, 11,
         {{"6x − 1", "2x + 11", "| −2x + 1"}, {"4x", "13", ""}, empty, empty}, "W..", other,
         "In Zeile 2 ist die rechte Seite falsch gerechnet: 11 + 1 = 12."},
        {"a side worked out wrongly in both its parts", 6, -1, 2, 11,
         {{"6x − 1", "2x + 11", "| −2x + 1"}, {"4x", "x + 13", ""}, empty, empty}, "W..", other,
         "In Zeile 2 ist die rechte Seite falsch gerechnet: 2x + 11 − 2x + 1 = 12."},
        {"the left side multiplied wrongly", 1, 2, 0, 5, {{"x + 2", "5", "·3"}, {"3x + 5", "15", ""}, empty, empty},
         "W..", other, "In Zeile 2 ist die linke Seite falsch gerechnet: (x + 2) · 3 = 3x + 6."},
    });
}

// Sets, mixed numbers and rows written in a notation of their own; the program's German.
TEST(JudgeWorksheet, ReadsWhatPupilsWrite)
{
    // Leaves the rows after the one in question blank, so that no later row adds a remark of its
    // own.
    const WorksheetRow empty;
    // The remark comes with a right row as well: x = {4} or L = [4] is understood and marked
    // right, and only the tip speaks of the notation.
    const char *braces = "Eine Lösungsmenge schreibt man mit Mengenklammern: L = {4}.";
    // Expected whenever a row gives the solution 4, however it was written; differences in writing
    // show up in the tip only.
    const char *done = "Alles richtig. Die Lösung ist x = 4.";
    // 2x + 1 = 9 has the solution 4, 4x = 9 the solution 9/4.
    const WorksheetRow task{"2x + 1", "0x + 9", ""};
    // A whole number before a fraction is added to it: 2 1/4 is 9/4, and −2 1/4 is −9/4. In front
    // of x it is a factor, so 1 1/3 x = 3 means 4/3 · x = 3 and again has the solution 9/4. Two
    // numbers with no fraction, as in 2 1, cannot be read. A wrong set such as x = {5} still gets
    // the remark on braces, with the pupil's 5 in it.
    ExpectVerdicts({
        {"a mixed number", 4, 0, 0, 9, {{"4x", "0x + 9", ":4"}, {"x", "2 1/4", ""}, empty, empty}, "R..",
         "Alles richtig. Die Lösung ist x = 9/4."},
        {"a mixed number in a set, negative", 4, 0, 0, -9, {{"4x", "0x − 9", ""}, {"L = {−2 1/4}", "", ""}, empty, empty},
         "R..", "Alles richtig. Die Lösung ist x = −9/4."},
        {"a mixed number in a term", 4, 0, 0, 9, {{"4x", "0x + 9", ""}, {"1 1/3 x", "3", ""}, empty, empty}, "R..",
         "Bisher alles richtig. Die Lösung ist noch nicht erreicht."},
        {"near miss: a wrong mixed number", 4, 0, 0, 9, {{"4x", "0x + 9", ""}, {"x", "2 1/3", ""}, empty, empty}, "W..",
         "Zeile 2 hat eine andere Lösung als die Aufgabe."},
        {"near miss: two numbers without a fraction", 4, 0, 0, 9, {{"4x", "0x + 9", ""}, {"x", "2 1", ""}, empty, empty},
         "W..", "Zeile 2 ist nicht lesbar."},
        {"x = {4}", 2, 1, 0, 9, {task, {"x", "{4}", ""}, empty, empty}, "R..", done, braces},
        {"L = [4]", 2, 1, 0, 9, {task, {"L = [4]", "", ""}, empty, empty}, "R..", done, braces},
        {"L = {x = 4}", 2, 1, 0, 9, {task, {"L", "{x = 4}", ""}, empty, empty}, "R..", done, braces},
        {"x = {5}, wrong", 2, 1, 0, 9, {task, {"x = {5}", "", ""}, empty, empty}, "W..",
         "Zeile 2 hat eine andere Lösung als die Aufgabe.",
         "Eine Lösungsmenge schreibt man mit Mengenklammern: L = {5}."},
        {"near miss: L = {4}", 2, 1, 0, 9, {task, {"L = {4}", "", ""}, empty, empty}, "R..", done},
        {"a whole row in the left field", 2, 1, 0, 9, {task, {"x = 4", "", ""}, empty, empty}, "R..", done,
         "Schreibe die rechte Seite in das rechte Feld."},
        {"a whole row in the left field, on the way", 2, 1, 0, 9, {task, {"2x = 8", "", ""}, empty, empty}, "R..",
         "Bisher alles richtig. Die Lösung ist noch nicht erreicht.", "Schreibe die rechte Seite in das rechte Feld."},
        {"near miss: the left field alone", 2, 1, 0, 9, {task, {"2x", "", ""}, empty, empty}, "W..",
         "Zeile 2 ist unvollständig."},
        // worked out as a teacher writes it
        {"unreduced", 3, 0, 0, 2, {{"3x", "0x + 2", ""}, {"x", "4/6", ""}, empty, empty}, "R..",
         "Alles richtig. Die Lösung ist x = 2/3.", "Kürze noch: x = 2/3."},
        {"1x", 2, 1, 0, 9, {task, {"2x", "8", ":2"}, {"1x", "4", ""}, empty}, "RR.", done, "Statt 1x schreibt man x."},
        {"near miss: 12 : 3", 2, 1, 0, 9, {task, {"x", "12 : 3", ""}, empty, empty}, "R..", done,
         "Rechne noch aus: x = 4."},
        {"multiplied by −1: brackets and the long minus", 1, 2, 0, 5,
         {{"x + 2", "0x + 5", "·(−1)"}, {"−x + 2", "−5", ""}, empty, empty}, "W..",
         "Zeile 2 hat eine andere Lösung als die Aufgabe.",
         "In Zeile 2 wurde nicht jeder Summand mit (−1) multipliziert."},
        {"a decimal set with the long minus", 2, 0, 0, -5, {{"2x", "0x − 5", ""}, {"L = −2,5", "", ""}, empty, empty},
         "R..", "Alles richtig. Die Lösung ist x = −2,5.",
         "Eine Lösungsmenge schreibt man mit Mengenklammern: L = {−2,5}."},
    });
}

// a·x + b as a pupil writes it: "3x - 7", "-2/3x + 5", "4"
std::string SideText(Rational a, Rational b)
{
    // With a equal to 0 the x part is left out altogether, and the lines below rely on an empty
    // text to see that.
    std::string text = a.IsZero() ? "" : RationalText(a) + "x";
    // If both parts are 0 the side is written as "0". An empty text would count as a side that the
    // pupil has not filled in.
    if (b.IsZero())
        return text.empty() ? "0" : text;
    // A number standing alone keeps its own sign, so −7 needs no space or operator before it.
    if (text.empty())
        return RationalText(b);
    // A negative number is written as a subtraction of its amount: a = 3 and b = −7 give "3x - 7"
    // and not "3x + -7".
    return text + (b.Num() < 0 ? " - " + RationalText(Neg(b)) : " + " + RationalText(b));
}

// No named mistake for a right worksheet: tasks as the trainer sets them, solved in the
// usual steps, the solution written out as a fraction, a decimal or a set.
TEST(JudgeWorksheet, NoMistakeForARightWorksheet)
{
    // The fixed seed gives the same stream of random numbers on every run, so a failure can be
    // repeated. How a distribution turns them into numbers of a range is left to the standard
    // library, so another library may draw other tasks.
    std::mt19937 random(22);
    // Both ends are included, so between(-25, 24) can give −25 as well as 24.
    auto between = [&random](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
    for (int run = 0; run < 20000; ++run) {
        std::int32_t A = between(-25, 24);
        // Random draws seldom hit the special cases, so they are forced. Every 7th run makes C
        // equal to A, which removes x, and every 11th makes D equal to B, which leaves 0 on the
        // right. Both meet every 77th run, where every number is a solution.
        const std::int32_t B = between(-15, 14), C = run % 7 == 0 ? A : between(-15, 14),
                           D = run % 11 == 0 ? B : between(-50, 49);
        // The task needs an x on the left, so A must not be 0. C has been set before this line: if
        // it copied a 0 from A, it stays 0, and the run becomes an ordinary task with one
        // solution.
        if (A == 0)
            A = 1;
        // The results are used without a check because the numbers are small: A − C stays within
        // 39 and D − B within 64 in amount, far from any overflow. For 2x + 1 = 5x + 3 they are a
        // = −3 and rest = 2.
        const Rational a = *Sub(Rational(A), Rational(C)), b = Rational(B), d = Rational(D);
        const Rational rest = *Sub(d, b);
        // Even runs write each step, odd runs leave the step fields empty. The same correct rows
        // are thus judged once by the step above them and once by their solution alone.
        const bool steps = run % 2 == 0;
        auto step = [steps](const std::string &text) { return steps ? text : std::string(); };
        // The first two of four rows: the task, then the row after C·x has been taken to the left.
        // With A = 2, B = 1, C = 5, D = 3 they read 2x + 1 = 5x + 3 with the step "| - 5x" and -3x
        // + 1 = 3 with "| - 1". The next row is -3x = 2, divided by (-3), and the last is x =
        // -2/3.
        std::vector<WorksheetRow> rows = {
            {SideText(Rational(A), b), SideText(Rational(C), d), step(C > 0 ? "| - " + std::to_string(C) + "x" : "| + " + std::to_string(-C) + "x")},
            {SideText(a, b), SideText(Rational(), d), step("| " + (B < 0 ? "+ " + std::to_string(-B) : "- " + std::to_string(B)))}};
        // With C equal to 0 nothing is taken across and both sides stay as they are. The
        // expression above would have written "| + 0x"; "| T" says what really happens.
        if (C == 0)
            rows[0].step = step("| T");
        // The same for B: the third row then equals the second, and the step must not claim a
        // change.
        if (B == 0)
            rows[1].step = step("| T");
        // Here x has dropped out, and dividing by a would be a division by 0. The third row reads
        // 0 = rest, which decides the set below: every number if rest is 0, otherwise the empty
        // set.
        if (a.IsZero()) {
            rows.push_back({SideText(a, Rational()), SideText(Rational(), rest), ""});
            rows.push_back({rest.IsZero() ? "L = ℚ" : "L = { }", "", ""});
        } else {
            // The divisor stands in brackets because it may be negative, as in ": (-3)".
            rows.push_back({SideText(a, Rational()), SideText(Rational(), rest), step(": (" + RationalText(a) + ")")});
            // a is not 0 in this branch, so the quotient exists and can be read directly.
            const Rational x = *Div(rest, a);
            // Every third run writes the value with ExactText, the others as a fraction.
            // Independently of that, every fifth run puts it into a set, so both ways of writing
            // also occur inside the braces.
            const std::string value = run % 3 == 0 ? ExactText(x) : RationalText(x);
            rows.push_back(run % 5 == 0 ? WorksheetRow{"L = {" + value + "}", "", ""} : WorksheetRow{"x", value, ""});
        }
        const WorksheetVerdict v = JudgeWorksheet(A, B, C, D, rows);
        // Stops at the first worksheet that is not marked right in all three rows and prints its
        // four numbers, from which the case can be written into a table above.
        ASSERT_EQ(Marks(v), "RRR") << A << " " << B << " " << C << " " << D << ": " << v.sentence;
        // Neither a mistake nor a remark on notation may appear, so the rows built above must also
        // be written as the judge wants them, with the fraction reduced and the set in braces.
        ASSERT_EQ(v.tip, "") << A << " " << B << " " << C << " " << D;
        // Only the first 14 bytes are compared, the length of "Alles richtig."; what follows
        // depends on the solution.
        ASSERT_EQ(v.sentence.compare(0, 14, "Alles richtig."), 0) << v.sentence;
    }
}

} // namespace

namespace {
// A wrong row with one side that the step makes of the same side above: that
// side is named right, the other alone is wrong.
TEST(JudgeWorksheet, NamesTheRightSideOfAWrongRow)
{
    // The step turns the left side into -3x + 1 and the right side into 3. These are the two
    // results that each row of the table is held against.
    const WorksheetRow task{"2x + 1", "5x + 3", "-5x"};
    const struct {
        const char *name;
        WorksheetRow row;
        Mark mark;
        // Which side of the pupil's row is right, given only for a wrong row. In -3x - 1 = 3 the 3
        // is what the step gives, so the fault lies on the left and the answer is Right. A row
        // that is right as a whole gets Neither, just like one with both sides wrong.
        RightSide side;
    } cases[] = {
        {"right side right", {"-3x - 1", "3", ""}, Mark::Wrong, RightSide::Right},
        {"left side right", {"-3x + 1", "4", ""}, Mark::Wrong, RightSide::Left},
        {"both sides wrong", {"3x + 1", "4", ""}, Mark::Wrong, RightSide::Neither},
        {"both right", {"-3x + 1", "3", ""}, Mark::Right, RightSide::Neither},
        // Swapped sides that follow are right; swapped with one side wrong name no side.
        {"swapped, one side wrong", {"3", "-3x + 2", ""}, Mark::Wrong, RightSide::Neither},
    };
    for (const auto &c : cases) {
        // Only two rows are passed in, the task and the one in question, so the judge has to do
        // with fewer than the four rows of the other tests.
        const WorksheetVerdict verdict = JudgeWorksheet(2, 1, 5, 3, {task, c.row});
        // Guards the two reads of rows[1] below; if it fails, the test ends here and the later
        // cases are not run.
        ASSERT_EQ(verdict.rows.size(), 2u) << c.name;
        EXPECT_EQ(verdict.rows[1].mark, c.mark) << c.name;
        EXPECT_EQ(verdict.rows[1].rightSide, c.side) << c.name;
    }
    // Without a step nothing tells which side was meant.
    const WorksheetVerdict noStep = JudgeWorksheet(2, 1, 5, 3, {{"2x + 1", "5x + 3", ""}, {"-3x - 1", "3", ""}});
    // The same row as in the first case of the table, where the step made the right side count as
    // right. The row is no better or worse here; only the step to measure its sides by has gone.
    EXPECT_EQ(noStep.rows[1].rightSide, RightSide::Neither);
}
} // namespace
