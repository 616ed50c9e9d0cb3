#pragma once

// Hints and the worked solution of the value table for the terms
// A·x³ + B·(y + 2) and D − x + C·y², from the values the judge compares with.

#include "rules/hints.h"
#include "rules/table.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// The three hints for the first empty or wrong cell (rows in order, term 1
// before term 2): which values to put in and what to work out first, the term
// with them put in, the rest of the way to the result. When every cell is
// right, one sentence that says so.
HintSteps TableHints(std::int32_t A, std::int32_t B, std::int32_t C, std::int32_t D,
                     const std::array<TableRow, 3> &rows);

struct FilledTable {
    // Per task row and term: the cell's text afterwards, and whether the program wrote it.
    std::array<std::array<std::string, 2>, 3> cells;
    std::array<std::array<bool, 2>, 3> filled{};
    // The substitution of every cell written: "Zeile 1, Term 1: −2·(−2)³ − 5·((−1) + 2) = … = 11".
    std::vector<std::string> lines;
};
// Every empty or wrong cell filled with its value; right cells stay as typed.
FilledTable FillTable(std::int32_t A, std::int32_t B, std::int32_t C, std::int32_t D,
                      const std::array<TableRow, 3> &rows);

// The substitution of every cell of the task (for an answer page).
std::vector<std::string> TableSolutionLines(std::int32_t A, std::int32_t B, std::int32_t C, std::int32_t D,
                                            const std::array<std::int32_t, 3> &x, const std::array<std::int32_t, 3> &y);
