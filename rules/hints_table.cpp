#include "rules/hints_table.h"

#include "helpers/parse.h"
#include "helpers/text.h"
#include "rules/notation.h"

namespace {

const char kMinus[] = "\xE2\x88\x92";  // −
const char kDot[] = "\xC2\xB7";        // ·

// " + 5" or " − 5" after a first summand; `first` writes the number alone.
std::string Summand(std::int64_t value, bool first)
{
    if (first)
        return NumberText(value);
    return value < 0 ? std::string(" ") + kMinus + " " + std::to_string(-value) : " + " + std::to_string(value);
}

// The way of one cell in three lines: put in, parts, result (each after the one before).
HintSteps Substitution(std::int32_t A, std::int32_t B, std::int32_t C, std::int32_t D, std::size_t term,
                       std::int32_t x, std::int32_t y)
{
    if (term == 0) {
        // A·x³ + B·(y + 2)
        const std::int64_t cube = std::int64_t{x} * x * x, sum = std::int64_t{y} + 2;
        const std::int64_t first = A * cube, second = B * sum;
        const std::string bSign = B < 0 ? std::string(" ") + kMinus + " " : " + ";
        const std::string bSize = std::to_string(B < 0 ? -std::int64_t{B} : B);
        return {NumberText(std::int64_t{A}) + kDot + Bracketed(std::int64_t{x}) + "\xC2\xB3" + bSign + bSize + kDot
                    + "(" + Bracketed(std::int64_t{y}) + " + 2)",
                "= " + NumberText(std::int64_t{A}) + kDot + Bracketed(cube) + bSign + bSize + kDot + Bracketed(sum)
                    + " = " + Summand(first, true) + Summand(second, false),
                "= " + NumberText(first + second)};
    }
    // D − x + C·y²
    const std::int64_t square = std::int64_t{y} * y, third = C * square;
    const std::string cSign = C < 0 ? std::string(" ") + kMinus + " " : " + ";
    const std::string cSize = std::to_string(C < 0 ? -std::int64_t{C} : C);
    return {NumberText(std::int64_t{D}) + " " + kMinus + " " + Bracketed(std::int64_t{x}) + cSign + cSize + kDot
                + Bracketed(std::int64_t{y}) + "\xC2\xB2",
            "= " + NumberText(std::int64_t{D}) + " " + kMinus + " " + Bracketed(std::int64_t{x}) + cSign + cSize
                + kDot + std::to_string(square) + " = " + Summand(D, true) + Summand(-std::int64_t{x}, false)
                + Summand(third, false),
            "= " + NumberText(std::int64_t{D} - x + third)};
}

std::string CellName(std::size_t row, std::size_t term)
{
    return "Zeile " + std::to_string(row + 1) + ", Term " + std::to_string(term + 1);
}

std::string Line(std::size_t row, std::size_t term, const HintSteps &way)
{
    return CellName(row, term) + ": " + way[0] + " " + way[1] + " " + way[2];
}

std::int32_t Read(const std::string &text)
{
    int error = 0;
    return ParseInteger(text, error);
}

// As the judge reads the values of a row, and what it compares each cell with.
struct Cell {
    std::int32_t x, y, value;
    bool right;
};
Cell CellOf(std::int32_t A, std::int32_t B, std::int32_t C, std::int32_t D, const TableRow &row, std::size_t term)
{
    const std::int32_t x = Read(row.x), y = Read(row.y);
    const std::int32_t value = term == 0 ? FirstTermValue(A, B, x, y) : SecondTermValue(C, D, x, y);
    const std::string &entry = term == 0 ? row.first : row.second;
    return {x, y, value, !IsBlank(entry) && CellRight(entry, value)};
}

} // namespace

HintSteps TableHints(std::int32_t A, std::int32_t B, std::int32_t C, std::int32_t D,
                     const std::array<TableRow, 3> &rows)
{
    for (std::size_t i = 0; i < rows.size(); ++i)
        for (std::size_t term = 0; term < 2; ++term) {
            const Cell cell = CellOf(A, B, C, D, rows[i], term);
            if (cell.right)
                continue;
            const HintSteps way = Substitution(A, B, C, D, term, cell.x, cell.y);
            const std::string name = CellName(i, term) + ": ";
            return {name + "Setze x = " + NumberText(std::int64_t{cell.x}) + " und y = "
                        + NumberText(std::int64_t{cell.y}) + " ein, negative Zahlen in Klammern. Rechne zuerst "
                        + (term == 0 ? "x\xC2\xB3 und die Klammer (y + 2) aus." : "y\xC2\xB2 aus."),
                    name + way[0], way[1] + " " + way[2]};
        }
    return SameHint("Alle Werte sind richtig.");
}

FilledTable FillTable(std::int32_t A, std::int32_t B, std::int32_t C, std::int32_t D,
                      const std::array<TableRow, 3> &rows)
{
    FilledTable table;
    for (std::size_t i = 0; i < rows.size(); ++i)
        for (std::size_t term = 0; term < 2; ++term) {
            const Cell cell = CellOf(A, B, C, D, rows[i], term);
            table.cells[i][term] = term == 0 ? rows[i].first : rows[i].second;
            if (cell.right)
                continue;
            table.cells[i][term] = NumberText(std::int64_t{cell.value});
            table.filled[i][term] = true;
            table.lines.push_back(Line(i, term, Substitution(A, B, C, D, term, cell.x, cell.y)));
        }
    return table;
}

std::vector<std::string> TableSolutionLines(std::int32_t A, std::int32_t B, std::int32_t C, std::int32_t D,
                                            const std::array<std::int32_t, 3> &x, const std::array<std::int32_t, 3> &y)
{
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < x.size(); ++i)
        for (std::size_t term = 0; term < 2; ++term)
            lines.push_back(Line(i, term, Substitution(A, B, C, D, term, x[i], y[i])));
    return lines;
}
