#include "trainers/practice.h"

#include <QRandomGenerator>

namespace {
PracticeRecord *g_record = nullptr;
} // namespace

void SetPracticeRecord(PracticeRecord *record) { g_record = record; }

qint64 NewTaskId()
{
    // Positive and never 0; 2^63 values leave no room for two tasks to meet.
    return static_cast<qint64>(QRandomGenerator::global()->generate64() >> 1) | 1;
}

void PracticeLog::newTask(const char *trainer, const QString &task, Level level)
{
    m_task = {NewTaskId(), QDateTime::currentDateTime(), QString::fromUtf8(trainer), task, {},
              QString::fromUtf8(LevelName(level))};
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
    if (g_record && progress.counted())
        g_record->save(m_task);
}
