#pragma once

// Judges a pupil's worksheet for A·x + B = C·x + D, row by row, in German sentences.

#include "helpers/mark.h"

#include <cstdint>
#include <string>
#include <vector>

struct WorksheetRow
{
    std::string left, right, step;
};

struct WorksheetVerdict
{
    // One per given row. Mark::None for the task, for a row left empty between written
    // ones (it is skipped) and below the last written row; Mark::FollowUp for a wrong row
    // worked out rightly from a wrong row above it (a Folgefehler).
    std::vector<Mark> marks;
    // The first real mistake, or how far the work has come.
    std::string sentence;
    // What went wrong, as a teacher names it, and the first Folgefehler; empty when no
    // named mistake fits.
    std::string tip;
};

// rows[0] stands for the task; only its step text is read, the task itself is A..D.
WorksheetVerdict JudgeWorksheet(std::int32_t A, std::int32_t B, std::int32_t C, std::int32_t D,
                                const std::vector<WorksheetRow> &rows);
