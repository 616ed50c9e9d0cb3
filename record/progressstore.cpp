#include "record/progress.h"
#include "record/recordlibrary.h"

#include "helpers/days.h"
#include "helpers/text.h"
#include "rules/levels.h"
#include "rules/pupils.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <memory>
#include <optional>
#include <map>
#include <set>
#include <tuple>
#include <type_traits>

#include <dlfcn.h>
#include <sqlite3.h>
#include <unistd.h>

namespace {
// How long a check waits for another copy's write; the tasks then wait in
// memory and a timer tries again, without blocking the window.
constexpr int kBusyTimeoutMs = 250;
constexpr int kRetryMs = 1000;
// A file up to this size (some 40,000 tasks) is checked whole when it is opened;
// in a larger one, damage is found where it is read.
constexpr qint64 kCheckedAtOpen = 8 << 20;

// PRAGMA application_id of a record of this program ("Qdr1"), and the
// version of its schema in PRAGMA user_version: 0 keyed the trainers by their
// names, 1 by their ids, 2 keeps the tasks in the order of their time, 3
// indexes the mistakes named, 4 tells pupils apart and keeps the tasks due again, 5 keeps
// each task's level, 6 indexes each trainer's tasks by level.
constexpr qint64 kApplicationId = 0x51647231;
constexpr int kSchemaVersion = 6;

// SQLite's primary result codes that decide what to do after a failure.
constexpr int kSqliteBusy = 5;
constexpr int kSqliteLocked = 6;
constexpr int kSqliteReadOnly = 8;
constexpr int kSqliteCorrupt = 11;
constexpr int kSqliteFull = 13;
constexpr int kSqliteNotADatabase = 26;

constexpr char kDamagedSuffix[] = ".defekt";

// The files SQLite keeps beside a database while it writes.
constexpr const char *kCompanionSuffixes[] = {"-journal", "-wal", "-shm"};
// Records kept beside a file that is no record: fortschritt-2.sqlite … fortschritt-9.sqlite.
constexpr int kLastBeside = 9;

const QStringList kKnownColumns = {"id",     "time",  "trainer",        "task",
                                   "result", "hints", "solution_shown", "first_mistake"};
// The columns versions 0 and 1 were made with, exactly, which is how a file
// without an application id is recognised; later steps add the others.
const QString kColumns = (kKnownColumns + QStringList{QStringLiteral("level")}).join(QStringLiteral(", "));
const QString kColumnsBeforeLevels = kKnownColumns.join(QStringLiteral(", "));

// Each step takes a record from version i to i + 1, inside one transaction.
// The first release's files (version 0) keyed the trainers by their names and
// carried no application id, nor did version 1.
const std::vector<std::vector<const char *>> kMigrations = {
    // 0 → 1: the trainers keyed by their ids (KeyByIds after these).
    {"CREATE TABLE IF NOT EXISTS attempts (id INTEGER PRIMARY KEY, time TEXT NOT NULL, trainer TEXT NOT NULL, "
     "task TEXT NOT NULL, result TEXT NOT NULL, hints INTEGER NOT NULL, solution_shown INTEGER NOT NULL, "
     "first_mistake TEXT NOT NULL)"},
    // 1 → 2: the tasks kept in the order of their time, so that the CSV file
    // is read straight through; each task found by its id.
    {     "CREATE TABLE attempts_by_time (id INTEGER NOT NULL, time TEXT NOT NULL, trainer TEXT NOT NULL, "
     "task TEXT NOT NULL, result TEXT NOT NULL, hints INTEGER NOT NULL, solution_shown INTEGER NOT NULL, "
     "first_mistake TEXT NOT NULL, PRIMARY KEY (time, id)) WITHOUT ROWID",
     "INSERT INTO attempts_by_time (id, time, trainer, task, result, hints, solution_shown, first_mistake) "
     "SELECT id, time, trainer, task, result, hints, solution_shown, first_mistake FROM attempts",
     "DROP TABLE attempts",
     "ALTER TABLE attempts_by_time RENAME TO attempts",
     "CREATE UNIQUE INDEX attempts_by_id ON attempts (id)",
     // The start page's counts: a trainer's tasks of one result, by time.
     "CREATE INDEX attempts_by_trainer ON attempts (trainer, result, time)"},
    // 2 → 3: the progress window's mistakes named most often, each with its latest task.
    {"CREATE INDEX attempts_by_mistake ON attempts (first_mistake, time)"},
    // 3 → 4: the pupils who share the record; the tasks of before are the
    // first one's, "Ich". Every count of the start page and the progress
    // window is one pupil's; the tasks due again are kept as task values.
    {"ALTER TABLE attempts ADD COLUMN pupil INTEGER NOT NULL DEFAULT 1",
     "CREATE TABLE pupils (id INTEGER PRIMARY KEY, name TEXT NOT NULL, chosen INTEGER NOT NULL DEFAULT 0)",
     "INSERT INTO pupils (id, name, chosen) VALUES (1, 'Ich', 0)",
     "DROP INDEX attempts_by_trainer",
     "DROP INDEX attempts_by_mistake",
     "CREATE INDEX attempts_by_pupil ON attempts (pupil, trainer, time, result)",
     "CREATE INDEX attempts_by_pupil_time ON attempts (pupil, time)",
     "CREATE INDEX attempts_by_pupil_mistake ON attempts (pupil, first_mistake, time)",
     "CREATE TABLE repetitions (pupil INTEGER NOT NULL, trainer TEXT NOT NULL, level TEXT NOT NULL, "
     "value TEXT NOT NULL, task TEXT NOT NULL, step INTEGER NOT NULL, due INTEGER NOT NULL, "
     "PRIMARY KEY (pupil, trainer, level, value)) WITHOUT ROWID",
     "CREATE INDEX repetitions_by_due ON repetitions (pupil, due)"},
    // 4 → 5: each task's level; the tasks before levels were all set at "mittel".
    {"ALTER TABLE attempts ADD COLUMN level TEXT NOT NULL DEFAULT 'mittel'"},
    // 5 → 6: the tiles' latest tasks and the progress window's rows, per trainer and level.
    {"CREATE INDEX attempts_by_pupil_level ON attempts (pupil, trainer, level, time, result)"},
};
// What a file only read lacks of an older version, in SQLite's temporary
// schema, which is found before the file's own (beside a view of its tasks).
const char *const kOlderReadOnly[] = {
    "CREATE TEMP TABLE pupils (id INTEGER PRIMARY KEY, name TEXT NOT NULL, chosen INTEGER NOT NULL DEFAULT 0)",
    "INSERT INTO temp.pupils (id, name, chosen) VALUES (1, 'Ich', 0)",
    "CREATE TEMP TABLE repetitions (pupil INTEGER NOT NULL, trainer TEXT NOT NULL, level TEXT NOT NULL, "
    "value TEXT NOT NULL, task TEXT NOT NULL, step INTEGER NOT NULL, due INTEGER NOT NULL, "
    "PRIMARY KEY (pupil, trainer, level, value)) WITHOUT ROWID",
};
// A task's row, new or changed; its time never changes.
const QString kUpsert = QStringLiteral("INSERT INTO attempts (id, time, trainer, task, result, hints, solution_shown, "
                                       "first_mistake, pupil, level) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?) "
                                       "ON CONFLICT (time, id) DO UPDATE SET result = excluded.result, "
                                       "hints = excluded.hints, solution_shown = excluded.solution_shown, "
                                       "first_mistake = excluded.first_mistake, level = excluded.level");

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

bool Writable(const QString &path) { return ::access(QFile::encodeName(path).constData(), W_OK) == 0; }

// A file that does not begin as every SQLite database does; an empty file is a new database.
bool NoDatabase(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = file.read(16);
    return !head.isEmpty() && head != QByteArray("SQLite format 3\0", 16);
}

QString Shown(const QString &path) { return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()); }

// Local time with its offset from UTC, "2025-03-14T10:22:05+01:00": in the
// order of the calendar as text, so a day's tasks are a range of the index.
QString TimeText(const QDateTime &time)
{
    return time.toOffsetFromUtc(time.offsetFromUtc()).toString(Qt::ISODate);
}

QString DayText(QDate day) { return day.toString(Qt::ISODate); }

// A level as the record keeps it: one of the levels' names, else "mittel".
QString LevelText(const QString &level)
{
    const std::optional<Level> known = LevelNamed(level.toStdString());
    return QString::fromUtf8(LevelName(known ? *known : kDefaultLevel));
}

std::string Utf8Of(const QString &text) { return text.toUtf8().toStdString(); }

qint64 LastChosen(QSqlDatabase &db)
{
    QSqlQuery query(db);
    if (query.exec(QStringLiteral("SELECT id FROM pupils ORDER BY chosen DESC, id LIMIT 1")) && query.next())
        return query.value(0).toLongLong();
    return 1;
}

// The columns are NOT NULL: an empty text is stored as "", never as NULL.
QVariant NotNull(const QString &text) { return text.isNull() ? QStringLiteral("") : text; }

QVariantList Values(const ProgressStore::Task &task)
{
    const TaskProgress &p = task.progress;
    return {task.id,
            TimeText(task.time),
            NotNull(task.trainer),
            NotNull(task.task),
            QString::fromUtf8(ResultText(p.result)),
            p.hints,
            p.solutionShown ? 1 : 0,
            NotNull(QString::fromStdString(p.firstMistake)),
            task.pupil,
            LevelText(task.level)};
}

// A task as a row of the record holds it, in the order of kKnownColumns, then
// its level and its pupil where the file has them (a row of a file before
// levels was set at "mittel", one before pupils is Ich's).
bool FromRow(const QSqlQuery &row, ProgressStore::Task &task)
{
    const QSqlRecord record = row.record();
    const int level = record.indexOf(QStringLiteral("level")), pupil = record.indexOf(QStringLiteral("pupil"));
    task.level = level >= 0 ? LevelText(row.value(level).toString()) : QString::fromUtf8(LevelName(kDefaultLevel));
    task.pupil = pupil >= 0 ? row.value(pupil).toLongLong() : 1;
    if (task.pupil <= 0)
        task.pupil = 1;
    task.id = row.value(0).toLongLong();
    task.time = QDateTime::fromString(row.value(1).toString(), Qt::ISODate);
    task.trainer = row.value(2).toString();
    task.task = row.value(3).toString();
    task.progress = {};
    task.progress.checks = 1;
    task.progress.hints = row.value(5).toInt();
    task.progress.solutionShown = row.value(6).toInt() != 0;
    task.progress.firstMistake = row.value(7).toString().toStdString();
    return task.id != 0 && task.time.isValid()
           && ResultFromText(row.value(4).toString().toStdString(), task.progress.result);
}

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

// What a file says of itself: whose it is, its version and its table.
struct Schema {
    qint64 applicationId = 0;
    int version = 0;
    int objects = 0;
    QStringList columns;         // of the table attempts
    bool extraRequired = false;  // a column this version does not know must be given a value
    QSqlError error;

    bool knowsEveryColumn() const
    {
        return std::all_of(kKnownColumns.begin(), kKnownColumns.end(),
                           [this](const QString &column) { return columns.contains(column); });
    }
};

Schema ReadSchema(QSqlDatabase &db)
{
    Schema schema;
    QSqlQuery query(db);
    query.setForwardOnly(true);
    const auto number = [&](const char *sql, qint64 &value) {
        if (!query.exec(QString::fromLatin1(sql)) || !query.next()) {
            schema.error = query.lastError();
            return false;
        }
        value = query.value(0).toLongLong();
        return true;
    };
    qint64 version = 0, objects = 0;
    if (!number("PRAGMA application_id", schema.applicationId) || !number("PRAGMA user_version", version)
        || !number("SELECT count(*) FROM sqlite_master", objects))
        return schema;
    schema.version = static_cast<int>(version);
    schema.objects = static_cast<int>(objects);
    if (!query.exec(QStringLiteral("PRAGMA table_info(attempts)"))) {
        schema.error = query.lastError();
        return schema;
    }
    while (query.next()) {
        const QString name = query.value(1).toString();
        schema.columns << name;
        if (!kKnownColumns.contains(name) && query.value(3).toInt() != 0 && query.value(4).isNull())
            schema.extraRequired = true;
    }
    schema.error = query.lastError();
    return schema;
}

enum class Kind { Ours, Newer, NewerReadOnly, Foreign, OtherSchema };

Kind Judge(const Schema &schema)
{
    if (schema.applicationId == kApplicationId) {
        if (schema.version > kSchemaVersion)
            return schema.knowsEveryColumn() && !schema.extraRequired ? Kind::Newer : Kind::NewerReadOnly;
        return Kind::Ours;
    }
    if (schema.applicationId != 0 || schema.version > 1)
        return Kind::Foreign;
    if (schema.objects == 0)
        return Kind::Ours;
    if (schema.columns.isEmpty())
        return Kind::Foreign;
    // Versions 0 and 1 carry no application id: their table exactly as they made it.
    return schema.knowsEveryColumn() && schema.columns.size() == kKnownColumns.size() ? Kind::Ours
                                                                                     : Kind::OtherSchema;
}

// A record keyed by the trainers' names is keyed by their ids from now on.
QSqlError KeyByIds(QSqlDatabase &db, const std::vector<RecordTrainer> &trainers)
{
    for (const RecordTrainer &trainer : trainers) {
        const QSqlError error = Run(db, QStringLiteral("UPDATE attempts SET trainer = ? WHERE trainer = ?"),
                                    {QString::fromStdString(trainer.id), QString::fromStdString(trainer.name)});
        if (error.isValid())
            return error;
    }
    return {};
}

// The trainer's name for the CSV file, as the pupil knows it; a key that is no id stays as it is.
std::string_view TrainerName(const std::vector<RecordTrainer> &trainers, std::string_view key)
{
    for (const RecordTrainer &trainer : trainers)
        if (key == trainer.id)
            return trainer.name;
    return key;
}

QString ReadOnlyFile(const QString &path)
{
    return QStringLiteral("Der Fortschritt kann nicht gespeichert werden, weil die Datei „%1“ schreibgeschützt ist. "
                          "Die bisherigen Aufgaben zählen weiter, neue nur, bis das Programm endet.")
        .arg(Shown(path));
}

QString Plural(int count, const char *one, const char *many)
{
    return QStringLiteral("%1 %2").arg(count).arg(QString::fromUtf8(count == 1 ? one : many));
}

int g_connections = 0;

// The record in its SQLite file, through Qt SQL.
class SqliteProgressStore final : public ProgressStore
{
public:
    SqliteProgressStore(const QString &path, std::vector<RecordTrainer> trainers);
    ~SqliteProgressStore() override;

    void save(const Task &task) override;
    qint64 pupil() const override { return m_pupil; }
    DayCounts countsOn(QDate day, const QString &trainer) override;
    std::vector<TaskResult> latestResults(const QString &trainer, int count, const QString &level) override;
    QString lastTrainer() override;
    std::vector<DayCounts> countsByDay(QDate first, int days) override;
    std::vector<TrainerTotals> totalsByTrainer(int latest) override;
    std::vector<MistakeTotal> commonMistakes(int most) override;
    bool writeCsv(const QString &path, const std::function<bool(qint64 done, qint64 total)> &progress) override;
    bool clear() override;
    QString notice() const override { return m_notice; }
    bool lasting() const override { return !m_path.isEmpty() && m_writable; }
    QString file() const override { return m_path; }
    int waiting() const override { return static_cast<int>(m_pending.size()); }
    void retry() override;
    void setOnChange(std::function<void()> onChange) override { m_onChange = std::move(onChange); }
    std::vector<DueTask> dueTasks(std::int64_t today) override;
    int dueCount(std::int64_t today) override;
    void forget(const DueTask &task) override;
    std::vector<Pupil> pupils() override;
    QString pupilName() override;
    void choosePupil(qint64 id) override;
    QString addPupil(const QString &name) override;
    QString renamePupil(const QString &name) override;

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
    const std::vector<RecordTrainer> m_trainers;
};
} // namespace

struct SqliteProgressStore::Statements {
    explicit Statements(const QSqlDatabase &db) : begin(db), upsert(db), commit(db) {}
    QSqlQuery begin, upsert, commit;
};

SqliteProgressStore::SqliteProgressStore(const QString &path, std::vector<RecordTrainer> trainers)
    : m_connection(QStringLiteral("progress%1").arg(++g_connections)), m_trainers(std::move(trainers))
{
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE"))) {
        m_notice = QStringLiteral("Der Fortschritt kann nicht aufgezeichnet werden, weil der SQLite-Treiber von Qt "
                                  "fehlt (Paket „libqt6sql6-sqlite“).");
        m_writable = false;
        return;
    }
    if (path.isEmpty())
        openInMemory();
    else
        openFile(path);
}

SqliteProgressStore::~SqliteProgressStore()
{
    // A lock that ended since the last try.
    if (m_writable && m_ready && !m_pending.empty())
        writePending();
    m_retry.reset();
    m_statements.reset();
    m_db.close();
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_connection);
}

bool SqliteProgressStore::connect(const QString &name, bool readOnly, bool immutable)
{
    m_statements.reset();
    m_db.close();
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_connection);
    m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    QString options = QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kBusyTimeoutMs);
    if (readOnly)
        options += QStringLiteral(";QSQLITE_OPEN_READONLY");
    if (immutable) {
        // A file in a folder that cannot be written, whose write-ahead log
        // cannot be opened: read as it stands.
        options += QStringLiteral(";QSQLITE_OPEN_URI");
        m_db.setDatabaseName(QUrl::fromLocalFile(name).toString(QUrl::FullyEncoded) + QStringLiteral("?immutable=1"));
    } else {
        m_db.setDatabaseName(name);
    }
    m_db.setConnectOptions(options);
    return m_db.open();
}

void SqliteProgressStore::openInMemory()
{
    m_path.clear();
    m_writable = true;
    connect(QStringLiteral(":memory:"), false);
    m_ready = prepare();
}

void SqliteProgressStore::openFile(const QString &file)
{
    m_path = file;
    m_ready = false;
    m_writable = true;
    m_keyedByNames = false;
    const QString folder = QFileInfo(file).absolutePath();
    const bool exists = QFileInfo::exists(file);
    if (!QDir().mkpath(folder) || !Writable(folder)) {
        const QString sentence = QStringLiteral("Der Fortschritt kann nicht gespeichert werden, weil sich in den "
                                                "Ordner „%1“ nicht schreiben lässt. Er wird nur aufgezeichnet, bis "
                                                "das Programm endet.")
                                     .arg(QDir::toNativeSeparators(folder));
        if (exists)
            readOnly(sentence);
        else {
            openInMemory();
            tell(sentence);
        }
        return;
    }
    if (exists && !Writable(file)) {
        readOnly(ReadOnlyFile(file));
        return;
    }
    if (exists && NoDatabase(file)) {
        rescue();
        return;
    }
    if (!connect(file, false)) {
        hold(Hold::Other);
        return;
    }
    prepare();
}

bool SqliteProgressStore::prepare()
{
    QSqlError error = Run(m_db, QStringLiteral("BEGIN IMMEDIATE"));
    Kind kind = Kind::Ours;
    if (!error.isValid()) {
        const Schema schema = ReadSchema(m_db);
        error = schema.error;
        kind = Judge(schema);
        if (!error.isValid() && kind == Kind::Ours) {
            error = migrate(schema.applicationId, schema.version);
            const Schema now = ReadSchema(m_db);
            if (!error.isValid())
                error = now.error;
            if (!now.knowsEveryColumn())
                kind = Kind::OtherSchema;
        }
    }
    if (!error.isValid() && (kind == Kind::Ours || kind == Kind::Newer))
        error = Run(m_db, QStringLiteral("COMMIT"));
    else
        Run(m_db, QStringLiteral("ROLLBACK"));
    if (error.isValid()) {
        Run(m_db, QStringLiteral("ROLLBACK"));
        if (Damaged(error) && !m_path.isEmpty()) {
            rescue();
            return true;
        }
        if (SqliteCode(error) == kSqliteReadOnly) {
            readOnly(ReadOnlyFile(m_path));
            return true;
        }
        holdFor(error);
        return false;
    }
    switch (kind) {
    case Kind::Foreign:
        besides(QStringLiteral("Die Datei „%1“ ist kein Fortschritt von Quadrilo und bleibt, wie sie ist.")
                    .arg(Shown(m_path)));
        return true;
    case Kind::OtherSchema:
        besides(QStringLiteral("Die Datei „%1“ ist anders aufgebaut als ein Fortschritt von Quadrilo und bleibt, "
                               "wie sie ist.")
                    .arg(Shown(m_path)));
        return true;
    case Kind::NewerReadOnly:
        readOnly(QStringLiteral("Die Datei „%1“ stammt von einer neueren Version von Quadrilo, die mehr über jede "
                                "Aufgabe aufzeichnet, und bleibt, wie sie ist. Die bisherigen Aufgaben zählen "
                                "weiter, neue nur, bis das Programm endet.")
                     .arg(Shown(m_path)));
        return true;
    case Kind::Ours:
    case Kind::Newer:
        break;
    }
    if (!m_path.isEmpty() && QFileInfo(m_path).size() <= kCheckedAtOpen) {
        // Damage where no count looks, found before it hides tasks from a later write.
        QSqlQuery check(m_db);
        const bool checked = check.exec(QStringLiteral("PRAGMA quick_check")) && check.next();
        if ((checked && check.value(0).toString() != QLatin1String("ok")) || (!checked && Damaged(check.lastError()))) {
            check.finish();
            rescue();
            return true;
        }
    }
    if (!m_path.isEmpty()) {
        // A crash of the program loses nothing; a power cut at most the last check.
        Run(m_db, QStringLiteral("PRAGMA journal_mode = WAL"));
        Run(m_db, QStringLiteral("PRAGMA synchronous = NORMAL"));
    }
    m_ready = true;
    m_pupil = LastChosen(m_db);
    return true;
}

QSqlError SqliteProgressStore::migrate(qint64 applicationId, int version)
{
    if (applicationId == kApplicationId && version == kSchemaVersion)
        return {};
    QSqlQuery query(m_db);
    for (std::size_t step = static_cast<std::size_t>(std::max(version, 0)); step < kMigrations.size(); ++step) {
        for (const char *sql : kMigrations[step])
            if (!query.exec(QString::fromUtf8(sql)))
                return query.lastError();
        if (step == 0)
            if (const QSqlError error = KeyByIds(m_db, m_trainers); error.isValid())
                return error;
    }
    if (!query.exec(QStringLiteral("PRAGMA application_id = %1").arg(kApplicationId))
        || !query.exec(QStringLiteral("PRAGMA user_version = %1").arg(kSchemaVersion)))
        return query.lastError();
    return {};
}

void SqliteProgressStore::readOnly(const QString &sentence)
{
    const QString file = m_path;
    m_writable = false;
    m_ready = false;
    m_keyedByNames = false;
    // What the file holds still counts, as far as it can be read.
    for (const bool immutable : {false, true}) {
        if (!connect(file, true, immutable))
            continue;
        const Schema schema = ReadSchema(m_db);
        if (schema.error.isValid())
            continue;
        const Kind kind = Judge(schema);
        m_ready = kind != Kind::Foreign && kind != Kind::OtherSchema && schema.knowsEveryColumn();
        m_keyedByNames = m_ready && schema.applicationId == 0 && schema.version == 0;
        const bool pupils = schema.columns.contains(QLatin1String("pupil"));
        const bool levels = schema.columns.contains(QLatin1String("level"));
        // Its tasks are Ich's, and were set before there were levels, at "mittel".
        if (m_ready && (!pupils || !levels))
            Run(m_db, QStringLiteral("CREATE TEMP VIEW attempts AS SELECT *%1%2 FROM main.attempts")
                          .arg(pupils ? QString() : QStringLiteral(", 1 AS pupil"),
                               levels ? QString() : QStringLiteral(", 'mittel' AS level")));
        if (m_ready && !pupils)
            for (const char *sql : kOlderReadOnly)
                Run(m_db, QString::fromLatin1(sql));
        if (m_ready)
            m_pupil = LastChosen(m_db);
        break;
    }
    if (!m_ready) {
        // Nothing of ours to read: the record lasts for this run.
        openInMemory();
        m_path = file;
        m_writable = false;
    }
    tell(sentence);
}

void SqliteProgressStore::besides(const QString &sentence)
{
    // fortschritt.sqlite → fortschritt-2.sqlite, fortschritt-2.sqlite → fortschritt-3.sqlite
    const QFileInfo info(m_path);
    QString base = info.completeBaseName();
    int number = 2;
    const int dash = base.lastIndexOf(QLatin1Char('-'));
    bool isNumber = false;
    if (dash > 0) {
        const int earlier = base.mid(dash + 1).toInt(&isNumber);
        if (isNumber) {
            number = earlier + 1;
            base.truncate(dash);
        }
    }
    if (number > kLastBeside) {
        openInMemory();
        tell(sentence + QStringLiteral(" Der Fortschritt wird nur aufgezeichnet, bis das Programm endet."));
        return;
    }
    const QString next = info.dir().filePath(QStringLiteral("%1-%2.%3").arg(base).arg(number).arg(info.suffix()));
    tell(sentence + QStringLiteral(" Der Fortschritt wird in der Datei „%1“ daneben aufgezeichnet.")
                        .arg(QFileInfo(next).fileName()));
    m_statements.reset();
    m_db.close();
    openFile(next);
}

void SqliteProgressStore::rescue()
{
    // Every task the damaged file still gives, by any way in: the table read
    // from both ends (the first release kept it in the order of the ids),
    // and each task the indexes name read by its key.
    std::vector<Task> saved;
    std::set<qint64> seen;
    std::map<qint64, QString> named;
    // The pupils by their ids, with when each was chosen, and the tasks due
    // again: the tasks keep who did them and when they come back.
    std::map<qint64, std::pair<QString, qint64>> pupils;
    std::vector<QVariantList> due;
    const QString rescuer = m_connection + QStringLiteral("-rescue");
    if (!NoDatabase(m_path)) {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), rescuer);
        db.setDatabaseName(m_path);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (db.open()) {
            QSqlQuery query(db);
            query.setForwardOnly(true);
            for (const char *index : {"attempts_by_pupil", "attempts_by_trainer", "attempts_by_id"})
                if (query.exec(QStringLiteral("SELECT id, time FROM attempts INDEXED BY %1").arg(QLatin1String(index))))
                    while (query.next())
                        named.emplace(query.value(0).toLongLong(), query.value(1).toString());
            const auto take = [&] {
                Task task;
                if (FromRow(query, task) && seen.insert(task.id).second)
                    saved.push_back(task);
            };
            QString columns = kColumnsBeforeLevels;
            for (const char *later : {"level", "pupil"})
                if (query.exec(QStringLiteral("SELECT %1 FROM attempts LIMIT 0").arg(QLatin1String(later))))
                    columns += QStringLiteral(", ") + QLatin1String(later);
            for (const char *order : {"", " ORDER BY time DESC, id DESC", " ORDER BY id DESC"})
                if (query.exec(QStringLiteral("SELECT %1 FROM attempts NOT INDEXED%2").arg(columns, QLatin1String(order))))
                    while (query.next())
                        take();
            query.prepare(QStringLiteral("SELECT %1 FROM attempts WHERE time = ? AND id = ?").arg(columns));
            for (const auto &[id, time] : named)
                if (!seen.count(id)) {
                    query.addBindValue(time);
                    query.addBindValue(id);
                    if (query.exec() && query.next())
                        take();
                }
            if (query.exec(QStringLiteral("SELECT id, name, chosen FROM pupils")))
                while (query.next())
                    pupils.emplace(query.value(0).toLongLong(),
                                   std::make_pair(query.value(1).toString(), query.value(2).toLongLong()));
            if (query.exec(QStringLiteral("SELECT pupil, trainer, level, value, task, step, due FROM repetitions")))
                while (query.next())
                    due.push_back({query.value(0), query.value(1), query.value(2), query.value(3), query.value(4),
                                   query.value(5), query.value(6)});
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(rescuer);
    for (const Task &task : saved)
        named.emplace(task.id, QString());
    const int total = static_cast<int>(named.size());

    const QString damaged = m_path + QLatin1String(kDamagedSuffix);
    m_statements.reset();
    m_db.close();
    QFile::remove(damaged);
    bool moved = QFile::rename(m_path, damaged);
    for (const char *suffix : kCompanionSuffixes) {
        const QString companion = m_path + QLatin1String(suffix);
        QFile::remove(damaged + QLatin1String(suffix));
        if (QFile::exists(companion))
            moved = QFile::rename(companion, damaged + QLatin1String(suffix)) && moved;
    }
    QString sentence;
    if (moved && connect(m_path, false) && prepare()) {
        sentence = QStringLiteral("Die Datei mit dem bisherigen Fortschritt war beschädigt. Sie heißt jetzt "
                                  "„%1“, und der Fortschritt wird in einer neuen Datei aufgezeichnet.")
                       .arg(QFileInfo(damaged).fileName());
    } else {
        const QString file = m_path;
        openInMemory();
        sentence = QStringLiteral("Die Datei „%1“ ist beschädigt und lässt sich nicht beiseitelegen. Der Fortschritt "
                                  "wird nur aufgezeichnet, bis das Programm endet.")
                       .arg(Shown(file));
    }
    if (total > 0)
        sentence += QStringLiteral(" Aus ihr %1 %2 von %3 gerettet.")
                        .arg(QString::fromUtf8(saved.size() == 1 ? "wurde" : "wurden"))
                        .arg(saved.size())
                        .arg(Plural(total, "Aufgabe", "Aufgaben"));
    tell(sentence);
    if (m_ready && m_writable) {
        // A pupil whose name is lost still has their tasks, under a name of their own.
        std::set<qint64> owners;
        for (const Task &task : saved)
            owners.insert(task.pupil);
        for (const QVariantList &repetition : due)
            owners.insert(repetition.front().toLongLong());
        for (const qint64 id : owners)
            if (!pupils.count(id) && id > 1)
                pupils.emplace(id, std::make_pair(QStringLiteral("Ohne Namen %1").arg(id), 0));
        for (const auto &[id, pupil] : pupils)
            Run(m_db, QStringLiteral("INSERT INTO pupils (id, name, chosen) VALUES (?, ?, ?) ON CONFLICT (id) "
                                     "DO UPDATE SET name = excluded.name, chosen = excluded.chosen"),
                {id, NotNull(pupil.first), pupil.second});
        for (const QVariantList &repetition : due)
            Run(m_db, QStringLiteral("INSERT OR IGNORE INTO repetitions (pupil, trainer, level, value, task, step, "
                                     "due) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                repetition);
        m_pupil = LastChosen(m_db);
    }
    m_pending.insert(m_pending.begin(), saved.begin(), saved.end());
    if (m_ready && !m_pending.empty())
        writePending();
}

bool SqliteProgressStore::write(const Task &task)
{
    // Prepared once per connection: a check costs three steps of SQLite.
    if (!m_statements) {
        m_statements = std::make_unique<Statements>(m_db);
        m_statements->begin.prepare(QStringLiteral("BEGIN IMMEDIATE"));
        m_statements->upsert.prepare(kUpsert);
        m_statements->commit.prepare(QStringLiteral("COMMIT"));
    }
    Statements &run = *m_statements;
    QSqlError error;
    if (!run.begin.exec()) {
        error = run.begin.lastError();
    } else {
        const QVariantList values = Values(task);
        for (int i = 0; i < values.size(); ++i)
            run.upsert.bindValue(i, values[i]);
        if (!run.upsert.exec())
            error = run.upsert.lastError();
        else if (const QSqlError repetition = writeRepetition(task); repetition.isValid())
            error = repetition;
        else if (!run.commit.exec())
            error = run.commit.lastError();
        if (error.isValid())
            Run(m_db, QStringLiteral("ROLLBACK"));
    }
    if (!error.isValid())
        return true;
    if (recover(error) && m_writable && m_ready && m_hold == Hold::None)
        return write(task);
    return false;
}

bool SqliteProgressStore::writePending()
{
    // All in one transaction: a lock or a full disk leaves them all waiting.
    for (int attempt = 0; attempt < 2 && !m_pending.empty(); ++attempt) {
        QSqlError error = Run(m_db, QStringLiteral("BEGIN IMMEDIATE"));
        QSqlQuery insert(m_db);
        if (!error.isValid()
            && !insert.prepare(kUpsert))
            error = insert.lastError();
        for (std::size_t i = 0; !error.isValid() && i < m_pending.size(); ++i) {
            for (const QVariant &value : Values(m_pending[i]))
                insert.addBindValue(value);
            if (!insert.exec())
                error = insert.lastError();
            else
                error = writeRepetition(m_pending[i]);
        }
        insert.finish();
        if (!error.isValid())
            error = Run(m_db, QStringLiteral("COMMIT"));
        if (!error.isValid()) {
            m_pending.clear();
            return true;
        }
        Run(m_db, QStringLiteral("ROLLBACK"));
        if (!recover(error) || !m_writable || !m_ready)
            return false;
    }
    return m_pending.empty();
}

bool SqliteProgressStore::recover(const QSqlError &error)
{
    if (Damaged(error) && !m_path.isEmpty()) {
        rescue();
        return true;
    }
    if (SqliteCode(error) == kSqliteReadOnly && !m_path.isEmpty()) {
        readOnly(ReadOnlyFile(m_path));
        return false;
    }
    if (m_path.isEmpty())
        return false;
    holdFor(error);
    return false;
}

void SqliteProgressStore::holdFor(const QSqlError &error)
{
    hold(Busy(error) ? Hold::Locked : SqliteCode(error) == kSqliteFull ? Hold::Full : Hold::Other);
}

void SqliteProgressStore::hold(Hold why)
{
    if (m_hold != why) {
        const QString file = Shown(m_path);
        switch (why) {
        case Hold::Locked:
            tell(QStringLiteral("Ein anderes Programm hält die Datei „%1“ gerade gesperrt. Quadrilo bewahrt die "
                                "Aufgaben bis dahin auf und speichert sie, sobald die Datei frei ist.")
                     .arg(file));
            break;
        case Hold::Full:
            tell(QStringLiteral("Auf dem Datenträger mit der Datei „%1“ ist kein Platz mehr frei. Quadrilo bewahrt "
                                "die neuen Aufgaben auf und speichert sie, sobald wieder Platz ist.")
                     .arg(file));
            break;
        case Hold::Other:
            tell(QStringLiteral("Der Fortschritt lässt sich gerade nicht in „%1“ speichern. Quadrilo bewahrt die "
                                "Aufgaben auf und versucht es weiter.")
                     .arg(file));
            break;
        case Hold::None:
            break;
        }
    }
    m_hold = why;
    if (!m_retry && QCoreApplication::instance()) {
        m_retry = std::make_unique<QTimer>();
        m_retry->setInterval(kRetryMs);
        QObject::connect(m_retry.get(), &QTimer::timeout, m_retry.get(), [this] { retry(); });
    }
    if (m_retry)
        m_retry->start();
}

void SqliteProgressStore::retry()
{
    if (!m_writable || m_path.isEmpty() || (m_hold == Hold::None && m_ready && m_pending.empty()))
        return;
    // A try of the timer does not wait for the lock.
    if (m_db.isOpen())
        Run(m_db, QStringLiteral("PRAGMA busy_timeout = 0"));
    const Hold before = m_hold;
    if (!m_ready && !m_db.isOpen())
        connect(m_path, false);
    const bool done = (m_ready || prepare()) && m_ready && (m_pending.empty() || writePending());
    if (m_writable && !m_path.isEmpty())
        Run(m_db, QStringLiteral("PRAGMA busy_timeout = %1").arg(kBusyTimeoutMs));
    if (!done)
        return;
    m_hold = Hold::None;
    if (m_retry)
        m_retry->stop();
    if (before != Hold::None)
        tell(QStringLiteral("Die aufbewahrten Aufgaben sind jetzt gespeichert."));
    if (m_onChange)
        m_onChange();
}

void SqliteProgressStore::keep(const Task &task)
{
    const auto same = std::find_if(m_pending.begin(), m_pending.end(),
                                   [&](const Task &waiting) { return waiting.id == task.id; });
    if (same != m_pending.end())
        *same = task;
    else
        m_pending.push_back(task);
}

void SqliteProgressStore::tell(const QString &sentence)
{
    if (!m_notice.isEmpty())
        m_notice += QLatin1Char(' ');
    m_notice += sentence;
}

void SqliteProgressStore::save(const Task &given)
{
    Task task = given;
    if (task.pupil == 0)
        task.pupil = m_pupil;
    if (!m_writable || !m_ready || m_hold != Hold::None || !write(task))
        keep(task);
}

QSqlError SqliteProgressStore::writeRepetition(const Task &task)
{
    if (task.value.isEmpty())
        return {};
    // Each save of a task works out its repetition again from where it
    // stood when the task was set, so that saving twice changes nothing.
    const std::int64_t day = DayNumberOf(task.time.date());
    const std::optional<Repetition> next =
        task.repeated ? AfterRepetition(*task.repeated, task.progress, day) : FirstRepetition(task.progress, day);
    const QVariantList key = {task.pupil, NotNull(task.trainer), NotNull(task.level), task.value};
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

DayCounts SqliteProgressStore::countsOn(QDate day, const QString &trainer)
{
    DayCounts counts;
    for (int attempt = 0; attempt < 2 && m_ready; ++attempt) {
        QSqlError error;
        {
            // One range of the index per result: counted without sorting.
            QSqlQuery query(m_db);
            query.setForwardOnly(true);
            // By its id, and by its name in a file that is only read and still keys by names.
            query.prepare(QStringLiteral("SELECT count(*) FROM attempts WHERE pupil = ? AND trainer %1 AND result = ? "
                                         "AND time >= ? AND time < ?")
                              .arg(m_keyedByNames ? QStringLiteral("IN (?, ?)") : QStringLiteral("= ?")));
            const auto entry =
                std::find_if(m_trainers.begin(), m_trainers.end(), [&trainer](const RecordTrainer &known) {
                    return trainer == QLatin1String(known.id.data(), static_cast<qsizetype>(known.id.size()));
                });
            for (const TaskResult result : kTaskResults) {
                query.addBindValue(m_pupil);
                query.addBindValue(trainer);
                if (m_keyedByNames)
                    query.addBindValue(entry != m_trainers.end() ? QString::fromStdString(entry->name) : trainer);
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
            break;
        counts = {};
        // A file locked for reading too shows only this run's tasks until it is free.
        if (!Damaged(error) || m_path.isEmpty())
            break;
        rescue();
    }
    // The waiting tasks, in place of their rows in the file, if any.
    QSqlQuery row(m_db);
    if (m_ready)
        row.prepare(QStringLiteral("SELECT time, result FROM attempts WHERE id = ? AND trainer = ?"));
    for (const Task &task : m_pending) {
        if (task.trainer != trainer || task.pupil != m_pupil)
            continue;
        if (TimeText(task.time).left(10) == DayText(day))
            ++counts[task.progress.result];
        row.addBindValue(task.id);
        row.addBindValue(trainer);
        TaskResult kept;
        if (m_ready && row.exec() && row.next() && row.value(0).toString().left(10) == DayText(day)
            && ResultFromText(row.value(1).toString().toStdString(), kept))
            --counts[kept];
    }
    return counts;
}

QString SqliteProgressStore::lastTrainer()
{
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT trainer FROM attempts WHERE pupil = ? ORDER BY time DESC LIMIT 1"));
    query.addBindValue(m_pupil);
    if (query.exec() && query.next())
        return query.value(0).toString();
    return {};
}

std::vector<DayCounts> SqliteProgressStore::countsByDay(QDate first, int days)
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
        if (day >= 0 && day < days && ResultFromText(query.value(1).toString().toStdString(), result))
            counts[static_cast<std::size_t>(day)][result] += query.value(2).toInt();
    }
    return counts;
}

std::vector<ProgressStore::TrainerTotals> SqliteProgressStore::totalsByTrainer(int latest)
{
    std::vector<TrainerTotals> totals;
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    if (!query.prepare(QStringLiteral("SELECT trainer, level, count(*), sum(result = ?) FROM attempts WHERE pupil = ? "
                                      "GROUP BY trainer, level")))
        return totals;
    query.addBindValue(QString::fromUtf8(ResultText(TaskResult::RightAtOnce)));
    query.addBindValue(m_pupil);
    if (!query.exec())
        return totals;
    while (query.next())
        totals.push_back({query.value(0).toString(), query.value(1).toString(), query.value(2).toInt(),
                          query.value(3).toInt(), {}});
    // From leicht to schwer, not in the order of the names.
    const auto rank = [](const TrainerTotals &row) {
        return static_cast<int>(LevelNamed(Utf8Of(row.level)).value_or(kDefaultLevel));
    };
    std::stable_sort(totals.begin(), totals.end(), [&rank](const TrainerTotals &a, const TrainerTotals &b) {
        return a.trainer != b.trainer ? a.trainer < b.trainer : rank(a) < rank(b);
    });
    QSqlQuery recent(m_db);
    recent.setForwardOnly(true);
    if (!recent.prepare(QStringLiteral("SELECT result FROM attempts WHERE pupil = ? AND trainer = ? AND level = ? "
                                       "ORDER BY time DESC LIMIT ?")))
        return totals;
    for (TrainerTotals &trainer : totals) {
        recent.addBindValue(m_pupil);
        recent.addBindValue(trainer.trainer);
        recent.addBindValue(trainer.level);
        recent.addBindValue(latest);
        if (!recent.exec())
            continue;
        while (recent.next()) {
            TaskResult result;
            if (ResultFromText(recent.value(0).toString().toStdString(), result))
                trainer.latest.insert(trainer.latest.begin(), result);
        }
    }
    return totals;
}

std::vector<ProgressStore::MistakeTotal> SqliteProgressStore::commonMistakes(int most)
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

std::vector<TaskResult> SqliteProgressStore::latestResults(const QString &trainer, int count, const QString &level)
{
    std::vector<TaskResult> results;
    if (!m_ready)
        return results;
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT result FROM attempts WHERE pupil = ? AND trainer = ? AND level = ? "
                                 "ORDER BY time DESC LIMIT ?"));
    query.addBindValue(m_pupil);
    query.addBindValue(trainer);
    query.addBindValue(LevelText(level));
    query.addBindValue(count);
    if (query.exec()) {
        while (query.next()) {
            TaskResult result;
            if (ResultFromText(Utf8Of(query.value(0).toString()), result))
                results.push_back(result);
        }
    }
    std::reverse(results.begin(), results.end());
    return results;
}

std::vector<ProgressStore::DueTask> SqliteProgressStore::dueTasks(std::int64_t today)
{
    std::vector<DueTask> due;
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT trainer, level, value, task, step, due FROM repetitions "
                                 "WHERE pupil = ? AND due <= ? ORDER BY due, trainer, value"));
    query.addBindValue(m_pupil);
    query.addBindValue(static_cast<qint64>(today));
    if (m_ready && query.exec()) {
        while (query.next())
            due.push_back({query.value(0).toString(), query.value(1).toString(), query.value(2).toString(),
                           query.value(3).toString(),
                           Repetition{query.value(4).toInt(), query.value(5).toLongLong()}});
    }
    return due;
}

int SqliteProgressStore::dueCount(std::int64_t today)
{
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT count(*) FROM repetitions WHERE pupil = ? AND due <= ?"));
    query.addBindValue(m_pupil);
    query.addBindValue(static_cast<qint64>(today));
    return m_ready && query.exec() && query.next() ? query.value(0).toInt() : 0;
}

void SqliteProgressStore::forget(const DueTask &task)
{
    if (m_writable && m_ready)
        Run(m_db, QStringLiteral("DELETE FROM repetitions WHERE pupil = ? AND trainer = ? AND level = ? AND value = ?"),
            {m_pupil, task.trainer, task.level, task.value});
}

std::vector<ProgressStore::Pupil> SqliteProgressStore::pupils()
{
    std::vector<Pupil> pupils;
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    if (m_ready && query.exec(QStringLiteral("SELECT id, name FROM pupils ORDER BY chosen DESC, id"))) {
        while (query.next())
            pupils.push_back({query.value(0).toLongLong(), query.value(1).toString()});
    }
    return pupils;
}

QString SqliteProgressStore::pupilName()
{
    for (const Pupil &pupil : pupils())
        if (pupil.id == m_pupil)
            return pupil.name;
    return {};
}

void SqliteProgressStore::choosePupil(qint64 id)
{
    m_pupil = id;
    // The one chosen last stands first in the list at the next start.
    if (m_writable && m_ready)
        Run(m_db, QStringLiteral("UPDATE pupils SET chosen = (SELECT max(chosen) + 1 FROM pupils) WHERE id = ?"),
            {id});
}

QString SqliteProgressStore::nameProblem(const QString &typed, qint64 except)
{
    std::vector<std::string> kept;
    std::string exceptName;
    for (const Pupil &pupil : pupils()) {
        kept.push_back(Utf8Of(pupil.name));
        if (pupil.id == except)
            exceptName = kept.back();
    }
    const std::string name = Utf8Of(typed);
    return QString::fromStdString(NameProblemSentence(CheckPupilName(name, kept, exceptName), name));
}

QString SqliteProgressStore::addPupil(const QString &typed)
{
    const QString problem = nameProblem(typed, 0);
    if (!problem.isEmpty())
        return problem;
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("INSERT INTO pupils (name, chosen) VALUES (?, 0)"));
    query.addBindValue(QString::fromStdString(PupilName(Utf8Of(typed))));
    if (!m_writable || !m_ready || !query.exec())
        return QStringLiteral("Der Name konnte nicht aufgezeichnet werden.");
    choosePupil(query.lastInsertId().toLongLong());
    return {};
}

QString SqliteProgressStore::renamePupil(const QString &typed)
{
    const QString problem = nameProblem(typed, m_pupil);
    if (!problem.isEmpty())
        return problem;
    if (!m_writable || !m_ready
        || Run(m_db, QStringLiteral("UPDATE pupils SET name = ? WHERE id = ?"),
               {QString::fromStdString(PupilName(Utf8Of(typed))), m_pupil})
               .isValid())
        return QStringLiteral("Der Name konnte nicht geändert werden.");
    return {};
}

namespace {
// SQLite's own functions, for reading the connection under Qt's driver row by
// row: taken from the library the driver loaded with the database (never
// another copy), so that the program's start does not load SQLite.
struct SqliteCalls {
    decltype(&sqlite3_prepare_v2) prepare = nullptr;
    decltype(&sqlite3_bind_int64) bindInt64 = nullptr;
    decltype(&sqlite3_step) step = nullptr;
    decltype(&sqlite3_column_text) columnText = nullptr;
    decltype(&sqlite3_column_bytes) columnBytes = nullptr;
    decltype(&sqlite3_column_int64) columnInt64 = nullptr;
    decltype(&sqlite3_column_int) columnInt = nullptr;
    decltype(&sqlite3_finalize) finalize = nullptr;
};

// Null when the driver's SQLite is not loaded.
const SqliteCalls *Sqlite()
{
    static const std::optional<SqliteCalls> calls = []() -> std::optional<SqliteCalls> {
        void *library = dlopen("libsqlite3.so.0", RTLD_NOW | RTLD_NOLOAD);
        if (!library)
            return std::nullopt;
        SqliteCalls found;
        const auto take = [library](auto &call, const char *name) {
            call = reinterpret_cast<std::remove_reference_t<decltype(call)>>(dlsym(library, name));
            return call != nullptr;
        };
        if (!take(found.prepare, "sqlite3_prepare_v2") || !take(found.bindInt64, "sqlite3_bind_int64") ||
            !take(found.step, "sqlite3_step") || !take(found.columnText, "sqlite3_column_text") ||
            !take(found.columnBytes, "sqlite3_column_bytes") || !take(found.columnInt64, "sqlite3_column_int64") ||
            !take(found.columnInt, "sqlite3_column_int") || !take(found.finalize, "sqlite3_finalize"))
            return std::nullopt;
        return found;
    }();
    return calls ? &*calls : nullptr;
}
} // namespace

bool SqliteProgressStore::writeCsv(const QString &path, const std::function<bool(qint64 done, qint64 total)> &progress)
{
    // The waiting tasks take the place of their rows in the file, in the same order.
    struct Row {
        std::string time;
        qint64 id;
        std::string trainer, task, result;
        int hints;
        bool shown;
        std::string mistake;
        std::string level;
    };
    std::vector<Row> waiting;
    std::set<qint64> waitingIds;
    for (const Task &task : m_pending) {
        if (task.pupil != m_pupil)
            continue;
        waiting.push_back({TimeText(task.time).toStdString(), task.id, task.trainer.toStdString(),
                           task.task.toStdString(), ResultText(task.progress.result), task.progress.hints,
                           task.progress.solutionShown, task.progress.firstMistake,
                           LevelText(task.level).toStdString()});
        waitingIds.insert(task.id);
    }
    std::sort(waiting.begin(), waiting.end(),
              [](const Row &a, const Row &b) { return std::tie(a.time, a.id) < std::tie(b.time, b.id); });
    qint64 total = static_cast<qint64>(waiting.size());
    // Row by row straight from SQLite, without a QVariant per field: the
    // connection's own handle, reading the table in its order.
    sqlite3 *db = nullptr;
    sqlite3_stmt *rows = nullptr;
    const SqliteCalls *sqlite = m_ready ? Sqlite() : nullptr;
    if (m_ready) {
        const QVariant handle = m_db.driver()->handle();
        if (!sqlite || !handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
            return false;
        db = *static_cast<sqlite3 *const *>(handle.constData());
        QSqlQuery count(m_db);
        count.prepare(QStringLiteral("SELECT count(*) FROM attempts WHERE pupil = ?"));
        count.addBindValue(m_pupil);
        if (!db || !count.exec() || !count.next())
            return false;
        total += count.value(0).toLongLong();
        // The chosen pupil's tasks, in the table's order.
        const QByteArray sql =
            QStringLiteral("SELECT %1 FROM attempts WHERE pupil = ? ORDER BY time, id").arg(kColumns).toUtf8();
        if (sqlite->prepare(db, sql.constData(), -1, &rows, nullptr) != SQLITE_OK)
            return false;
        sqlite->bindInt64(rows, 1, m_pupil);
    }
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt *)> finalize(rows, rows ? sqlite->finalize : nullptr);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // The byte order mark tells spreadsheets that the text is UTF-8.
    std::string text = "\xEF\xBB\xBF";
    text += CsvLine({"Zeit", "Trainer", "Stufe", "Aufgabe", "Ergebnis", "Hinweise", "Lösungsweg gezeigt",
                     "Erster benannter Fehler", "Name"});
    const std::string name = Utf8Of(pupilName());
    const auto line = [&text, &name](std::string_view time, std::string_view trainer, std::string_view level,
                                     std::string_view task, std::string_view result, int hints, bool shown,
                                     std::string_view mistake) {
        AppendCsvField(text, time);
        for (const std::string_view field : {trainer, level, task, result}) {
            text += ';';
            AppendCsvField(text, field);
        }
        text += ';';
        text += std::to_string(hints);
        text += shown ? ";ja;" : ";nein;";
        AppendCsvField(text, mistake);
        text += ';';
        AppendCsvField(text, name);
        text += "\r\n";
    };
    const auto lineOf = [this, &line](const Row &row) {
        line(row.time, TrainerName(m_trainers, row.trainer), row.level, row.task, row.result, row.hints, row.shown, row.mistake);
    };
    const auto column = [rows, sqlite](int i) {
        const auto *chars = reinterpret_cast<const char *>(sqlite->columnText(rows, i));
        return std::string_view(chars ? chars : "", static_cast<std::size_t>(sqlite->columnBytes(rows, i)));
    };
    constexpr std::size_t kChunk = 1 << 16;
    constexpr qint64 kRowsBetweenProgress = 4096;
    qint64 done = 0;
    std::size_t next = 0;
    const auto flush = [&] {
        file.write(text.data(), static_cast<qint64>(text.size()));
        text.clear();
    };
    int step = SQLITE_DONE;
    while (rows && (step = sqlite->step(rows)) == SQLITE_ROW) {
        const qint64 id = sqlite->columnInt64(rows, 0);
        const std::string_view time = column(1);
        for (; next < waiting.size() && std::tie(waiting[next].time, waiting[next].id) < std::tie(time, id);
             ++next, ++done)
            lineOf(waiting[next]);
        if (waitingIds.count(id))
            continue;
        line(time, TrainerName(m_trainers, column(2)), column(8), column(3), column(4), sqlite->columnInt(rows, 5),
             sqlite->columnInt(rows, 6) != 0, column(7));
        if (text.size() >= kChunk)
            flush();
        if (++done % kRowsBetweenProgress == 0 && progress && !progress(done, total)) {
            file.cancelWriting();
            return false;
        }
    }
    if (step != SQLITE_DONE) {
        file.cancelWriting();
        return false;
    }
    for (; next < waiting.size(); ++next, ++done)
        lineOf(waiting[next]);
    flush();
    if (progress && !progress(done, total)) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

bool SqliteProgressStore::clear()
{
    if (!m_writable)
        return false;
    if (!m_ready)
        return false;
    for (int attempt = 0; attempt < 2; ++attempt) {
        QSqlError error = Run(m_db, QStringLiteral("BEGIN IMMEDIATE"));
        for (const char *table : {"attempts", "repetitions"})
            if (!error.isValid())
                error = Run(m_db, QStringLiteral("DELETE FROM %1 WHERE pupil = ?").arg(QLatin1String(table)), {m_pupil});
        if (!error.isValid())
            error = Run(m_db, QStringLiteral("COMMIT"));
        if (error.isValid())
            Run(m_db, QStringLiteral("ROLLBACK"));
        if (!error.isValid()) {
            const qint64 pupil = m_pupil;
            m_pending.erase(std::remove_if(m_pending.begin(), m_pending.end(),
                                           [pupil](const Task &task) { return task.pupil == pupil; }),
                            m_pending.end());
            return true;
        }
        if (!recover(error) || !m_ready)
            return false;
    }
    return false;
}

extern "C" Q_DECL_EXPORT ProgressStore *quadrilo_open_record(const QString &path,
                                                             const std::vector<RecordTrainer> &trainers)
{
    return new SqliteProgressStore(path, trainers);
}
