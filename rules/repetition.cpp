/*
 * Plans when a task comes back: a result other than right at once sets it to the first step,
 * counted from the given day, and each success moves it one step on.
 */
#include "rules/repetition.h"

#include <iterator>

namespace {
Repetition AtStep(int step, std::int64_t day) { return {step, day + kRepetitionDays[step]}; }
} // namespace

std::optional<Repetition> FirstRepetition(const TaskProgress &task, std::int64_t day)
{
    if (!task.counted() || task.result == TaskResult::RightAtOnce)
        return std::nullopt;
    return AtStep(0, day);
}

std::optional<Repetition> AfterRepetition(const Repetition &repetition, const TaskProgress &task, std::int64_t day)
{
    if (!task.counted())
        return repetition;  // looked at, not done: it stays as it was
    if (task.result != TaskResult::RightAtOnce)
        return AtStep(0, day);
    const int next = repetition.step + 1;
    // After the last step there is no further date, and the empty result ends the repetition.
    if (next >= static_cast<int>(std::size(kRepetitionDays)))
        return std::nullopt;
    return AtStep(next, day);
}
