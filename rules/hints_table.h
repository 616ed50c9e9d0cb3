#pragma once

// Hints and the worked solution of the value table for the task's terms, of any
// of their shapes, from the values the judge compares with.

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
HintSteps TableHints(const TableTask &task, const std::array<TableRow, 3> &rows);

struct FilledTable {
    // Per task row and term: the cell's text afterwards, and whether the program wrote it.
    std::array<std::array<std::string, 2>, 3> cells;
    std::array<std::array<bool, 2>, 3> filled{};
    // The substitution of every cell written: "Zeile 1, Term 1: −2·(−2)³ − 5·((−1) + 2) = … = 11".
    std::vector<std::string> lines;
};
// Every empty or wrong cell filled with its value; right cells stay as typed.
FilledTable FillTable(const TableTask &task, const std::array<TableRow, 3> &rows);

// The substitution of every cell of the task, at the task's own x and y (for an answer page).
std::vector<std::string> TableSolutionLines(const TableTask &task);
