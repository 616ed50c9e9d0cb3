#pragma once

// Hints and the worked solution of the equation worksheet for A·x + B = C·x + D,
// from the same exact algebra and the same judge as "&Prüfen".
//
// From a right row a·x + b = c·x + d the next step is "| −c·x" when both sides
// hold x; else, on the side with x (k·x + e): "| −e" when e ≠ 0, else "| :k"
// when k is not 1. A row without x, or "x = …", ends the work.

#include "rules/hints.h"
#include "rules/worksheet.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The three hints for the first row that is not right yet, continuing from the
// right row above it (the task's row when there is none): the aim, the step,
// the whole next row.
HintSteps EquationHints(std::int32_t A, std::int32_t B, std::int32_t C, std::int32_t D,
                        const std::vector<WorksheetRow> &rows);

struct FilledWorksheet {
    // The rows as given, every right row of the pupil kept; from the first row
    // that is not right on, the way to the solution, as far as rows are left;
    // rows after it empty. The last row's step has no field and stays as given.
    std::vector<WorksheetRow> rows;
    // The whole way, one row with its step per line, then the solution set:
    // "5x + 3 = 2x + 9 | −2x", …, "x = 2", "L = {2}".
    std::vector<std::string> lines;
};
FilledWorksheet FillWorksheet(std::int32_t A, std::int32_t B, std::int32_t C, std::int32_t D,
                              const std::vector<WorksheetRow> &rows);

// The worked solution of the task alone, line by line (for an answer page).
std::vector<std::string> EquationSolutionLines(std::int32_t A, std::int32_t B, std::int32_t C, std::int32_t D);

// The same for an equation with brackets or fractions. Their way first multiplies
// out ("| T") or multiplies by the common denominator ("| ·6"), then goes on as above.
HintSteps EquationHints(const WrittenEquation &task, const std::vector<WorksheetRow> &rows);
FilledWorksheet FillWorksheet(const WrittenEquation &task, const std::vector<WorksheetRow> &rows);
std::vector<std::string> EquationSolutionLines(const WrittenEquation &task);

// The rows of a worksheet for the task, its own row included: one per step of the
// worked solution and one to spare, 4 to 7.
std::size_t WorksheetRowsFor(const WrittenEquation &task);
