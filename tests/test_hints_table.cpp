#include "rules/hints_table.h"
#include "rules/table.h"

#include <gtest/gtest.h>

#include <random>

namespace {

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
    EXPECT_EQ(TableHints(-2, -5, -2, -3, rows),
              (HintSteps{"Zeile 1, Term 1: Setze x = −2 und y = −1 ein, negative Zahlen in Klammern. Rechne zuerst "
                         "x³ und die Klammer (y + 2) aus.",
                         "Zeile 1, Term 1: −2·(−2)³ − 5·((−1) + 2)", "= −2·(−8) − 5·1 = 16 − 5 = 11"}));
    rows[0].first = "11";
    EXPECT_EQ(TableHints(-2, -5, -2, -3, rows),
              (HintSteps{"Zeile 1, Term 2: Setze x = −2 und y = −1 ein, negative Zahlen in Klammern. Rechne zuerst "
                         "y² aus.",
                         "Zeile 1, Term 2: −3 − (−2) − 2·(−1)²", "= −3 − (−2) − 2·1 = −3 + 2 − 2 = −3"}));
    // A wrong cell comes before an empty one further on.
    rows[0].second = "-3";
    rows[1].first = "7";
    EXPECT_EQ(TableHints(-2, -5, -2, -3, rows)[1], "Zeile 2, Term 1: −2·1³ − 5·((−3) + 2)");
    EXPECT_EQ(TableHints(1, 5, 1, 5, Rows({0, 2, 3}, {2, 0, 1}))[1], "Zeile 1, Term 1: 1·0³ + 5·(2 + 2)");
    EXPECT_EQ(TableHints(1, 5, 1, 5, Rows({0, 2, 3}, {2, 0, 1}))[2], "= 1·0 + 5·4 = 0 + 20 = 20");

    for (std::size_t i = 0; i < 3; ++i)
        rows[i].first = std::to_string(FirstTermValue(-2, -5, std::stoi(rows[i].x), std::stoi(rows[i].y))),
        rows[i].second = std::to_string(SecondTermValue(-2, -3, std::stoi(rows[i].x), std::stoi(rows[i].y)));
    EXPECT_EQ(TableHints(-2, -5, -2, -3, rows), SameHint("Alle Werte sind richtig."));
}

TEST(FillTable, EveryFilledTableIsJudgedSixOfSixAndRightCellsStay)
{
    std::mt19937 chance(3);
    const std::int32_t coefficients[] = {-2, -1, 1};
    for (int n = 0; n < 2000; ++n) {
        const std::int32_t A = coefficients[chance() % 3], C = coefficients[chance() % 3];
        std::int32_t B = static_cast<std::int32_t>(chance() % 19) - 10, D = static_cast<std::int32_t>(chance() % 19) - 10;
        B += B >= 0;
        D += D >= 0;
        std::array<std::int32_t, 3> x, y;
        for (std::size_t i = 0; i < 3; ++i) {
            x[i] = static_cast<std::int32_t>(chance() % 8) - 4;
            y[i] = static_cast<std::int32_t>(chance() % 8) - 4;
        }
        std::array<TableRow, 3> rows = Rows(x, y);
        rows[0].first = "1";   // wrong, or right by chance
        rows[1].second = " " + std::to_string(SecondTermValue(C, D, x[1], y[1])) + " ";  // right as typed
        const FilledTable filled = FillTable(A, B, C, D, rows);
        for (std::size_t i = 0; i < 3; ++i) {
            rows[i].first = filled.cells[i][0];
            rows[i].second = filled.cells[i][1];
        }
        ASSERT_EQ(JudgeTable(A, B, C, D, rows).summary, "6 von 6 Werten richtig.");
        ASSERT_FALSE(filled.filled[1][1]);
        ASSERT_EQ(filled.cells[1][1], " " + std::to_string(SecondTermValue(C, D, x[1], y[1])) + " ");
        ASSERT_EQ(TableSolutionLines(A, B, C, D, x, y).size(), 6u);
        // Each substitution ends in the value the judge compares with.
        const std::string last = TableSolutionLines(A, B, C, D, x, y)[0];
        const std::int32_t value = FirstTermValue(A, B, x[0], y[0]);
        const std::string ending = "= " + (value < 0 ? "−" + std::to_string(-value) : std::to_string(value));
        ASSERT_EQ(last.substr(last.size() - ending.size()), ending);
    }
}

TEST(FillTable, ListsTheSubstitutionOfEachFilledCell)
{
    std::array<TableRow, 3> rows = Rows({-2, 1, 3}, {-1, -3, 0});
    rows[0].first = "11";
    rows[0].second = "−3";
    rows[1].first = "7";
    rows[1].second = "−22";
    rows[2].first = "-64";
    rows[2].second = "-6";
    const FilledTable filled = FillTable(-2, -5, -2, -3, rows);
    EXPECT_EQ(filled.lines, std::vector<std::string>{"Zeile 2, Term 1: −2·1³ − 5·((−3) + 2) = −2·1 − 5·(−1) = −2 + 5 = 3"});
    EXPECT_EQ(filled.cells[1][0], "3");
    EXPECT_TRUE(filled.filled[1][0]);
    EXPECT_FALSE(filled.filled[0][1]);
}

} // namespace
