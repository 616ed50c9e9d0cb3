#pragma once

#include "rules/levels.h"
#include "rules/practice.h"

#include <QDateTime>
#include <QString>

// One counted task as the record of practice keeps it.
struct PracticeTask {
    qint64 id = 0;    // chosen at random when the task is set (NewTaskId), unique in the record
    QDateTime time;   // when the task was set
    QString trainer;  // the trainer's id (TrainerEntry::id), "gleichungen"
    QString task;     // the task as shown
    TaskProgress progress;
    QString level = QString::fromUtf8(LevelName(kDefaultLevel));  // "leicht", "mittel", "schwer"
};

// Where the trainers' tasks are kept: the record of practice implements it,
// and the program hands it to the trainers once it is open.
class PracticeRecord
{
public:
    // Writes the task, new or changed.
    virtual void save(const PracticeTask &task) = 0;

protected:
    ~PracticeRecord() = default;
};

// The record every PracticeLog writes to from now on; null keeps nothing.
void SetPracticeRecord(PracticeRecord *record);

// A new task's id: random, so that tasks of several copies of the program,
// and of the record before it was cleared, never meet.
qint64 NewTaskId();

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
    // A check: whether everything was right, and the mistake it named, if any.
    void checked(bool allRight, const QString &mistake = {});
    void hintShown();
    void solutionShown();

    // The current task's events so far.
    const TaskProgress &progress() const { return m_task.progress; }

private:
    void changed(const TaskProgress &progress);

    PracticeTask m_task;
};
