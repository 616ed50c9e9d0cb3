#pragma once

// Judges a pupil's worksheet for A·x + B = C·x + D, row by row, in German sentences.

#include "helpers/mark.h"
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
