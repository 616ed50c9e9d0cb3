#pragma once

#include "helpers/mark.h"
#include "rules/tasks.h"

#include <array>
#include <cstdint>
#include <string>

// The verdicts of the substitution-table trainer for the two terms of a task, of
// the shape its `terms` names (rules/tasks.h); the x and y of the rules below are
// those of the grid's rows, not the task's.

// The terms of Level::Medium, A·x³ + B·(y + 2) and D − x + C·y², as a teacher writes
// them on paper: "x³ + 5(y + 2)", "−2x³ − (y + 2)"; "5 − x + y²", "−3 − x − 2y²".
std::string FirstTermNotation(std::int32_t A, std::int32_t B);
std::string SecondTermNotation(std::int32_t C, std::int32_t D);

std::int32_t FirstTermValue(std::int32_t A, std::int32_t B, std::int32_t x, std::int32_t y);
std::int32_t SecondTermValue(std::int32_t C, std::int32_t D, std::int32_t x, std::int32_t y);

// Term 1 (term 0) or term 2 (term 1) of the task's shape, on paper: "3x − 2y",
// "8 − x + 2y"; "−(x − y)² + 4x", "2x² − (y − 3)".
std::string TermNotation(const TableTask &task, std::size_t term);
// Its value at (x | y).
std::int32_t TermValue(const TableTask &task, std::size_t term, std::int32_t x, std::int32_t y);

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
TableCells ReadTableRow(const TableTask &task, const TableRow &row);

struct TableVerdict {
    std::array<std::array<Mark, 2>, 3> marks{};  // per task row, per term; empty cells stay unmarked
    std::string summary;                          // "4 von 6 Werten richtig. 1 Feld ist noch leer."
    bool allRight = false;                        // "6 von 6 Werten richtig."
};

// A = 0 means there is no task yet.
TableVerdict JudgeTable(const TableTask &task, const std::array<TableRow, 3> &rows);
