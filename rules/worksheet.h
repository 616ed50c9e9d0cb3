#pragma once

// Judges a pupil's worksheet for an equation in x, row by row, in German sentences.

#include "helpers/mark.h"
#include "rules/equation.h"
#include "rules/reveal.h"

#include <cstdint>
#include <string>
#include <vector>

struct WorksheetRow
{
    std::string left, right, step;
};

// Not judged: the task, a row left empty between written ones (it is skipped) and the
// rows below the last written one. A Folgefehler, a wrong row worked out rightly from a
// wrong row above it, is judged and not right, marked Mark::FollowUp.
// A wrong row of which one side is what the step makes of the side above.
enum class RightSide { Neither, Left, Right };

struct RowVerdict
{
    bool judged = false;
    bool right = false;
    Mark mark = Mark::None;
    // For a wrong row: the side that is right, so that only the other is marked wrong.
    RightSide rightSide = RightSide::Neither;
};

struct WorksheetVerdict
{
    std::vector<RowVerdict> rows;  // one per given row
    // The first real mistake, or how far the work has come.
    std::string sentence;
    // What went wrong, as a teacher names it, and the first Folgefehler; empty when no
    // named mistake fits.
    std::string tip;
    bool allRight = false;  // the sentence begins "Alles richtig."
};

// rows[0] stands for the task; only its step text is read, the task itself is A..D.
// Held back (Reveal::RightOrWrong), no sentence names the solution before
// everything is right.
WorksheetVerdict JudgeWorksheet(std::int32_t A, std::int32_t B, std::int32_t C, std::int32_t D,
                                const std::vector<WorksheetRow> &rows, Reveal reveal = Reveal::Solution);
// The same for an equation with brackets or fractions: a row that multiplies out and
// collects (with the step "| T" or none) is right, and a wrong first row is held
// against the task's brackets as written.
WorksheetVerdict JudgeWorksheet(const WrittenEquation &task, const std::vector<WorksheetRow> &rows,
                                Reveal reveal = Reveal::Solution);
