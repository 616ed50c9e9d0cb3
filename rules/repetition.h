#pragma once

// Missed tasks come back, in three steps as in a box of index cards: a task
// that was not right at once is due again one day later, then three, then
// seven days later. Each time it is right at once it moves on a step, and after
// the seven-day step it leaves; otherwise it starts again at one day. Days are
// calendar days (DayNumber), so a change of the clocks moves nothing.

#include "rules/practice.h"

#include <cstdint>
#include <optional>

struct Repetition {
    int step = 0;             // 0, 1, 2: due 1, 3 or 7 days after it was last done
    std::int64_t dueDay = 0;  // the day from which it is due
};

// The days each step waits.
inline constexpr int kRepetitionDays[] = {1, 3, 7};

// A task done on `day` with this result for the first time: its repetition, or
// none when it was right at once or never counted.
std::optional<Repetition> FirstRepetition(const TaskProgress &task, std::int64_t day);

// A due task done again on `day`: its next repetition, or none when it leaves.
std::optional<Repetition> AfterRepetition(const Repetition &repetition, const TaskProgress &task, std::int64_t day);

// Whether the task is due on `today`; a day skipped leaves it due.
inline bool IsDue(const Repetition &repetition, std::int64_t today) { return today >= repetition.dueDay; }
