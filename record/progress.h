#pragma once

#include "rules/practice.h"
#include "trainers/practice.h"

#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlError>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QTimer;

// The record of practice that lasts: one row per counted task in an SQLite
// database (write-ahead log, synchronous=NORMAL), written in a transaction of
// its own whenever the task changes. Several copies of the program may share
// the file. A task that cannot be written now (another program holds the
// file, the disk is full) waits in memory, still counted, and is written as
// soon as it can be; a file that is not this version's record is never changed.
class ProgressStore : public PracticeRecord
{
public:
    // One counted task as the record keeps it.
    using Task = PracticeTask;

    // Opens the record kept in the file at `path`, creating its folder and
    // the file. A damaged file is put aside as "<path>.defekt" with what it
    // still holds copied into a new one; a database that is no record of this
    // program stays as it is and the record is kept beside it
    // ("fortschritt-2.sqlite"); a file or folder that cannot be written, or a
    // newer version's file this one cannot write, is read and the new tasks
    // last for this run only. An empty path keeps the record in memory.
    explicit ProgressStore(const QString &path);
    ~ProgressStore();
    ProgressStore(const ProgressStore &) = delete;
    ProgressStore &operator=(const ProgressStore &) = delete;

    // Writes the task's row, new or changed, in one transaction, or keeps it
    // until it can be written.
    void save(const Task &task) override;
    // The pupil chosen: the one chosen last, at first "Ich", who did the
    // tasks of a record from before pupils were told apart. The counts, the
    // latest tasks, the tasks due, the progress window's figures, the CSV
    // file and clearing below are the chosen pupil's.
    qint64 pupil() const override { return m_pupil; }
    // The counted tasks of the trainer of that id that were set on `day`,
    // local time of setting, the waiting ones included.
    DayCounts countsOn(QDate day, const QString &trainer);
    // The results of the latest `count` tasks of the trainer of that id at a
    // level ("leicht", "mittel", "schwer"), oldest first.
    std::vector<TaskResult> latestResults(const QString &trainer, int count, const QString &level);
    // The trainer of the task set last; empty before the first.
    QString lastTrainer();
    // The counted tasks of each of `days` days from `first` on, local time.
    std::vector<DayCounts> countsByDay(QDate first, int days);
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
    std::vector<TrainerTotals> totalsByTrainer(int latest);
    // The mistakes named most often first (at most `most`), each with how
    // often and the latest task it was named for.
    struct MistakeTotal {
        QString mistake;
        int times = 0;
        QString trainer, task;
    };
    std::vector<MistakeTotal> commonMistakes(int most);
    // Writes every task, oldest first, row by row to a CSV file with a head
    // line (a spreadsheet reads each field as text). `progress` hears how many
    // of how many rows are written and cancels by answering false, which
    // leaves no file. Whether the file holds every task.
    bool writeCsv(const QString &path, const std::function<bool(qint64 done, qint64 total)> &progress = {});
    // Deletes every task; whether they are gone.
    bool clear();

    // What the pupil should know about the record, each sentence once, when
    // it first holds; later sentences are appended. Empty when all is well.
    QString notice() const { return m_notice; }
    // Whether the new tasks last beyond this run (perhaps after waiting).
    bool lasting() const { return !m_path.isEmpty() && m_writable; }
    // The file the record is kept in; empty in memory.
    QString file() const { return m_path; }
    // Tasks not yet in the file.
    int waiting() const { return static_cast<int>(m_pending.size()); }
    // Writes the waiting tasks now if the file lets it; a timer tries every
    // second while tasks wait for a lock or for room on the disk.
    void retry();
    // Called after the notice or the counts changed without a call: the
    // waiting tasks were written.
    void setOnChange(std::function<void()> onChange) { m_onChange = std::move(onChange); }

    // A task that comes back, as it was set.
    struct DueTask {
        QString trainer, level;
        QString value;  // TaskValue of the task
        QString task;   // as shown
        Repetition repetition;
    };
    // The tasks due on `today` (a DayNumber), those due longest first.
    std::vector<DueTask> dueTasks(std::int64_t today);
    int dueCount(std::int64_t today);
    // Lets a due task go for good.
    void forget(const DueTask &task);

    struct Pupil {
        qint64 id;
        QString name;
    };
    // Every pupil, the one chosen last first.
    std::vector<Pupil> pupils();
    QString pupilName();
    void choosePupil(qint64 id);
    // A new pupil, chosen; or the sentence that says why the name cannot be taken.
    QString addPupil(const QString &name);
    // The chosen pupil's new name; or the sentence that says why it cannot be taken.
    QString renamePupil(const QString &name);

private:
    // Why tasks wait; each is told once when it begins.
    enum class Hold { None, Locked, Full, Other };

    bool connect(const QString &name, bool readOnly, bool immutable = false);
    void openFile(const QString &file);
    void openInMemory();
    // Checks the file's schema and brings it up to this version, or turns to
    // another file; false when it must be tried again later.
    bool prepare();
    // Brings a record of `version` up to this one's schema; the failure, if any.
    QSqlError migrate(qint64 applicationId, int version);
    void readOnly(const QString &sentence);
    // The task's repetition, within the transaction that writes the task.
    QSqlError writeRepetition(const Task &task);
    QString nameProblem(const QString &typed, qint64 except);
    void besides(const QString &sentence);
    void rescue();
    bool write(const Task &task);
    bool writePending();
    // After a failed statement: whether it may be tried again at once.
    bool recover(const QSqlError &error);
    void hold(Hold why);
    // The hold a failed write asks for: a lock, a full disk, anything else.
    void holdFor(const QSqlError &error);
    void keep(const Task &task);
    void tell(const QString &sentence);

    QString m_connection;
    QString m_path;  // empty: in memory
    QSqlDatabase m_db;
    bool m_ready = false;     // the schema is checked; false while the file is locked at start
    bool m_writable = true;   // false: the file is only read, new tasks stay in memory
    bool m_keyedByNames = false;  // a file only read, of the first release, keys the trainers by their names
    Hold m_hold = Hold::None;
    QString m_notice;
    qint64 m_pupil = 1;
    std::vector<Task> m_pending;  // not yet in the file, the latest state of each
    std::unique_ptr<QTimer> m_retry;
    struct Statements;
    std::unique_ptr<Statements> m_statements;
    std::function<void()> m_onChange;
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
