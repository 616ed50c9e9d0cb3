/*
 * Checks the hints, the filled-in table and the verdict for a table of three rows with two terms
 * each, against one another and against texts written out by hand. A task gives the coefficients
 * and the shape of the terms, while x, y and the typed answers come from the rows. Hints lead to
 * the first cell that is empty or wrong, so typing in the last hint again and again must fill the
 * table in reading order. Filling keeps right cells as typed, and its result goes back through the
 * judge.
 */
#include "helpers/chance.h"
#include "rules/hints_table.h"
#include "rules/levels.h"
#include "rules/mistakes.h"
#include "rules/table.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// Sets up the three rows with x and y as text and both answer cells empty. Negative numbers get
// the plain hyphen of std::to_string, while the hints write the long minus.
std::array<TableRow, 3> Rows(const std::array<std::int32_t, 3> &x, const std::array<std::int32_t, 3> &y)
{
    std::array<TableRow, 3> rows;
    for (std::size_t i = 0; i < 3; ++i)
        rows[i] = {std::to_string(x[i]), std::to_string(y[i]), "", ""};
    return rows;
}

TEST(TableHints, TheSubstitutionOfTheFirstEmptyOrWrongCell)
{
    // A = −2, B = −5, C = −2, D = −3; the first row x = −2, y = −1.
    std::array<TableRow, 3> rows = Rows({-2, 1, 3}, {-1, -3, 0});
    // Hint 1: what to put in and what first; 2: put in; 3: the rest of the way.
    EXPECT_EQ(TableHints({{}, {}, -2, -5, -2, -3}, rows),
              (HintSteps{"Zeile 1, Term 1: Setze x = −2 und y = −1 ein, negative Zahlen in Klammern. Rechne zuerst "
                         "x³ und die Klammer (y + 2) aus.",
                         "Zeile 1, Term 1: −2·(−2)³ − 5·((−1) + 2)", "= −2·(−8) − 5·1 = 16 − 5 = 11"}));
    // 11 is right, so the hint moves on to the second term of the same row.
    rows[0].first = "11";
    EXPECT_EQ(TableHints({{}, {}, -2, -5, -2, -3}, rows),
              (HintSteps{"Zeile 1, Term 2: Setze x = −2 und y = −1 ein, negative Zahlen in Klammern. Rechne zuerst "
                         "y² aus.",
                         "Zeile 1, Term 2: −3 − (−2) − 2·(−1)²", "= −3 − (−2) − 2·1 = −3 + 2 − 2 = −3"}));
    // A wrong cell comes before an empty one further on.
    rows[0].second = "-3";
    // The right value is −2·1 − 5·(−1) = 3, so 7 is wrong, and the hint stays here although the
    // cell beside it is still empty.
    rows[1].first = "7";
    EXPECT_EQ(TableHints({{}, {}, -2, -5, -2, -3}, rows)[1], "Zeile 2, Term 1: −2·1³ − 5·((−3) + 2)");
    // Zero and positive numbers go in without brackets, and a coefficient of 1 is written out.
    EXPECT_EQ(TableHints({{}, {}, 1, 5, 1, 5}, Rows({0, 2, 3}, {2, 0, 1}))[1], "Zeile 1, Term 1: 1·0³ + 5·(2 + 2)");
    EXPECT_EQ(TableHints({{}, {}, 1, 5, 1, 5}, Rows({0, 2, 3}, {2, 0, 1}))[2], "= 1·0 + 5·4 = 0 + 20 = 20");

    // The comma joins both assignments into the one statement of the loop. The first term takes A
    // and B, the second C and D.
    for (std::size_t i = 0; i < 3; ++i)
        rows[i].first = std::to_string(FirstTermValue(-2, -5, std::stoi(rows[i].x), std::stoi(rows[i].y))),
        rows[i].second = std::to_string(SecondTermValue(-2, -3, std::stoi(rows[i].x), std::stoi(rows[i].y)));
    EXPECT_EQ(TableHints({{}, {}, -2, -5, -2, -3}, rows), SameHint("Alle Werte sind richtig."));
}

TEST(FillTable, EveryFilledTableIsJudgedSixOfSixAndRightCellsStay)
{
    // The fixed seed gives the same 2000 tables on every run, so a failure can be repeated.
    std::mt19937 chance(3);
    const std::int32_t coefficients[] = {-2, -1, 1};
    for (int n = 0; n < 2000; ++n) {
        const std::int32_t A = coefficients[chance() % 3], C = coefficients[chance() % 3];
        // The draw gives −10 to 8. The next two lines add 1 to whatever is not negative, so 0
        // becomes 1 and 8 becomes 9, and no coefficient is zero.
        std::int32_t B = static_cast<std::int32_t>(chance() % 19) - 10, D = static_cast<std::int32_t>(chance() % 19) - 10;
        B += B >= 0;
        D += D >= 0;
        std::array<std::int32_t, 3> x, y;
        for (std::size_t i = 0; i < 3; ++i) {
            // x and y lie between −4 and 3.
            x[i] = static_cast<std::int32_t>(chance() % 8) - 4;
            y[i] = static_cast<std::int32_t>(chance() % 8) - 4;
        }
        std::array<TableRow, 3> rows = Rows(x, y);
        rows[0].first = "1";   // wrong, or right by chance
        rows[1].second = " " + std::to_string(SecondTermValue(C, D, x[1], y[1])) + " ";  // right as typed
        const FilledTable filled = FillTable({{}, {}, A, B, C, D}, rows);
        for (std::size_t i = 0; i < 3; ++i) {
            rows[i].first = filled.cells[i][0];
            rows[i].second = filled.cells[i][1];
        }
        ASSERT_EQ(JudgeTable({{}, {}, A, B, C, D}, rows).summary, "6 von 6 Werten richtig.");
        // Index [1][1] is the second term of the second row, the cell typed with blanks round it.
        // It counts as right, so it is neither marked as filled nor rewritten without the blanks.
        ASSERT_FALSE(filled.filled[1][1]);
        ASSERT_EQ(filled.cells[1][1], " " + std::to_string(SecondTermValue(C, D, x[1], y[1])) + " ");
        // No rows are passed here, so the task itself must carry x and y, unlike in the calls
        // above.
        ASSERT_EQ(TableSolutionLines({x, y, A, B, C, D}).size(), 6u);
        // Each substitution ends in the value the judge compares with.
        const std::string last = TableSolutionLines({x, y, A, B, C, D})[0];
        const std::int32_t value = FirstTermValue(A, B, x[0], y[0]);
        // The "= " in front keeps a value from matching the tail of a longer number: 1 does not
        // pass for 11.
        const std::string ending = "= " + (value < 0 ? "−" + std::to_string(-value) : std::to_string(value));
        ASSERT_EQ(last.substr(last.size() - ending.size()), ending);
    }
}

TEST(FillTable, ListsTheSubstitutionOfEachFilledCell)
{
    std::array<TableRow, 3> rows = Rows({-2, 1, 3}, {-1, -3, 0});
    rows[0].first = "11";
    // This minus is the long one and those in the third row are hyphens; both must be read as
    // right, or more than one line would be listed.
    rows[0].second = "−3";
    rows[1].first = "7";
    rows[1].second = "−22";
    rows[2].first = "-64";
    rows[2].second = "-6";
    const FilledTable filled = FillTable({{}, {}, -2, -5, -2, -3}, rows);
    // Just the wrong 7 is replaced, so there is one line, with the whole way in it.
    EXPECT_EQ(filled.lines, std::vector<std::string>{"Zeile 2, Term 1: −2·1³ − 5·((−3) + 2) = −2·1 − 5·(−1) = −2 + 5 = 3"});
    EXPECT_EQ(filled.cells[1][0], "3");
    EXPECT_TRUE(filled.filled[1][0]);
    EXPECT_FALSE(filled.filled[0][1]);
}

TEST(TableHints, TheSubstitutionInEachShapesTerms)
{
    // The last member chooses the shape of the terms; the tasks above leave it out and get the
    // ones with x³ and y².
    const TableTask easy{{}, {}, 3, -2, 2, 8, Level::Easy};  // 3x − 2y and 8 − x + 2y
    std::array<TableRow, 3> rows = Rows({2, 0, 5}, {4, 5, 0});
    EXPECT_EQ(TableHints(easy, rows),
              (HintSteps{"Zeile 1, Term 1: Setze x = 2 und y = 4 ein. Punkt vor Strich: Rechne zuerst die Produkte "
                         "aus, dann von links nach rechts.",
                         "Zeile 1, Term 1: 3·2 − 2·4", "= 6 − 8 = −2"}));
    rows[0].first = "-2";
    EXPECT_EQ(TableHints(easy, rows)[1], "Zeile 1, Term 2: 8 − 2 + 2·4");
    EXPECT_EQ(TableHints(easy, rows)[2], "= 8 − 2 + 8 = 14");

    // In this shape D stands inside the bracket that is subtracted: −1·3² − ((−2) − 3) = −9 + 5 =
    // −4.
    const TableTask hard{{}, {}, 2, 3, -1, -3, Level::Hard};  // 2(x − y)² + 3x and −x² − (y − 3)
    rows = Rows({3, -4, 0}, {-2, 1, 0});
    EXPECT_EQ(TableHints(hard, rows),
              (HintSteps{"Zeile 1, Term 1: Setze x = 3 und y = −2 ein, negative Zahlen in Klammern. Rechne zuerst "
                         "die Klammer (x − y) aus, dann ihr Quadrat.",
                         "Zeile 1, Term 1: 2·(3 − (−2))² + 3·3", "= 2·5² + 3·3 = 2·25 + 9 = 50 + 9 = 59"}));
    rows[0].first = "59";
    EXPECT_EQ(TableHints(hard, rows),
              (HintSteps{"Zeile 1, Term 2: Setze x = 3 und y = −2 ein, negative Zahlen in Klammern. Rechne zuerst "
                         "x² und die Klammer aus, dann ziehe den Wert der Klammer ab.",
                         "Zeile 1, Term 2: −1·3² − ((−2) − 3)", "= −1·9 − (−5) = −9 + 5 = −4"}));
    rows[0].second = "-4";
    EXPECT_EQ(TableHints(hard, rows)[1], "Zeile 2, Term 1: 2·((−4) − 1)² + 3·(−4)");
    EXPECT_EQ(TableHints(hard, rows)[2], "= 2·(−5)² + 3·(−4) = 2·25 − 12 = 50 − 12 = 38");
    // The way keeps steps with zero in them, and taking away −3 turns into + 3.
    EXPECT_EQ(FillTable(hard, rows).lines.back(), "Zeile 3, Term 2: −1·0² − (0 − 3) = −1·0 − (−3) = 0 + 3 = 3");
}

// The number a hint's way ends in: "= 50 + 9 = 59" gives "59", "= −2" gives "-2".
std::string LastNumber(const std::string &way)
{
    // The last "= " counts, since a way has several: "= 6 − 8 = −2" leaves "−2". The long minus
    // takes several bytes, so its size is measured, not assumed to be 1.
    std::string number = way.substr(way.rfind("= ") + 2);
    if (number.rfind("−", 0) == 0)
        number = "-" + number.substr(std::string("−").size());
    return number;
}

// Every drawn task of every level: the last hint typed in, cell by cell, is judged
// right, names no mistake, and the hints end in "all right"; the filled table too.
TEST(TableHints, TypedInTheyAreJudgedRightAtEveryLevel)
{
    for (Level level : kLevels)
        for (std::uint32_t seed = 1; seed <= 200; ++seed) {
            RandomSource random(seed);
            const TableTask task = DrawTableAt(random, level);
            ASSERT_EQ(task.terms, level);
            std::array<TableRow, 3> rows = Rows(task.x, task.y);
            // An empty table filled in must list the same lines as the solution made from the task
            // alone.
            ASSERT_EQ(FillTable(task, rows).lines, TableSolutionLines(task));
            const FilledTable solved = FillTable(task, rows);
            std::array<TableRow, 3> filled = rows;
            for (std::size_t i = 0; i < 3; ++i)
                filled[i].first = solved.cells[i][0], filled[i].second = solved.cells[i][1];
            ASSERT_TRUE(JudgeTable(task, filled).allRight) << TableText(task);
            for (std::size_t cell = 0; cell < 6; ++cell) {
                const HintSteps hints = TableHints(task, rows);
                // Cells run row by row, first term before second: cell 3 is the second term of row
                // 2. This must match the order in which the hints move on, or a value would land
                // in the wrong cell.
                std::string &entry = cell % 2 == 0 ? rows[cell / 2].first : rows[cell / 2].second;
                entry = LastNumber(hints[2]);
                // Asked after every entry, so a table with cells still empty must not be taken for
                // a mistake.
                ASSERT_EQ(TableMistake(task, rows), "") << TableText(task) << ": " << hints[2];
            }
            ASSERT_TRUE(JudgeTable(task, rows).allRight) << TableText(task);
            ASSERT_EQ(TableHints(task, rows), SameHint("Alle Werte sind richtig."));
        }
}

} // namespace
