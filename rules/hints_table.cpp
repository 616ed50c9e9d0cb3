/*
 * Turns the cells of a value table into German hints and worked lines. TableHints and FillTable
 * walk the rows and terms, let CellOf read each entry as the judge does, and pass a cell that is
 * not right on to Substitution. That picks the arithmetic by the task's level and returns three
 * texts, each continuing the one before: numbers put in, parts worked out, result.
 * TableSolutionLines needs no typed rows and runs the same way on the task's own x and y. No state
 * is kept between calls.
 */
#include "rules/hints_table.h"

#include "helpers/parse.h"
#include "helpers/text.h"
#include "rules/notation.h"

namespace {

const char kMinus[] = "\xE2\x88\x92";  // −
const char kDot[] = "\xC2\xB7";        // ·
const char kSquare[] = "\xC2\xB2";     // ²

// " + 5" or " − 5" after a first summand; `first` writes the number alone.
std::string Summand(std::int64_t value, bool first)
{
    if (first)
        return NumberText(value);
    // The sign becomes an operator with spaces around it and the digits come from -value, so -5
    // gives " − 5" and not " + −5"; 0 gives " + 0".
    return value < 0 ? std::string(" ") + kMinus + " " + std::to_string(-value) : " + " + std::to_string(value);
}

// " + 5·" or " − 5·" for a factor after a first summand.
std::string Factor(std::int64_t k)
{
    return (k < 0 ? std::string(" ") + kMinus + " " : std::string(" + ")) + std::to_string(k < 0 ? -k : k) + kDot;
}

std::string In(std::int64_t v) { return Bracketed(v); }

// The way of one cell in three lines: put in, parts, result (each after the one before).
HintSteps MediumWay(const TableTask &t, std::size_t term, std::int64_t x, std::int64_t y)
{
    // x and y arrive as 64-bit numbers, so the powers and products below are formed in 64 bits.
    const std::int64_t A = t.A, B = t.B, C = t.C, D = t.D;
    if (term == 0) {
        // A·x³ + B·(y + 2)
        const std::int64_t cube = x * x * x, sum = y + 2;
        const std::int64_t first = A * cube, second = B * sum;
        // With A = −2, B = −5, x = −2, y = −1 the cube is −8 and the sum 1: "−2·(−2)³ − 5·((−1) +
        // 2)", then "= −2·(−8) − 5·1 = 16 − 5", then "= 11".
        return {NumberText(A) + kDot + In(x) + "\xC2\xB3" + Factor(B) + "(" + In(y) + " + 2)",
                "= " + NumberText(A) + kDot + In(cube) + Factor(B) + In(sum) + " = " + Summand(first, true)
                    + Summand(second, false),
                "= " + NumberText(first + second)};
    }
    // D − x + C·y²
    const std::int64_t square = y * y, third = C * square;
    // The square is never negative and needs no brackets. Summand(-x, false) resolves the double
    // sign: D = 3, x = −2, C = −2, y = −1 goes from "3 − (−2) − 2·1" to "3 + 2 − 2" and ends at 3.
    return {NumberText(D) + " " + kMinus + " " + In(x) + Factor(C) + In(y) + kSquare,
            "= " + NumberText(D) + " " + kMinus + " " + In(x) + Factor(C) + std::to_string(square) + " = "
                + Summand(D, true) + Summand(-x, false) + Summand(third, false),
            "= " + NumberText(D - x + third)};
}

// There is no power or bracket to work out, so the middle text goes straight to the summands: A =
// 2, B = −3, x = 4, y = 1 gives "2·4 − 3·1", "= 8 − 3", "= 5".
HintSteps EasyWay(const TableTask &t, std::size_t term, std::int64_t x, std::int64_t y)
{
    const std::int64_t A = t.A, B = t.B, C = t.C, D = t.D;
    if (term == 0) {
        // A·x + B·y
        return {NumberText(A) + kDot + In(x) + Factor(B) + In(y), "= " + Summand(A * x, true) + Summand(B * y, false),
                "= " + NumberText(A * x + B * y)};
    }
    // D − x + C·y
    return {NumberText(D) + " " + kMinus + " " + In(x) + Factor(C) + In(y),
            "= " + Summand(D, true) + Summand(-x, false) + Summand(C * y, false), "= " + NumberText(D - x + C * y)};
}

HintSteps HardWay(const TableTask &t, std::size_t term, std::int64_t x, std::int64_t y)
{
    const std::int64_t A = t.A, B = t.B, C = t.C, D = t.D;
    if (term == 0) {
        // A·(x − y)² + B·x
        const std::int64_t difference = x - y, square = difference * difference;
        const std::int64_t first = A * square, second = B * x;
        // A = −2, B = 3, x = −1, y = 2 has the difference −3 and the square 9, so the middle text
        // is "= −2·(−3)² + 3·(−1) = −2·9 − 3 = −18 − 3" and the last "= −21".
        return {NumberText(A) + kDot + "(" + In(x) + " " + kMinus + " " + In(y) + ")" + kSquare + Factor(B) + In(x),
                "= " + NumberText(A) + kDot + In(difference) + kSquare + Factor(B) + In(x) + " = " + NumberText(A)
                    + kDot + std::to_string(square) + Summand(second, false) + " = " + Summand(first, true)
                    + Summand(second, false),
                "= " + NumberText(first + second)};
    }
    // C·x² − (y + D)
    const std::int64_t square = x * x, first = C * square, bracket = y + D;
    // The bracket is subtracted as a whole, so its value changes sign in the last summand: C = 2,
    // x = −3, y = 1, D = −5 gives "= 2·9 − (−4) = 18 + 4", then "= 22".
    return {NumberText(C) + kDot + In(x) + kSquare + " " + kMinus + " (" + In(y) + Summand(D, false) + ")",
            "= " + NumberText(C) + kDot + std::to_string(square) + " " + kMinus + " " + In(bracket) + " = "
                + Summand(first, true) + Summand(-bracket, false),
            "= " + NumberText(first - bracket)};
}

HintSteps Substitution(const TableTask &t, std::size_t term, std::int32_t x, std::int32_t y)
{
    // Medium leaves the switch for the return at the end, so a way comes back on every path.
    switch (t.terms) {
    case Level::Easy:
        return EasyWay(t, term, x, y);
    case Level::Medium:
        break;
    case Level::Hard:
        return HardWay(t, term, x, y);
    }
    return MediumWay(t, term, x, y);
}

// What to put in and what to work out first.
std::string FirstStep(const TableTask &t, std::size_t term, std::int32_t x, std::int32_t y)
{
    std::string text = "Setze x = " + NumberText(std::int64_t{x}) + " und y = " + NumberText(std::int64_t{y}) + " ein";
    // leicht has no negative numbers to put in.
    if (t.terms != Level::Easy || x < 0 || y < 0)
        text += ", negative Zahlen in Klammern";
    text += ". ";
    switch (t.terms) {
    case Level::Easy:
        return text + "Punkt vor Strich: Rechne zuerst die Produkte aus, dann von links nach rechts.";
    case Level::Medium:
        break;
    case Level::Hard:
        return text
               + (term == 0 ? "Rechne zuerst die Klammer (x \xE2\x88\x92 y) aus, dann ihr Quadrat."
                            : "Rechne zuerst x\xC2\xB2 und die Klammer aus, dann ziehe den Wert der Klammer ab.");
    }
    return text + "Rechne zuerst " + (term == 0 ? "x\xC2\xB3 und die Klammer (y + 2) aus." : "y\xC2\xB2 aus.");
}

std::string CellName(std::size_t row, std::size_t term)
{
    return "Zeile " + std::to_string(row + 1) + ", Term " + std::to_string(term + 1);
}

std::string Line(std::size_t row, std::size_t term, const HintSteps &way)
{
    return CellName(row, term) + ": " + way[0] + " " + way[1] + " " + way[2];
}

// As the judge reads the values of a row, and what it compares each cell with.
struct Cell {
    std::int32_t x, y, value;
    bool right;
};
Cell CellOf(const TableTask &task, const TableRow &row, std::size_t term)
{
    const TableCells cells = ReadTableRow(task, row);
    const std::string &entry = *cells.entries[term];
    // IsBlank is asked first, so a blank entry counts as not right and CellRight only sees entries
    // with text.
    return {cells.x, cells.y, cells.values[term], !IsBlank(entry) && CellRight(entry, cells.values[term])};
}

} // namespace

HintSteps TableHints(const TableTask &task, const std::array<TableRow, 3> &rows)
{
    for (std::size_t i = 0; i < rows.size(); ++i)
        for (std::size_t term = 0; term < 2; ++term) {
            const Cell cell = CellOf(task, rows[i], term);
            if (cell.right)
                continue;
            const HintSteps way = Substitution(task, term, cell.x, cell.y);
            const std::string name = CellName(i, term) + ": ";
            return {name + FirstStep(task, term, cell.x, cell.y), name + way[0], way[1] + " " + way[2]};
        }
    return SameHint("Alle Werte sind richtig.");
}

FilledTable FillTable(const TableTask &task, const std::array<TableRow, 3> &rows)
{
    FilledTable table;
    for (std::size_t i = 0; i < rows.size(); ++i)
        for (std::size_t term = 0; term < 2; ++term) {
            const Cell cell = CellOf(task, rows[i], term);
            // The typed text goes in first and is replaced only if the cell is not right, so a
            // right cell keeps the pupil's own notation and its filled flag stays false.
            table.cells[i][term] = term == 0 ? rows[i].first : rows[i].second;
            if (cell.right)
                continue;
            table.cells[i][term] = NumberText(std::int64_t{cell.value});
            table.filled[i][term] = true;
            table.lines.push_back(Line(i, term, Substitution(task, term, cell.x, cell.y)));
        }
    return table;
}

std::vector<std::string> TableSolutionLines(const TableTask &task)
{
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < task.x.size(); ++i)
        for (std::size_t term = 0; term < 2; ++term)
            lines.push_back(Line(i, term, Substitution(task, term, task.x[i], task.y[i])));
    return lines;
}
