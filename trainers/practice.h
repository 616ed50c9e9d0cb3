#pragma once

#include "helpers/days.h"
#include "rules/levels.h"
#include "rules/practice.h"
#include "rules/repetition.h"
#include "rules/tasks.h"

#include <QDateTime>
#include <QString>

#include <functional>
#include <optional>

// One counted task as the record of practice keeps it.
struct PracticeTask {
    qint64 id = 0;    // chosen at random when the task is set (NewTaskId), unique in the record
    QDateTime time;   // when the task was set
    QString trainer;  // the trainer's id (TrainerEntry::id), "gleichungen"
    QString task;     // the task as shown
    TaskProgress progress;
    QString level = QString::fromUtf8(LevelName(kDefaultLevel));  // "leicht", "mittel", "schwer"
    qint64 pupil = 0;  // who does it (PracticeRecord::pupil when it was set)
    // The task itself as TaskValue writes it, so that it can be set again
    // exactly; empty where the trainer gave none.
    QString value;
    // Set when the task is a due repetition: where it stood before.
    std::optional<Repetition> repeated;
};

// Where the trainers' tasks are kept: the record of practice implements it,
// and the program hands it to the trainers once it is open.
class PracticeRecord
{
public:
    // Writes the task, new or changed.
    virtual void save(const PracticeTask &task) = 0;
    // The pupil whose tasks are written now.
    virtual qint64 pupil() const = 0;

protected:
    ~PracticeRecord() = default;
};

// The record every PracticeLog writes to from now on; null keeps nothing.
void SetPracticeRecord(PracticeRecord *record);

// A new task's id: random, so that tasks of several copies of the program,
// and of the record before it was cleared, never meet.
qint64 NewTaskId();

// The next task a trainer sets is a due repetition that stood so (the start
// page sets it before it hands the task to the trainer); nullopt: a new task.
void RepeatNextTask(std::optional<Repetition> repetition);

// The local time tasks are stamped with; tests replace it (an empty function
// gives the real clock back). Its date is the pupil's day.
QDateTime PracticeNow();
// The calendar day of a local date, for the days of repetition.
inline std::int64_t DayNumberOf(QDate date) { return DayNumber(date.year(), date.month(), date.day()); }
void SetPracticeClock(std::function<QDateTime()> clock);

// A trainer window's part of the record of practice: its handlers tell it
// what happens to the task on screen, one call per event, and it keeps the
// task's row in the record (PracticeRecord) up to date. Events before the first
// task are ignored.
class PracticeLog
{
public:
    // A new task of the trainer of that id, as shown, at its level, in place of the one before,
    // which stays as it was left (open, if it was checked but never all right).
    void newTask(const char *trainer, const QString &task, Level level = kDefaultLevel);
    // The same with the task itself, which comes back at its level when it was
    // not right at once: the registry's setTask sets it again exactly as it was drawn.
    void newTask(const char *trainer, const QString &task, const TrainerTask &value, Level level = kDefaultLevel);
    // A check: whether everything was right, and the mistake it named, if any.
    void checked(bool allRight, const QString &mistake = {});
    void hintShown();
    void solutionShown();

    // The current task's events so far.
    const TaskProgress &progress() const { return m_task.progress; }
    // The current task's level; mittel before the first.
    Level level() const;

private:
    void changed(TaskProgress (*event)(TaskProgress, bool, const std::string &), bool allRight,
                 const std::string &mistake);

    PracticeTask m_task;
};
