#include "record/progress.h"

#include "helpers/text.h"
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
// trainers are keyed by their names, 1 since they are keyed by their ids.
constexpr int kTrainerIds = 1;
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
                                                   "first_mistake TEXT NOT NULL)"));
        // The start page's counts: a trainer's tasks of one result, by time.
        if (!error.isValid())
            error = Run(m_db, QStringLiteral("CREATE INDEX IF NOT EXISTS attempts_by_trainer "
                                             "ON attempts (trainer, result, time)"));
        // The progress window's days, the trainer used last, and the mistakes named.
        if (!error.isValid())
            error = Run(m_db, QStringLiteral("CREATE INDEX IF NOT EXISTS attempts_by_time ON attempts (time)"));
        if (!error.isValid())
            error = Run(m_db, QStringLiteral("CREATE INDEX IF NOT EXISTS attempts_by_mistake "
                                             "ON attempts (first_mistake, time)"));
        if (!error.isValid())
            error = migrate();
        if (!error.isValid())
            return true;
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
    m_path.clear();
    open(QStringLiteral(":memory:"));
    createTables();
    // What the file holds still counts in this run, as far as it can be read.
    if (QFileInfo(file).isReadable()
        && !Run(m_db, QStringLiteral("ATTACH DATABASE ? AS kept"), {file}).isValid()) {
        Run(m_db, QStringLiteral("INSERT OR IGNORE INTO attempts (%1) SELECT %1 FROM kept.attempts").arg(kColumns));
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
    const QVariantList values = {task.id,
                                 TimeText(task.time),
                                 NotNull(task.trainer),
                                 NotNull(task.task),
                                 QString::fromUtf8(ResultText(p.result)),
                                 p.hints,
                                 p.solutionShown ? 1 : 0,
                                 NotNull(QString::fromStdString(p.firstMistake))};
    for (int attempt = 0; attempt < 2; ++attempt) {
        QSqlError error = Run(m_db, QStringLiteral("BEGIN IMMEDIATE"));
        if (!error.isValid()) {
            error = Run(m_db,
                        QStringLiteral("INSERT INTO attempts (%1) VALUES (?, ?, ?, ?, ?, ?, ?, ?) "
                                       "ON CONFLICT (id) DO UPDATE SET result = excluded.result, "
                                       "hints = excluded.hints, solution_shown = excluded.solution_shown, "
                                       "first_mistake = excluded.first_mistake")
                            .arg(kColumns),
                        values);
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
            // One range of the index per result: counted without sorting.
            QSqlQuery query(m_db);
            query.setForwardOnly(true);
            query.prepare(QStringLiteral("SELECT count(*) FROM attempts "
                                         "WHERE trainer = ? AND result = ? AND time >= ? AND time < ?"));
            for (const TaskResult result : kTaskResults) {
                query.addBindValue(trainer);
                query.addBindValue(QString::fromUtf8(ResultText(result)));
                query.addBindValue(DayText(day));
                query.addBindValue(DayText(day.addDays(1)));
                if (!query.exec() || !query.next())
                    break;
                counts[result] = query.value(0).toInt();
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

QString ProgressStore::lastTrainer()
{
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    if (query.prepare(QStringLiteral("SELECT trainer FROM attempts ORDER BY time DESC LIMIT 1")) && query.exec()
        && query.next())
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
                                      "WHERE time >= ? AND time < ? GROUP BY 1, 2")))
        return counts;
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
    if (!query.prepare(QStringLiteral("SELECT trainer, count(*), sum(result = ?) FROM attempts GROUP BY trainer")))
        return totals;
    query.addBindValue(QString::fromUtf8(ResultText(TaskResult::RightAtOnce)));
    if (!query.exec())
        return totals;
    while (query.next())
        totals.push_back({query.value(0).toString(), query.value(1).toInt(), query.value(2).toInt(), {}});
    QSqlQuery recent(m_db);
    recent.setForwardOnly(true);
    if (!recent.prepare(QStringLiteral("SELECT result FROM attempts WHERE trainer = ? ORDER BY time DESC LIMIT ?")))
        return totals;
    for (TrainerTotals &trainer : totals) {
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
                                      "WHERE first_mistake <> '' GROUP BY first_mistake "
                                      "ORDER BY times DESC, first_mistake LIMIT ?")))
        return mistakes;
    query.addBindValue(most);
    if (!query.exec())
        return mistakes;
    while (query.next())
        mistakes.push_back({query.value(0).toString(), query.value(1).toInt(), {}, {}});
    QSqlQuery example(m_db);
    example.setForwardOnly(true);
    if (!example.prepare(QStringLiteral("SELECT trainer, task FROM attempts WHERE first_mistake = ? "
                                        "ORDER BY time DESC LIMIT 1")))
        return mistakes;
    for (MistakeTotal &mistake : mistakes) {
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
    if (!query.exec(QStringLiteral("SELECT %1 FROM attempts ORDER BY time, id").arg(kColumns)))
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // The byte order mark tells spreadsheets that the text is UTF-8.
    std::string text = "\xEF\xBB\xBF";
    text += CsvLine({"Zeit", "Trainer", "Aufgabe", "Ergebnis", "Hinweise", "Lösungsweg gezeigt",
                     "Erster benannter Fehler"});
    while (query.next()) {
        // The trainer by its name, as the pupil knows it.
        const QString key = query.value(2).toString();
        const TrainerEntry *trainer = FindTrainer(key);
        text += CsvLine({Utf8(query.value(1).toString()), trainer ? std::string(trainer->name) : Utf8(key),
                         Utf8(query.value(3).toString()), Utf8(query.value(4).toString()),
                         Utf8(query.value(5).toString()), query.value(6).toInt() ? "ja" : "nein",
                         Utf8(query.value(7).toString())});
    }
    if (query.lastError().isValid())
        return false;
    file.write(text.data(), static_cast<qint64>(text.size()));
    return file.commit();
}

bool ProgressStore::clear()
{
    m_unsaved.clear();
    for (int attempt = 0; attempt < 2; ++attempt) {
        const QSqlError error = Run(m_db, QStringLiteral("DELETE FROM attempts"));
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
