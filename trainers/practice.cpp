/*
 * Each event runs the current progress through a rule that returns the next state, and changed()
 * keeps that state and saves the task.
 */
#include "trainers/practice.h"

void PracticeLog::newTask(const char *trainer, const QString &task)
{
    // The empty braces start the progress afresh, so checks and hints of the task before don't
    // carry over.
    m_task = {NewTaskId(), QDateTime::currentDateTime(), QString::fromUtf8(trainer), task, {}};
}

void PracticeLog::checked(bool allRight, const QString &mistake)
{
    changed(AfterCheck(m_task.progress, allRight, mistake.toStdString()));
}

void PracticeLog::hintShown() { changed(AfterHint(m_task.progress)); }

void PracticeLog::solutionShown() { changed(AfterWorkedSolution(m_task.progress)); }

void PracticeLog::changed(const TaskProgress &progress)
{
    if (m_task.id == 0)
        return;
    m_task.progress = progress;
    // A task enters the record once it counts; a hint before waits for that.
    if (ProgressStore *store = Progress(); store && progress.counted())
        store->save(m_task);
}
