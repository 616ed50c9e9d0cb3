#pragma once

#include "rules/practice.h"
#include "trainers/practice.h"

#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlError>
#include <QString>

#include <vector>

// The record of practice that lasts: one row per counted task in an SQLite
// database, written in a transaction of its own whenever the task changes.
// Several copies of the program may share the file: SQLite locks it, and a
// copy that finds it locked waits its turn.
class ProgressStore : public PracticeRecord
{
public:
    // One counted task as the record keeps it.
    using Task = PracticeTask;

    // Opens the record kept in the file at `path`, creating its folder and
    // the file. A file that is no database, or a damaged one, is put aside as
    // "<path>.defekt" and a new one started; where nothing can be written the
    // record lasts for this run only. An empty path keeps it in memory.
    explicit ProgressStore(const QString &path);
    ~ProgressStore();
    ProgressStore(const ProgressStore &) = delete;
    ProgressStore &operator=(const ProgressStore &) = delete;

    // Writes the task's row, new or changed, in one transaction. A row the
    // other copy keeps locked beyond the wait is written with the next one.
    void save(const Task &task) override;
    // The counted tasks of the trainer of that id that were set on `day`, local time.
    DayCounts countsOn(QDate day, const QString &trainer);
    // The trainer of the task set last; empty before the first.
    QString lastTrainer();
    // The counted tasks of each of `days` days from `first` on, local time.
    std::vector<DayCounts> countsByDay(QDate first, int days);
    // Each trainer's counted tasks: how many, how many right at once, and the
    // results of the latest (oldest first, at most `latest`).
    struct TrainerTotals {
        QString trainer;
        int tasks = 0;
        int rightAtOnce = 0;
        std::vector<TaskResult> latest;
    };
    std::vector<TrainerTotals> totalsByTrainer(int latest);
    // The mistakes named most often first (at most `most`), each with how
    // often and the latest task it was named for.
    struct MistakeTotal {
        QString mistake;
        int times = 0;
        QString trainer, task;
    };
    std::vector<MistakeTotal> commonMistakes(int most);
    // Writes every task, oldest first, to a CSV file with a head line;
    // whether the file holds them.
    bool writeCsv(const QString &path);
    // Deletes every task; whether they are gone.
    bool clear();

    // What the pupil should know about the record, said once: that a damaged
    // file was put aside, or that the record cannot be kept. Empty when all is well.
    QString notice() const { return m_notice; }
    // Whether the record lasts beyond this run.
    bool lasting() const { return !m_path.isEmpty(); }

private:
    bool open(const QString &name);
    bool createTables();
    // A record keyed by the trainers' names is keyed by their ids from now on.
    QSqlError migrate();
    QSqlError keyByIds();
    bool write(const Task &task);
    // After a failed statement: starts a new file in the place of a damaged
    // one, or carries on in memory where the file cannot be written. Whether
    // the statement may be tried again.
    bool recover(const QSqlError &error);
    void putAside();
    void keepInMemory();

    QString m_connection;
    QString m_path;  // empty: in memory
    QSqlDatabase m_db;
    QString m_notice;
    std::vector<Task> m_unsaved;  // waiting for a lock another copy held too long
};

// Where the user's record is kept: fortschritt.sqlite in Quadrilo/ of the
// user's data folder ($XDG_DATA_HOME, else ~/.local/share).
QString UserProgressPath();

// The record of this run; null until it is opened.
ProgressStore *Progress();
// Opens the record of this run at `path` (see ProgressStore), in place of one
// open before; the trainers' tasks go to it.
void OpenProgress(const QString &path);
// Closes the record of this run.
void CloseProgress();
