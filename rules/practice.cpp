/*
 * Moves a task from one state to the next and turns results into text. The step functions change
 * their own copy of the task, so the caller has to keep the value they return.
 */
#include "rules/practice.h"

TaskProgress AfterCheck(TaskProgress task, bool allRight, const std::string &mistake)
{
    // Counted before the result is chosen, so that 1 below means this very check.
    ++task.checks;
    if (task.firstMistake.empty())
        task.firstMistake = mistake;
    // Only an open task gets a result, so a right check after the worked solution still leaves
    // WithSolution.
    if (allRight && task.result == TaskResult::Open)
        task.result = task.checks == 1 && task.hints == 0 ? TaskResult::RightAtOnce : TaskResult::RightLater;
    return task;
}

TaskProgress AfterHint(TaskProgress task)
{
    ++task.hints;
    return task;
}

TaskProgress AfterWorkedSolution(TaskProgress task)
{
    task.solutionShown = true;
    // A task already right keeps its result, though solutionShown is set.
    if (task.result == TaskResult::Open)
        task.result = TaskResult::WithSolution;
    return task;
}

const char *ResultText(TaskResult result)
{
    switch (result) {
    case TaskResult::RightAtOnce:
        return "auf Anhieb richtig";
    case TaskResult::RightLater:
        return "später richtig";
    case TaskResult::WithSolution:
        return "mit Lösungsweg";
    case TaskResult::Open:
        break;
    }
    return "offen";
}

bool ResultFromText(const std::string &text, TaskResult &result)
{
    // Compares with the texts of ResultText, so both directions stay in step. For an unknown text,
    // result is left untouched.
    for (const TaskResult candidate : kTaskResults)
        if (text == ResultText(candidate)) {
            result = candidate;
            return true;
        }
    return false;
}

std::string TodaySummary(const DayCounts &counts)
{
    const int tasks = counts.tasks();
    if (tasks == 0)
        return "Heute: noch keine Aufgabe";
    std::string text = "Heute: " + std::to_string(tasks) + (tasks == 1 ? " Aufgabe" : " Aufgaben");
    for (const TaskResult result : kTaskResults)
        text += ", " + std::to_string(counts[result]) + " " + ResultText(result);
    return text;
}

std::string TodayGlance(const DayCounts &counts)
{
    const int tasks = counts.tasks();
    if (tasks == 0)
        return "Heute noch keine Aufgabe";
    return "Heute " + std::to_string(tasks) + " · " + std::to_string(counts[TaskResult::RightAtOnce])
           + " auf Anhieb";
}
