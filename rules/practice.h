#pragma once

#include <array>
#include <cstddef>
#include <string>

// The record of practice: how a task counts, from what happened to it, and
// the sentence that sums up a trainer's day.

// Where a task counts, in exactly one place.
enum class TaskResult {
    RightAtOnce,   // the first check found everything right, with no hint or worked solution before
    RightLater,    // everything right at a later check, or after a hint
    WithSolution,  // the worked solution was shown before everything was right
    Open,          // checked, but never everything right: so far, or when the task was left
};

// What has happened to one task so far. Once everything was right or the
// worked solution was shown, the result holds for good.
struct TaskProgress {
    int checks = 0;
    int hints = 0;
    bool solutionShown = false;
    std::string firstMistake;  // the first mistake a check named, empty if none
    TaskResult result = TaskResult::Open;

    // A task counts once it was checked or its worked solution was shown.
    bool counted() const { return checks > 0 || solutionShown; }
};

// A check that found everything right or not; `mistake` is the mistake it
// named, if any.
TaskProgress AfterCheck(TaskProgress task, bool allRight, const std::string &mistake = {});
TaskProgress AfterHint(TaskProgress task);
TaskProgress AfterWorkedSolution(TaskProgress task);

// The result as the record and the pupil read it: "auf Anhieb richtig",
// "später richtig", "mit Lösungsweg", "offen".
const char *ResultText(TaskResult result);
// The result of such a text; false for any other text.
bool ResultFromText(const std::string &text, TaskResult &result);

// The results in the order the record names them.
inline constexpr TaskResult kTaskResults[] = {TaskResult::RightAtOnce, TaskResult::RightLater,
                                              TaskResult::WithSolution, TaskResult::Open};

// A trainer's counted tasks of one day, by result.
struct DayCounts {
    std::array<int, 4> byResult{};

    int &operator[](TaskResult result) { return byResult[static_cast<std::size_t>(result)]; }
    int operator[](TaskResult result) const { return byResult[static_cast<std::size_t>(result)]; }
    int tasks() const { return byResult[0] + byResult[1] + byResult[2] + byResult[3]; }
};

// "Heute: 3 Aufgaben, 2 auf Anhieb richtig, 1 später richtig, 0 mit
// Lösungsweg, 0 offen"; "Heute: noch keine Aufgabe" before the first.
std::string TodaySummary(const DayCounts &counts);
// The same at a glance, for the tile: "Heute 5 · 3 auf Anhieb";
// "Heute noch keine Aufgabe" before the first.
std::string TodayGlance(const DayCounts &counts);
