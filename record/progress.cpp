#include "record/progress.h"

#include "helpers/days.h"
#include "helpers/text.h"
#include "rules/pupils.h"
#include "trainers/registry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>

#include <algorithm>
#include <memory>

namespace {
// How long a copy of the program waits for another copy's lock.
constexpr int kBusyTimeoutMs = 5000;

// SQLite's primary result codes that decide what to do after a failure.
constexpr int kSqliteBusy = 5;
constexpr int kSqliteLocked = 6;
constexpr int kSqliteCorrupt = 11;
constexpr int kSqliteNotADatabase = 26;

constexpr char kDamagedSuffix[] = ".defekt";

// The record's layout, kept in SQLite's user_version: 0 for a record whose
// trainers are keyed by their names, 1 since they are keyed by their ids, 2
// since pupils are told apart and missed tasks come back.
constexpr int kTrainerIds = 1;
constexpr int kPupils = 2;
// The files SQLite keeps beside a database while it writes.
constexpr const char *kCompanionSuffixes[] = {"-journal", "-wal", "-shm"};

const QString kColumns = QStringLiteral("id, time, trainer, task, result, hints, solution_shown, first_mistake");

int SqliteCode(const QSqlError &error)
{
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok);
    return ok ? code & 0xff : -1;
}

bool Damaged(const QSqlError &error)
{
    const int code = SqliteCode(error);
    return code == kSqliteCorrupt || code == kSqliteNotADatabase;
}

bool Busy(const QSqlError &error)
{
    const int code = SqliteCode(error);
    return code == kSqliteBusy || code == kSqliteLocked;
}

// Local time with its offset from UTC, "2025-03-14T10:22:05+01:00": in the
// order of the calendar as text, so a day's tasks are a range of the index.
QString TimeText(const QDateTime &time)
{
    return time.toOffsetFromUtc(time.offsetFromUtc()).toString(Qt::ISODate);
}

QString DayText(QDate day) { return day.toString(Qt::ISODate); }

std::int64_t DayOf(const QDateTime &time) { return DayNumberOf(time.date()); }

std::string Utf8(const QString &text) { return text.toUtf8().toStdString(); }

// The columns are NOT NULL: an empty text is stored as "", never as NULL.
QVariant NotNull(const QString &text) { return text.isNull() ? QStringLiteral("") : text; }

// Executes `sql` with the values bound in order; the failure, if any.
QSqlError Run(QSqlDatabase &db, const QString &sql, const QVariantList &values = {})
{
    QSqlQuery query(db);
    if (!query.prepare(sql))
        return query.lastError();
    for (const QVariant &value : values)
        query.addBindValue(value);
    query.exec();
    return query.lastError();
}

// A record from before pupils were told apart gets its first pupil, "Ich",
// who did every task in it.
QSqlError AddPupils(QSqlDatabase &db)
{
    QSqlError error = Run(db, QStringLiteral("CREATE TABLE IF NOT EXISTS pupils (id INTEGER PRIMARY KEY, "
                                             "name TEXT NOT NULL, chosen INTEGER NOT NULL DEFAULT 0)"));
    bool hasColumn = false;
    if (!error.isValid()) {
        QSqlQuery columns(db);
        if (!columns.exec(QStringLiteral("PRAGMA table_info(attempts)")))
            return columns.lastError();
        while (columns.next())
            hasColumn = hasColumn || columns.value(1).toString() == QLatin1String("pupil");
    }
    if (!error.isValid() && !hasColumn)
        error = Run(db, QStringLiteral("ALTER TABLE attempts ADD COLUMN pupil INTEGER NOT NULL DEFAULT 1"));
    if (!error.isValid())
        error = Run(db, QStringLiteral("INSERT INTO pupils (id, name, chosen) SELECT 1, ?, 0 "
                                       "WHERE NOT EXISTS (SELECT 1 FROM pupils)"),
                    {QStringLiteral("Ich")});
    return error;
}

qint64 LastChosen(QSqlDatabase &db)
{
    QSqlQuery query(db);
    if (query.exec(QStringLiteral("SELECT id FROM pupils ORDER BY chosen DESC, id LIMIT 1")) && query.next())
        return query.value(0).toLongLong();
    return 1;
}

int g_connections = 0;
std::unique_ptr<ProgressStore> g_progress;
} // namespace

ProgressStore::ProgressStore(const QString &path) : m_connection(QStringLiteral("progress%1").arg(++g_connections))
{
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE"))) {
        m_notice = QStringLiteral("Der Fortschritt kann nicht aufgezeichnet werden, weil der SQLite-Treiber von Qt "
                                  "fehlt (Paket „libqt6sql6-sqlite“).");
        return;
    }
    if (path.isEmpty()) {
        open(QStringLiteral(":memory:"));
        createTables();
        return;
    }
    m_path = path;
    const QString folder = QFileInfo(path).absolutePath();
    const bool writable = QDir().mkpath(folder) && QFileInfo(folder).isWritable()
                          && (!QFileInfo::exists(path) || QFileInfo(path).isWritable());
    // A failure to create the tables has been dealt with where it could be.
    if (!writable || !open(path) || (!createTables() && lasting()))
        keepInMemory();
}

ProgressStore::~ProgressStore()
{
    std::vector<Task> waiting;
    waiting.swap(m_unsaved);
    for (const Task &task : waiting)
        write(task);
    m_db.close();
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_connection);
}

bool ProgressStore::open(const QString &name)
{
    m_db.close();
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_connection);
    m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    m_db.setDatabaseName(name);
    m_db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kBusyTimeoutMs));
    return m_db.open();
}

bool ProgressStore::createTables()
{
    for (int attempt = 0; attempt < 2; ++attempt) {
        QSqlError error = Run(m_db, QStringLiteral("CREATE TABLE IF NOT EXISTS attempts ("
                                                   "id INTEGER PRIMARY KEY, time TEXT NOT NULL, "
                                                   "trainer TEXT NOT NULL, task TEXT NOT NULL, result TEXT NOT NULL, "
                                                   "hints INTEGER NOT NULL, solution_shown INTEGER NOT NULL, "
                                                   "first_mistake TEXT NOT NULL, pupil INTEGER NOT NULL DEFAULT 1)"));
        if (!error.isValid())
            error = migrate();
        if (!error.isValid())
            error = addPupils();
        if (!error.isValid()) {
            if (m_pupil == 0)
                m_pupil = LastChosen(m_db);
            return true;
        }
        if (!Damaged(error) || m_path.isEmpty())
            return false;
        putAside();
        if (m_path.isEmpty())
            return false;
    }
    return false;
}

QSqlError ProgressStore::migrate()
{
    QSqlQuery version(m_db);
    if (!version.exec(QStringLiteral("PRAGMA user_version")) || !version.next())
        return version.lastError();
    if (version.value(0).toInt() >= kTrainerIds)
        return {};
    version.finish();
    QSqlError error = Run(m_db, QStringLiteral("BEGIN IMMEDIATE"));
    if (error.isValid())
        return error;
    error = keyByIds();
    if (!error.isValid())
        error = Run(m_db, QStringLiteral("PRAGMA user_version = %1").arg(kTrainerIds));
    if (!error.isValid())
        error = Run(m_db, QStringLiteral("COMMIT"));
    if (error.isValid())
        Run(m_db, QStringLiteral("ROLLBACK"));
    return error;
}

QSqlError ProgressStore::addPupils()
{
    QSqlQuery version(m_db);
    if (!version.exec(QStringLiteral("PRAGMA user_version")) || !version.next())
        return version.lastError();
    if (version.value(0).toInt() >= kPupils)
        return {};
    version.finish();
    const char *const steps[] = {
        // The counts of the start page and the latest tasks: a pupil's tasks
        // of a trainer, by time, with their results.
        "DROP INDEX IF EXISTS attempts_by_trainer",
        "DROP INDEX IF EXISTS attempts_by_time",
        "DROP INDEX IF EXISTS attempts_by_mistake",
        "CREATE INDEX IF NOT EXISTS attempts_by_pupil ON attempts (pupil, trainer, time, result)",
        // The progress window's days, the trainer used last, and the mistakes named.
        "CREATE INDEX IF NOT EXISTS attempts_by_pupil_time ON attempts (pupil, time)",
        "CREATE INDEX IF NOT EXISTS attempts_by_pupil_mistake ON attempts (pupil, first_mistake, time)",
        "CREATE TABLE IF NOT EXISTS repetitions (pupil INTEGER NOT NULL, trainer TEXT NOT NULL, level TEXT NOT NULL, "
        "value TEXT NOT NULL, task TEXT NOT NULL, step INTEGER NOT NULL, due INTEGER NOT NULL, "
        "PRIMARY KEY (pupil, trainer, level, value)) WITHOUT ROWID",
        "CREATE INDEX IF NOT EXISTS repetitions_by_due ON repetitions (pupil, due)",
    };
    QSqlError error = Run(m_db, QStringLiteral("BEGIN IMMEDIATE"));
    if (!error.isValid())
        error = AddPupils(m_db);
    for (const char *step : steps)
        if (!error.isValid())
            error = Run(m_db, QString::fromLatin1(step));
    if (!error.isValid())
        error = Run(m_db, QStringLiteral("PRAGMA user_version = %1").arg(kPupils));
    if (!error.isValid())
        error = Run(m_db, QStringLiteral("COMMIT"));
    if (error.isValid())
        Run(m_db, QStringLiteral("ROLLBACK"));
    return error;
}

QSqlError ProgressStore::keyByIds()
{
    for (const TrainerEntry &entry : Trainers()) {
        const QSqlError error = Run(m_db, QStringLiteral("UPDATE attempts SET trainer = ? WHERE trainer = ?"),
                                    {QString::fromLatin1(entry.id), QString::fromUtf8(entry.name)});
        if (error.isValid())
            return error;
    }
    return {};
}

void ProgressStore::putAside()
{
    const QString damaged = m_path + QLatin1String(kDamagedSuffix);
    m_db.close();
    QFile::remove(damaged);
    bool moved = QFile::rename(m_path, damaged);
    for (const char *suffix : kCompanionSuffixes) {
        const QString companion = m_path + QLatin1String(suffix);
        QFile::remove(damaged + QLatin1String(suffix));
        if (QFile::exists(companion))
            moved = QFile::rename(companion, damaged + QLatin1String(suffix)) && moved;
    }
    if (!moved || !open(m_path)) {
        keepInMemory();
        return;
    }
    if (!m_notice.isEmpty())
        m_notice += QLatin1Char(' ');
    m_notice += QStringLiteral("Die Datei mit dem bisherigen Fortschritt war beschädigt. Sie heißt jetzt "
                               "„%1“, und der Fortschritt wird in einer neuen Datei aufgezeichnet.")
                    .arg(QFileInfo(damaged).fileName());
}

void ProgressStore::keepInMemory()
{
    const QString file = m_path;
    const qint64 pupil = m_pupil;
    m_path.clear();
    open(QStringLiteral(":memory:"));
    createTables();
    // What the file holds still counts in this run, as far as it can be read.
    if (QFileInfo(file).isReadable()
        && !Run(m_db, QStringLiteral("ATTACH DATABASE ? AS kept"), {file}).isValid()) {
        // A file from before pupils were told apart has no pupils to copy.
        if (Run(m_db, QStringLiteral("INSERT OR IGNORE INTO attempts (%1, pupil) SELECT %1, pupil FROM kept.attempts")
                          .arg(kColumns))
                .isValid())
            Run(m_db, QStringLiteral("INSERT OR IGNORE INTO attempts (%1) SELECT %1 FROM kept.attempts").arg(kColumns));
        if (!Run(m_db, QStringLiteral("SELECT 1 FROM kept.pupils LIMIT 1")).isValid()) {
            Run(m_db, QStringLiteral("DELETE FROM pupils"));
            Run(m_db, QStringLiteral("INSERT INTO pupils SELECT id, name, chosen FROM kept.pupils"));
            Run(m_db, QStringLiteral("INSERT INTO repetitions SELECT pupil, trainer, level, value, task, step, due "
                                     "FROM kept.repetitions"));
            m_pupil = pupil ? pupil : LastChosen(m_db);
        }
        Run(m_db, QStringLiteral("DETACH DATABASE kept"));
        keyByIds();
    }
    if (!m_notice.isEmpty())
        m_notice += QLatin1Char(' ');
    m_notice += QStringLiteral("Der Fortschritt kann nicht gespeichert werden, weil sich in den Ordner „%1“ "
                               "nicht schreiben lässt. Er wird nur aufgezeichnet, bis das Programm endet.")
                    .arg(QDir::toNativeSeparators(QFileInfo(file).absolutePath()));
}

bool ProgressStore::recover(const QSqlError &error)
{
    if (Busy(error))
        return false;
    if (Damaged(error) && !m_path.isEmpty()) {
        putAside();
        return createTables();
    }
    if (m_path.isEmpty())
        return false;
    keepInMemory();
    return true;
}

bool ProgressStore::write(const Task &task)
{
    const TaskProgress &p = task.progress;
    const qint64 pupil = task.pupil ? task.pupil : m_pupil;
    const QVariantList values = {task.id,
                                 TimeText(task.time),
                                 NotNull(task.trainer),
                                 NotNull(task.task),
                                 QString::fromUtf8(ResultText(p.result)),
                                 p.hints,
                                 p.solutionShown ? 1 : 0,
                                 NotNull(QString::fromStdString(p.firstMistake)),
                                 pupil};
    for (int attempt = 0; attempt < 2; ++attempt) {
        QSqlError error = Run(m_db, QStringLiteral("BEGIN IMMEDIATE"));
        if (!error.isValid()) {
            error = Run(m_db,
                        QStringLiteral("INSERT INTO attempts (%1, pupil) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?) "
                                       "ON CONFLICT (id) DO UPDATE SET result = excluded.result, "
                                       "hints = excluded.hints, solution_shown = excluded.solution_shown, "
                                       "first_mistake = excluded.first_mistake")
                            .arg(kColumns),
                        values);
            if (!error.isValid() && !task.value.isEmpty())
                error = writeRepetition(task, pupil);
            if (!error.isValid())
                error = Run(m_db, QStringLiteral("COMMIT"));
            if (error.isValid())
                Run(m_db, QStringLiteral("ROLLBACK"));
        }
        if (!error.isValid())
            return true;
        if (!recover(error))
            return false;
    }
    return false;
}

QSqlError ProgressStore::writeRepetition(const Task &task, qint64 pupil)
{
    // Each save of a task works out its repetition again from where it
    // stood when the task was set, so that saving twice changes nothing.
    const std::int64_t day = DayOf(task.time);
    const std::optional<Repetition> next =
        task.repeated ? AfterRepetition(*task.repeated, task.progress, day) : FirstRepetition(task.progress, day);
    const QVariantList key = {pupil, NotNull(task.trainer), NotNull(task.level), task.value};
    if (!next) {
        // Right at once, a task met by chance as a new one stays where it was.
        if (!task.repeated)
            return {};
        return Run(m_db, QStringLiteral("DELETE FROM repetitions WHERE pupil = ? AND trainer = ? AND level = ? "
                                        "AND value = ?"),
                   key);
    }
    return Run(m_db,
               QStringLiteral("INSERT INTO repetitions (pupil, trainer, level, value, task, step, due) "
                              "VALUES (?, ?, ?, ?, ?, ?, ?) ON CONFLICT (pupil, trainer, level, value) DO UPDATE "
                              "SET task = excluded.task, step = excluded.step, due = excluded.due"),
               key + QVariantList{NotNull(task.task), next->step, static_cast<qint64>(next->dueDay)});
}

void ProgressStore::save(const Task &task)
{
    std::vector<Task> waiting;
    waiting.swap(m_unsaved);
    for (const Task &earlier : waiting)
        if (earlier.id != task.id && !write(earlier))
            m_unsaved.push_back(earlier);
    if (!write(task))
        m_unsaved.push_back(task);
}

DayCounts ProgressStore::countsOn(QDate day, const QString &trainer)
{
    DayCounts counts;
    for (int attempt = 0; attempt < 2; ++attempt) {
        QSqlError error;
        {
            // One range of the index: the day's tasks of this pupil and trainer.
            QSqlQuery query(m_db);
            query.setForwardOnly(true);
            query.prepare(QStringLiteral("SELECT result, count(*) FROM attempts "
                                         "WHERE pupil = ? AND trainer = ? AND time >= ? AND time < ? GROUP BY result"));
            query.addBindValue(m_pupil);
            query.addBindValue(trainer);
            query.addBindValue(DayText(day));
            query.addBindValue(DayText(day.addDays(1)));
            if (query.exec()) {
                while (query.next()) {
                    TaskResult result;
                    if (ResultFromText(query.value(0).toString().toStdString(), result))
                        counts[result] += query.value(1).toInt();
                }
            }
            error = query.lastError();
        }
        if (!error.isValid())
            return counts;
        counts = {};
        if (!recover(error))
            break;
    }
    return counts;
}

std::vector<TaskResult> ProgressStore::latestResults(const QString &trainer, int count)
{
    std::vector<TaskResult> results;
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT result FROM attempts WHERE pupil = ? AND trainer = ? "
                                 "ORDER BY time DESC LIMIT ?"));
    query.addBindValue(m_pupil);
    query.addBindValue(trainer);
    query.addBindValue(count);
    if (query.exec()) {
        while (query.next()) {
            TaskResult result;
            if (ResultFromText(query.value(0).toString().toStdString(), result))
                results.push_back(result);
        }
    }
    std::reverse(results.begin(), results.end());
    return results;
}

std::vector<ProgressStore::DueTask> ProgressStore::dueTasks(std::int64_t today)
{
    std::vector<DueTask> due;
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT trainer, level, value, task, step, due FROM repetitions "
                                 "WHERE pupil = ? AND due <= ? ORDER BY due, trainer, value"));
    query.addBindValue(m_pupil);
    query.addBindValue(static_cast<qint64>(today));
    if (query.exec()) {
        while (query.next())
            due.push_back({query.value(0).toString(), query.value(1).toString(), query.value(2).toString(),
                           query.value(3).toString(),
                           Repetition{query.value(4).toInt(), query.value(5).toLongLong()}});
    }
    return due;
}

int ProgressStore::dueCount(std::int64_t today)
{
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT count(*) FROM repetitions WHERE pupil = ? AND due <= ?"));
    query.addBindValue(m_pupil);
    query.addBindValue(static_cast<qint64>(today));
    return query.exec() && query.next() ? query.value(0).toInt() : 0;
}

void ProgressStore::forget(const DueTask &task)
{
    Run(m_db, QStringLiteral("DELETE FROM repetitions WHERE pupil = ? AND trainer = ? AND level = ? AND value = ?"),
        {m_pupil, task.trainer, task.level, task.value});
}

std::vector<ProgressStore::Pupil> ProgressStore::pupils()
{
    std::vector<Pupil> pupils;
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    if (query.exec(QStringLiteral("SELECT id, name FROM pupils ORDER BY chosen DESC, id"))) {
        while (query.next())
            pupils.push_back({query.value(0).toLongLong(), query.value(1).toString()});
    }
    return pupils;
}

QString ProgressStore::pupilName()
{
    for (const Pupil &pupil : pupils())
        if (pupil.id == m_pupil)
            return pupil.name;
    return {};
}

void ProgressStore::choosePupil(qint64 id)
{
    m_pupil = id;
    // The one chosen last stands first in the list at the next start.
    Run(m_db, QStringLiteral("UPDATE pupils SET chosen = (SELECT max(chosen) + 1 FROM pupils) WHERE id = ?"), {id});
}

QString ProgressStore::nameProblem(const QString &typed, qint64 except)
{
    std::vector<std::string> kept;
    std::string exceptName;
    for (const Pupil &pupil : pupils()) {
        kept.push_back(Utf8(pupil.name));
        if (pupil.id == except)
            exceptName = kept.back();
    }
    const std::string name = Utf8(typed);
    return QString::fromStdString(NameProblemSentence(CheckPupilName(name, kept, exceptName), name));
}

QString ProgressStore::addPupil(const QString &typed)
{
    const QString problem = nameProblem(typed, 0);
    if (!problem.isEmpty())
        return problem;
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("INSERT INTO pupils (name, chosen) VALUES (?, 0)"));
    query.addBindValue(QString::fromStdString(PupilName(Utf8(typed))));
    if (!query.exec())
        return QStringLiteral("Der Name konnte nicht aufgezeichnet werden.");
    choosePupil(query.lastInsertId().toLongLong());
    return {};
}

QString ProgressStore::renamePupil(const QString &typed)
{
    const QString problem = nameProblem(typed, m_pupil);
    if (!problem.isEmpty())
        return problem;
    if (Run(m_db, QStringLiteral("UPDATE pupils SET name = ? WHERE id = ?"),
            {QString::fromStdString(PupilName(Utf8(typed))), m_pupil})
            .isValid())
        return QStringLiteral("Der Name konnte nicht geändert werden.");
    return {};
}

QString ProgressStore::lastTrainer()
{
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT trainer FROM attempts WHERE pupil = ? ORDER BY time DESC LIMIT 1"));
    query.addBindValue(m_pupil);
    if (query.exec() && query.next())
        return query.value(0).toString();
    return {};
}

std::vector<DayCounts> ProgressStore::countsByDay(QDate first, int days)
{
    std::vector<DayCounts> counts(static_cast<std::size_t>(std::max(days, 0)));
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    // The stored time is local time as text: its first ten characters are the day.
    if (!query.prepare(QStringLiteral("SELECT substr(time, 1, 10), result, count(*) FROM attempts "
                                      "WHERE pupil = ? AND time >= ? AND time < ? GROUP BY 1, 2")))
        return counts;
    query.addBindValue(m_pupil);
    query.addBindValue(DayText(first));
    query.addBindValue(DayText(first.addDays(days)));
    if (!query.exec())
        return counts;
    while (query.next()) {
        const qint64 day = first.daysTo(QDate::fromString(query.value(0).toString(), Qt::ISODate));
        TaskResult result;
        if (day >= 0 && day < days && ResultFromText(Utf8(query.value(1).toString()), result))
            counts[static_cast<std::size_t>(day)][result] += query.value(2).toInt();
    }
    return counts;
}

std::vector<ProgressStore::TrainerTotals> ProgressStore::totalsByTrainer(int latest)
{
    std::vector<TrainerTotals> totals;
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    if (!query.prepare(QStringLiteral("SELECT trainer, count(*), sum(result = ?) FROM attempts WHERE pupil = ? "
                                      "GROUP BY trainer")))
        return totals;
    query.addBindValue(QString::fromUtf8(ResultText(TaskResult::RightAtOnce)));
    query.addBindValue(m_pupil);
    if (!query.exec())
        return totals;
    while (query.next())
        totals.push_back({query.value(0).toString(), query.value(1).toInt(), query.value(2).toInt(), {}});
    QSqlQuery recent(m_db);
    recent.setForwardOnly(true);
    if (!recent.prepare(QStringLiteral("SELECT result FROM attempts WHERE pupil = ? AND trainer = ? "
                                       "ORDER BY time DESC LIMIT ?")))
        return totals;
    for (TrainerTotals &trainer : totals) {
        recent.addBindValue(m_pupil);
        recent.addBindValue(trainer.trainer);
        recent.addBindValue(latest);
        if (!recent.exec())
            continue;
        while (recent.next()) {
            TaskResult result;
            if (ResultFromText(Utf8(recent.value(0).toString()), result))
                trainer.latest.insert(trainer.latest.begin(), result);
        }
    }
    return totals;
}

std::vector<ProgressStore::MistakeTotal> ProgressStore::commonMistakes(int most)
{
    std::vector<MistakeTotal> mistakes;
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    if (!query.prepare(QStringLiteral("SELECT first_mistake, count(*) AS times FROM attempts "
                                      "WHERE pupil = ? AND first_mistake <> '' GROUP BY first_mistake "
                                      "ORDER BY times DESC, first_mistake LIMIT ?")))
        return mistakes;
    query.addBindValue(m_pupil);
    query.addBindValue(most);
    if (!query.exec())
        return mistakes;
    while (query.next())
        mistakes.push_back({query.value(0).toString(), query.value(1).toInt(), {}, {}});
    QSqlQuery example(m_db);
    example.setForwardOnly(true);
    if (!example.prepare(QStringLiteral("SELECT trainer, task FROM attempts WHERE pupil = ? AND first_mistake = ? "
                                        "ORDER BY time DESC LIMIT 1")))
        return mistakes;
    for (MistakeTotal &mistake : mistakes) {
        example.addBindValue(m_pupil);
        example.addBindValue(mistake.mistake);
        if (example.exec() && example.next()) {
            mistake.trainer = example.value(0).toString();
            mistake.task = example.value(1).toString();
        }
    }
    return mistakes;
}

bool ProgressStore::writeCsv(const QString &path)
{
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT attempts.id, time, trainer, task, result, hints, solution_shown, "
                                 "first_mistake, pupils.name FROM attempts JOIN pupils ON pupils.id = attempts.pupil "
                                 "WHERE attempts.pupil = ? ORDER BY time, attempts.id"));
    query.addBindValue(m_pupil);
    if (!query.exec())
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // The byte order mark tells spreadsheets that the text is UTF-8.
    std::string text = "\xEF\xBB\xBF";
    text += CsvLine({"Zeit", "Trainer", "Aufgabe", "Ergebnis", "Hinweise", "Lösungsweg gezeigt",
                     "Erster benannter Fehler", "Name"});
    while (query.next()) {
        // The trainer by its name, as the pupil knows it.
        const QString key = query.value(2).toString();
        const TrainerEntry *trainer = FindTrainer(key);
        text += CsvLine({Utf8(query.value(1).toString()), trainer ? std::string(trainer->name) : Utf8(key),
                         Utf8(query.value(3).toString()), Utf8(query.value(4).toString()),
                         Utf8(query.value(5).toString()), query.value(6).toInt() ? "ja" : "nein",
                         Utf8(query.value(7).toString()), Utf8(query.value(8).toString())});
    }
    if (query.lastError().isValid())
        return false;
    file.write(text.data(), static_cast<qint64>(text.size()));
    return file.commit();
}

bool ProgressStore::clear()
{
    const qint64 pupil = m_pupil;
    m_unsaved.erase(std::remove_if(m_unsaved.begin(), m_unsaved.end(),
                                   [pupil](const Task &task) { return task.pupil == pupil || task.pupil == 0; }),
                    m_unsaved.end());
    for (int attempt = 0; attempt < 2; ++attempt) {
        QSqlError error = Run(m_db, QStringLiteral("BEGIN IMMEDIATE"));
        if (!error.isValid())
            error = Run(m_db, QStringLiteral("DELETE FROM attempts WHERE pupil = ?"), {pupil});
        if (!error.isValid())
            error = Run(m_db, QStringLiteral("DELETE FROM repetitions WHERE pupil = ?"), {pupil});
        if (!error.isValid())
            error = Run(m_db, QStringLiteral("COMMIT"));
        if (error.isValid())
            Run(m_db, QStringLiteral("ROLLBACK"));
        if (!error.isValid())
            return true;
        if (!recover(error))
            return false;
    }
    return false;
}

QString UserProgressPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
           + QStringLiteral("/Quadrilo/fortschritt.sqlite");
}

ProgressStore *Progress() { return g_progress.get(); }

void OpenProgress(const QString &path)
{
    SetPracticeRecord(nullptr);
    g_progress.reset();
    g_progress = std::make_unique<ProgressStore>(path);
    SetPracticeRecord(g_progress.get());
}

void CloseProgress()
{
    SetPracticeRecord(nullptr);
    g_progress.reset();
}
