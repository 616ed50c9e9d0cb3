#include "trainers/practice.h"

#include "rules/taskvalue.h"

#include <QRandomGenerator>

#include <utility>

namespace {
PracticeRecord *g_record = nullptr;
std::function<QDateTime()> g_clock;
std::optional<Repetition> g_repeated;

TaskProgress Checked(TaskProgress task, bool allRight, const std::string &mistake)
{
    return AfterCheck(std::move(task), allRight, mistake);
}
TaskProgress Hinted(TaskProgress task, bool, const std::string &) { return AfterHint(std::move(task)); }
TaskProgress Solved(TaskProgress task, bool, const std::string &) { return AfterWorkedSolution(std::move(task)); }
} // namespace

void SetPracticeRecord(PracticeRecord *record) { g_record = record; }

qint64 NewTaskId()
{
    // Positive and never 0; 2^63 values leave no room for two tasks to meet.
    return static_cast<qint64>(QRandomGenerator::global()->generate64() >> 1) | 1;
}

QDateTime PracticeNow() { return g_clock ? g_clock() : QDateTime::currentDateTime(); }

void SetPracticeClock(std::function<QDateTime()> clock) { g_clock = std::move(clock); }

void RepeatNextTask(std::optional<Repetition> repetition) { g_repeated = repetition; }

void PracticeLog::newTask(const char *trainer, const QString &task, Level level)
{
    const std::optional<Repetition> repeated = std::exchange(g_repeated, std::nullopt);
    m_task = {NewTaskId(), PracticeNow(), QString::fromUtf8(trainer), task, {}, QString::fromUtf8(LevelName(level)),
              g_record ? g_record->pupil() : 0, QString(), repeated};
}

void PracticeLog::newTask(const char *trainer, const QString &task, const TrainerTask &value, Level level)
{
    newTask(trainer, task, level);
    m_task.value = QString::fromStdString(TaskValue(value));
}

Level PracticeLog::level() const { return LevelNamed(m_task.level.toStdString()).value_or(kDefaultLevel); }

void PracticeLog::checked(bool allRight, const QString &mistake) { changed(Checked, allRight, mistake.toStdString()); }

void PracticeLog::hintShown() { changed(Hinted, false, {}); }

void PracticeLog::solutionShown() { changed(Solved, false, {}); }

void PracticeLog::changed(TaskProgress (*event)(TaskProgress, bool, const std::string &), bool allRight,
                          const std::string &mistake)
{
    if (m_task.id == 0)
        return;
    // A task left on screen by the pupil before counts for the one at the
    // window now, as a task of their own from here on.
    if (g_record && g_record->pupil() != m_task.pupil) {
        m_task.id = NewTaskId();
        m_task.time = PracticeNow();
        m_task.pupil = g_record->pupil();
        m_task.progress = {};
        m_task.repeated.reset();
    }
    m_task.progress = event(m_task.progress, allRight, mistake);
    // A task enters the record once it counts; a hint before waits for that.
    if (g_record && m_task.progress.counted())
        g_record->save(m_task);
}
