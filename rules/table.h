#pragma once

#include "helpers/mark.h"

#include <array>
#include <cstdint>
#include <string>

// The verdicts of the substitution-table trainer for the terms
// A·x³ + B·(y + 2) and D − x + C·y².

// The two terms as a teacher writes them on paper: "x³ + 5(y + 2)", "−2x³ − (y + 2)";
// "5 − x + y²", "−3 − x − 2y²".
std::string FirstTermNotation(std::int32_t A, std::int32_t B);
std::string SecondTermNotation(std::int32_t C, std::int32_t D);

std::int32_t FirstTermValue(std::int32_t A, std::int32_t B, std::int32_t x, std::int32_t y);
std::int32_t SecondTermValue(std::int32_t C, std::int32_t D, std::int32_t x, std::int32_t y);

// Whether a cell holds the whole number `value`: decimal digits with an
// optional sign ("-", "−" or "+", right after it), blanks around, or a decimal
// of that value with only zeros after the point or comma ("-5,00", "+7.0").
// Base prefixes ("x10", "$1F") and numbers beyond 32 bits are wrong.
bool CellRight(const std::string &entry, std::int32_t value);

// One task row as the grid shows it: x, y and the pupil's two values.
struct TableRow {
    std::string x, y, first, second;
};

// One task row read: x and y as the grid shows them, and for each term the
// pupil's entry beside its right value.
struct TableCells {
    std::int32_t x, y;
    std::array<const std::string *, 2> entries;
    std::array<std::int32_t, 2> values;
};
TableCells ReadTableRow(std::int32_t A, std::int32_t B, std::int32_t C, std::int32_t D, const TableRow &row);

struct TableVerdict {
    std::array<std::array<Mark, 2>, 3> marks{};  // per task row, per term; empty cells stay unmarked
    std::string summary;                          // "4 von 6 Werten richtig. 1 Feld ist noch leer."
    bool allRight = false;                        // "6 von 6 Werten richtig."
};

// A = 0 means there is no task yet.
TableVerdict JudgeTable(std::int32_t A, std::int32_t B, std::int32_t C, std::int32_t D,
                        const std::array<TableRow, 3> &rows);
