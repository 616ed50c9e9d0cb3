#pragma once

// Judges a pupil's worksheet for A·x + B = C·x + D, row by row, in German sentences.

#include <cstdint>
#include <string>
#include <vector>

struct WorksheetRow
{
    std::string left, right, step;
};

struct RowVerdict
{
    bool judged = false;
    bool right = false;
};

struct WorksheetVerdict
{
    std::vector<RowVerdict> rows;  // one per given row; rows[0], the task, is never judged
    std::string sentence;
    bool allRight = false;  // the sentence begins "Alles richtig."
};

// rows[0] stands for the task; only its step text is read, the task itself is A..D.
WorksheetVerdict JudgeWorksheet(std::int32_t A, std::int32_t B, std::int32_t C, std::int32_t D,
                                const std::vector<WorksheetRow> &rows);
