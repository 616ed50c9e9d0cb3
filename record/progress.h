#pragma once

#include "rules/practice.h"
#include "trainers/practice.h"

#include <QDateTime>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

// The record of practice that lasts: one row per counted task in an SQLite
// database (write-ahead log, synchronous=NORMAL), written in a transaction of
// its own whenever the task changes. Several copies of the program may share
// the file. A task that cannot be written now (another program holds the
// file, the disk is full) waits in memory, still counted, and is written as
// soon as it can be; a file that is not this version's record is never changed.
// Kept with Qt SQL in a library of its own (libquadrilo-record.so) that is
// loaded when a record is opened (OpenProgressStore), so that the program's
// start does not load Qt SQL.
class ProgressStore : public PracticeRecord
{
public:
    // One counted task as the record keeps it.
    using Task = PracticeTask;

    virtual ~ProgressStore() = default;
    ProgressStore(const ProgressStore &) = delete;
    ProgressStore &operator=(const ProgressStore &) = delete;

    // Writes the task's row, new or changed, in one transaction, or keeps it
    // until it can be written.
    void save(const Task &task) override = 0;
    // The pupil chosen: the one chosen last, at first "Ich", who did the
    // tasks of a record from before pupils were told apart. The counts, the
    // latest tasks, the tasks due, the progress window's figures, the CSV
    // file and clearing below are the chosen pupil's.
    qint64 pupil() const override = 0;
    // The counted tasks of the trainer of that id that were set on `day`,
    // local time of setting, the waiting ones included.
    virtual DayCounts countsOn(QDate day, const QString &trainer) = 0;
    // The results of the latest `count` tasks of the trainer of that id at a
    // level ("leicht", "mittel", "schwer"), oldest first.
    virtual std::vector<TaskResult> latestResults(const QString &trainer, int count, const QString &level) = 0;
    // The trainer of the task set last; empty before the first.
    virtual QString lastTrainer() = 0;
    // The counted tasks of each of `days` days from `first` on, local time.
    virtual std::vector<DayCounts> countsByDay(QDate first, int days) = 0;
    // Each trainer's counted tasks at each level practised: how many, how
    // many right at once, and the results of the latest (oldest first, at
    // most `latest`); by trainer, then from leicht to schwer.
    struct TrainerTotals {
        QString trainer;
        QString level;
        int tasks = 0;
        int rightAtOnce = 0;
        std::vector<TaskResult> latest;
    };
    virtual std::vector<TrainerTotals> totalsByTrainer(int latest) = 0;
    // The mistakes named most often first (at most `most`), each with how
    // often and the latest task it was named for.
    struct MistakeTotal {
        QString mistake;
        int times = 0;
        QString trainer, task;
    };
    virtual std::vector<MistakeTotal> commonMistakes(int most) = 0;
    // Writes every task, oldest first, row by row to a CSV file with a head
    // line (a spreadsheet reads each field as text). `progress` hears how many
    // of how many rows are written and cancels by answering false, which
    // leaves no file. Whether the file holds every task.
    virtual bool writeCsv(const QString &path,
                          const std::function<bool(qint64 done, qint64 total)> &progress = {}) = 0;
    // Deletes every task; whether they are gone.
    virtual bool clear() = 0;

    // What the pupil should know about the record, each sentence once, when
    // it first holds; later sentences are appended. Empty when all is well.
    virtual QString notice() const = 0;
    // Whether the new tasks last beyond this run (perhaps after waiting).
    virtual bool lasting() const = 0;
    // The file the record is kept in; empty in memory.
    virtual QString file() const = 0;
    // Tasks not yet in the file.
    virtual int waiting() const = 0;
    // Writes the waiting tasks now if the file lets it; a timer tries every
    // second while tasks wait for a lock or for room on the disk.
    virtual void retry() = 0;
    // Called after the notice or the counts changed without a call: the
    // waiting tasks were written.
    virtual void setOnChange(std::function<void()> onChange) = 0;

    // A task that comes back, as it was set.
    struct DueTask {
        QString trainer, level;
        QString value;  // TaskValue of the task
        QString task;   // as shown
        Repetition repetition;
    };
    // The tasks due on `today` (a DayNumber), those due longest first.
    virtual std::vector<DueTask> dueTasks(std::int64_t today) = 0;
    virtual int dueCount(std::int64_t today) = 0;
    // Lets a due task go for good.
    virtual void forget(const DueTask &task) = 0;

    struct Pupil {
        qint64 id;
        QString name;
    };
    // Every pupil, the one chosen last first.
    virtual std::vector<Pupil> pupils() = 0;
    virtual QString pupilName() = 0;
    virtual void choosePupil(qint64 id) = 0;
    // A new pupil, chosen; or the sentence that says why the name cannot be taken.
    virtual QString addPupil(const QString &name) = 0;
    // The chosen pupil's new name; or the sentence that says why it cannot be taken.
    virtual QString renamePupil(const QString &name) = 0;

protected:
    ProgressStore() = default;
};

// Where the user's record is kept: fortschritt.sqlite in Quadrilo/ of the
// user's data folder ($XDG_DATA_HOME, else ~/.local/share).
QString UserProgressPath();

// Opens the record kept in the file at `path`, creating its folder and the
// file. A damaged file is put aside as "<path>.defekt" with what it still
// holds copied into a new one; a database that is no record of this program
// stays as it is and the record is kept beside it ("fortschritt-2.sqlite");
// a file or folder that cannot be written, or a newer version's file this one
// cannot write, is read and the new tasks last for this run only. An empty
// path keeps the record in memory. Null when the record's library cannot be
// loaded.
std::unique_ptr<ProgressStore> OpenProgressStore(const QString &path);

// The record of this run; null until it is opened, and when it cannot be.
ProgressStore *Progress();
// Opens the record of this run at `path` (see OpenProgressStore), in place of
// one open before; the trainers' tasks go to it.
void OpenProgress(const QString &path);
// What the pupil should know about the record of this run (ProgressStore::
// notice), or why there is none; empty when all is well or none was opened.
QString ProgressNotice();
// Closes the record of this run.
void CloseProgress();
