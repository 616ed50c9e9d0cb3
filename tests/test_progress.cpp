// The record of practice in its SQLite file: what it keeps, and every way the
// file or its folder can fail. Each test keeps its files in a folder of its own.

#include "record/progress.h"
#include "trainers/registry.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlError>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <chrono>
#include <functional>
#include <future>
#include <iostream>
#include <map>
#include <thread>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Taken once at the start, while Played stamps the moment of its call; the counts of today agree
// only while the run stays within one day.
const QDate kToday = QDate::currentDate();

// A task of a trainer after its events: R a check with everything right, W
// one without, H a hint, S the worked solution.
ProgressStore::Task Played(const char *events, const QString &trainer = QString::fromLatin1(trainer::kEquations),
                           const QString &task = QStringLiteral("3x + 7 = 1x - 5"))
{
    ProgressStore::Task played;
    played.id = NewTaskId();
    played.time = QDateTime::currentDateTime();
    played.trainer = trainer;
    played.task = task;
    for (const char *event = events; *event; ++event) {
        if (*event == 'R' || *event == 'W')
            played.progress = AfterCheck(played.progress, *event == 'R');
        else if (*event == 'H')
            played.progress = AfterHint(played.progress);
        else if (*event == 'S')
            played.progress = AfterWorkedSolution(played.progress);
    }
    return played;
}

// "RightAtOnce RightLater WithSolution Open" as counts of a day.
std::array<int, 4> Counts(ProgressStore &store, const char *trainer = trainer::kEquations, QDate day = kToday)
{
    return store.countsOn(day, QString::fromUtf8(trainer)).byResult;
}

QByteArray Read(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened reads as empty, so comparing with content that is not empty
    // also proves that the file exists.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Makes the folder if needed and replaces what the file held. The file is closed on return, so a
// store opened next sees all the bytes. ASSERT_TRUE needs a void function and leaves only this
// one, not the calling test.
void Write(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Each test gets a fresh temporary folder, deleted with the fixture after the test's own stores
// are gone. The subfolder in path() does not exist at first: either the store or Write has to make
// it.
class ProgressFile : public testing::Test
{
protected:
    QString path() const { return m_dir.filePath(QStringLiteral("Quadrilo/fortschritt.sqlite")); }
    QString damagedPath() const { return path() + QStringLiteral(".defekt"); }

    QTemporaryDir m_dir;
};

TEST_F(ProgressFile, CreatesItsFolderAndKeepsEveryTaskForTheNextRun)
{
    {
        auto store = OpenProgressStore(path());
        EXPECT_TRUE(store->lasting());
        EXPECT_EQ(store->notice(), "");
        ProgressStore::Task later = Played("W");
        store->save(later);
        later.progress = AfterCheck(later.progress, true);
        store->save(later);  // the same task again: counted once, as it stands now
        for (const char *events : {"R", "W", "S", "HR"})
            store->save(Played(events));
        store->save(Played("R", QStringLiteral("Einsetzungsgleichheit")));
        EXPECT_EQ(Counts(*store), (std::array<int, 4>{1, 2, 1, 1}));
    }
    EXPECT_TRUE(QFile::exists(path()));
    auto again = OpenProgressStore(path());
    EXPECT_EQ(again->notice(), "");
    EXPECT_EQ(Counts(*again), (std::array<int, 4>{1, 2, 1, 1}));
    EXPECT_EQ(Counts(*again, "Einsetzungsgleichheit"), (std::array<int, 4>{1, 0, 0, 0}));
    EXPECT_FALSE(QFile::exists(damagedPath()));
}

// Every task of a record written by the program before the trainers had ids
// (commit 2bcdc74, which keyed them by their names), in the order of their ids.
std::vector<QStringList> Rows(const QString &path)
{
    std::vector<QStringList> rows;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("rows"));
        db.setDatabaseName(path);
        EXPECT_TRUE(db.open());
        QSqlQuery query(db);
        EXPECT_TRUE(query.exec(QStringLiteral("SELECT * FROM attempts ORDER BY id")));
        while (query.next()) {
            QStringList row;
            for (int i = 0; i < 8; ++i)
                row << query.value(i).toString();
            rows.push_back(row);
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("rows"));
    return rows;
}

TEST_F(ProgressFile, AnOlderRecordKeyedByNamesIsKeyedByIdsWithEveryTaskKept)
{
    Write(path(), Read(QStringLiteral(QUADRILO_TEST_DATA "/fortschritt-2bcdc74.sqlite")));
    const std::vector<QStringList> before = Rows(path());
    ASSERT_EQ(before.size(), 23u);
    const QDate day = QDateTime::fromString(before.front()[1], Qt::ISODate).date();
    std::map<QString, std::array<int, 4>> counted;
    {
        auto store = OpenProgressStore(path());
        EXPECT_TRUE(store->notice().isEmpty()) << store->notice().toStdString();
        for (const TrainerEntry &entry : Trainers())
            counted[QString::fromUtf8(entry.name)] = Counts(*store, entry.id, day);
        ASSERT_TRUE(store->writeCsv(m_dir.filePath(QStringLiteral("alle.csv"))));
    }
    const std::vector<QStringList> after = Rows(path());
    ASSERT_EQ(after.size(), before.size());
    std::map<QString, std::array<int, 4>> kept;
    for (std::size_t i = 0; i < after.size(); ++i) {
        const TrainerEntry *trainer = FindTrainer(after[i][2]);
        ASSERT_NE(trainer, nullptr) << after[i][2].toStdString();
        EXPECT_EQ(QString::fromUtf8(trainer->name), before[i][2]);
        QStringList unchanged = after[i];
        unchanged[2] = before[i][2];
        EXPECT_EQ(unchanged, before[i]);
        TaskResult result{};
        ASSERT_TRUE(ResultFromText(before[i][4].toStdString(), result));
        ++kept[before[i][2]][static_cast<std::size_t>(result)];
    }
    // Every trainer's tasks count on the start page as they did, and the CSV names the trainers as before.
    EXPECT_EQ(kept.size(), 8u);
    EXPECT_EQ(counted, kept);
    const QString csv = QString::fromUtf8(Read(m_dir.filePath(QStringLiteral("alle.csv"))));
    // Its tasks were all set before there were levels: "mittel".
    const QStringList lines = csv.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 24);
    EXPECT_EQ(lines[0].split(QLatin1Char(';')).value(2), "Stufe");
    for (const QString &line : lines.mid(1))
        EXPECT_EQ(line.split(QLatin1Char(';')).value(2), "mittel") << line.toStdString();
    for (const TrainerEntry &entry : Trainers()) {
        EXPECT_TRUE(csv.contains(QStringLiteral(";%1;").arg(QString::fromUtf8(entry.name)))) << entry.name;
        EXPECT_FALSE(csv.contains(QStringLiteral(";%1;").arg(QString::fromLatin1(entry.id)))) << entry.id;
    }
    // Every task is the first pupil's, "Ich", the only one.
    {
        auto store = OpenProgressStore(path());
        ASSERT_EQ(store->pupils().size(), 1u);
        EXPECT_EQ(store->pupilName(), "Ich");
        EXPECT_EQ(csv.count(QStringLiteral(";Ich\r\n")), 23);
    }
    // Opened again, nothing changes.
    { auto again = OpenProgressStore(path()); }
    EXPECT_EQ(Rows(path()), after);
}

TEST_F(ProgressFile, CountsTheTasksOfTheDayAsked)
{
    auto store = OpenProgressStore(path());
    ProgressStore::Task yesterday = Played("R");
    yesterday.time = yesterday.time.addDays(-1);
    ProgressStore::Task lateYesterday = Played("W");
    lateYesterday.time = QDateTime(kToday.addDays(-1), QTime(23, 59, 59));
    ProgressStore::Task early = Played("S");
    early.time = QDateTime(kToday, QTime(0, 0));
    for (const ProgressStore::Task &task : {yesterday, lateYesterday, early, Played("R")})
        store->save(task);
    EXPECT_EQ(Counts(*store), (std::array<int, 4>{1, 0, 1, 0}));
    EXPECT_EQ(Counts(*store, trainer::kEquations, kToday.addDays(-1)), (std::array<int, 4>{1, 0, 0, 1}));
    EXPECT_EQ(Counts(*store, trainer::kEquations, kToday.addDays(-2)), (std::array<int, 4>{0, 0, 0, 0}));
}

TEST_F(ProgressFile, PutsAFileThatIsNoDatabaseAsideAndStartsANewOne)
{
    const QByteArray contents[] = {
        "Das ist keine Datenbank.\n",
        QByteArray("SQLite format 3\0", 16) + QByteArray(4080, '\x7f'),
        QByteArray(8192, '\0') + "Rest",
    };
    for (const QByteArray &content : contents) {
        SCOPED_TRACE(content.left(20).toStdString());
        Write(path(), content);
        // An older file put aside gives way; no journal of the damaged file
        // stays beside the new one.
        Write(damagedPath(), "älter");
        Write(path() + QStringLiteral("-journal"), "Journal");
        auto store = OpenProgressStore(path());
        EXPECT_TRUE(store->lasting());
        EXPECT_EQ(store->notice(), "Die Datei mit dem bisherigen Fortschritt war beschädigt. Sie heißt jetzt "
                                   "„fortschritt.sqlite.defekt“, und der Fortschritt wird in einer neuen Datei "
                                   "aufgezeichnet.");
        EXPECT_EQ(Read(damagedPath()), content);
        EXPECT_FALSE(QFile::exists(path() + QStringLiteral("-journal")));
        store->save(Played("R"));
        EXPECT_EQ(Counts(*store), (std::array<int, 4>{1, 0, 0, 0}));
    }
    auto again = OpenProgressStore(path());
    EXPECT_EQ(again->notice(), "");
    EXPECT_EQ(Counts(*again), (std::array<int, 4>{1, 0, 0, 0}));
}

TEST_F(ProgressFile, PutsADatabaseDamagedInsideAsideWhenItIsRead)
{
    {
        auto store = OpenProgressStore(path());
        for (int i = 0; i < 10; ++i)
            store->save(Played("W", QStringLiteral("Gleichungen"), QString(2000, QLatin1Char('x'))));
    }
    // The first page, with the schema, stays whole; the pages of the rows do not.
    QFile file(path());
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    const qint64 size = file.size();
    ASSERT_GT(size, 3 * 4096);
    file.seek(4096);
    file.write(QByteArray(size - 4096, '\xa5'));
    file.close();

    auto store = OpenProgressStore(path());
    EXPECT_EQ(Counts(*store), (std::array<int, 4>{0, 0, 0, 0}));
    EXPECT_TRUE(store->lasting());
    EXPECT_EQ(store->notice().count(QStringLiteral("beschädigt")), 1);
    EXPECT_EQ(QFileInfo(damagedPath()).size(), size);
    store->save(Played("WR"));
    EXPECT_EQ(Counts(*store), (std::array<int, 4>{0, 1, 0, 0}));
    EXPECT_EQ(store->notice().count(QStringLiteral("beschädigt")), 1);
}

TEST_F(ProgressFile, KeepsTheRecordInMemoryWhereTheFolderCannotBeMade)
{
    Write(m_dir.filePath(QStringLiteral("Quadrilo")), "eine Datei, wo der Ordner sein sollte");
    auto store = OpenProgressStore(path());
    EXPECT_FALSE(store->lasting());
    EXPECT_EQ(store->notice(), QStringLiteral("Der Fortschritt kann nicht gespeichert werden, weil sich in den Ordner "
                                              "„%1“ nicht schreiben lässt. Er wird nur aufgezeichnet, bis das "
                                              "Programm endet.")
                                   .arg(QDir::toNativeSeparators(m_dir.filePath(QStringLiteral("Quadrilo")))));
    store->save(Played("R"));
    store->save(Played("W"));
    EXPECT_EQ(Counts(*store), (std::array<int, 4>{1, 0, 0, 1}));
    EXPECT_TRUE(store->clear());
    EXPECT_EQ(Counts(*store), (std::array<int, 4>{0, 0, 0, 0}));
    EXPECT_EQ(store->notice().count(QStringLiteral("nicht gespeichert")), 1);
}

TEST_F(ProgressFile, TwoCopiesOfTheProgramBothWrite)
{
    auto first = OpenProgressStore(path());
    auto second = OpenProgressStore(path());
    for (int i = 0; i < 5; ++i) {
        ProgressStore::Task task = Played("W");
        first->save(task);
        second->save(Played("R"));
        task.progress = AfterCheck(task.progress, true);
        first->save(task);
    }
    EXPECT_EQ(Counts(*first), (std::array<int, 4>{5, 5, 0, 0}));
    EXPECT_EQ(Counts(*second), (std::array<int, 4>{5, 5, 0, 0}));
}

TEST_F(ProgressFile, WaitsWhileTheOtherCopyWrites)
{
    auto store = OpenProgressStore(path());
    std::promise<void> locked;
    std::thread other([&] {
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("otherCopy"));
            db.setDatabaseName(path());
            ASSERT_TRUE(db.open());
            QSqlQuery query(db);
            EXPECT_TRUE(query.exec(QStringLiteral("BEGIN IMMEDIATE")));
            EXPECT_TRUE(query.exec(QStringLiteral("INSERT INTO attempts (id, time, trainer, task, result, hints, "
                                                  "solution_shown, first_mistake) VALUES (7, '%1T12:00:00Z', 'gleichungen', "
                                                  "'1x = 2', 'offen', 0, 0, '')")
                                       .arg(kToday.toString(Qt::ISODate))));
            locked.set_value();
            // Long enough that the other copy's write must wait for this one.
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            EXPECT_TRUE(query.exec(QStringLiteral("COMMIT")));
        }
        QSqlDatabase::removeDatabase(QStringLiteral("otherCopy"));
    });
    locked.get_future().wait();
    store->save(Played("R"));
    other.join();
    EXPECT_EQ(Counts(*store), (std::array<int, 4>{1, 0, 0, 1}));
}

TEST_F(ProgressFile, WritesEveryTaskAsCsvWithTheTextsAsTheyWere)
{
    auto store = OpenProgressStore(path());
    ProgressStore::Task first = Played("HW", QStringLiteral("Gleichungen"), QStringLiteral("-3x + 7 = 2x - 5"));
    first.time = QDateTime(QDate(2025, 3, 14), QTime(10, 22, 5), Qt::OffsetFromUTC, 3600);
    first.progress = AfterCheck(first.progress, false, "Vorzeichen; beim \"Umformen\"");
    first.progress = AfterWorkedSolution(first.progress);
    first.level = QStringLiteral("schwer");
    ProgressStore::Task second = Played("R", QStringLiteral("Einsetzungsgleichheit"),
                                        QStringLiteral("x'); DROP TABLE attempts; --"));
    second.time = QDateTime(QDate(2025, 3, 14), QTime(11, 0, 0), Qt::OffsetFromUTC, 3600);
    store->save(second);
    store->save(first);

    const QString csv = m_dir.filePath(QStringLiteral("export.csv"));
    ASSERT_TRUE(store->writeCsv(csv));
    const std::string expected =
        "\xEF\xBB\xBF"
        "Zeit;Trainer;Stufe;Aufgabe;Ergebnis;Hinweise;Lösungsweg gezeigt;Erster benannter Fehler;Name\r\n"
        "2025-03-14T10:22:05+01:00;Gleichungen;schwer;\"'-3x + 7 = 2x - 5\";mit Lösungsweg;1;ja;"
        "\"Vorzeichen; beim \"\"Umformen\"\"\";Ich\r\n"
        "2025-03-14T11:00:00+01:00;Einsetzungsgleichheit;mittel;\"x'); DROP TABLE attempts; --\";"
        "auf Anhieb richtig;0;nein;;Ich\r\n";
    EXPECT_EQ(Read(csv).toStdString(), expected);
    // The level is kept in the file, not only in memory.
    {
        auto again = OpenProgressStore(path());
        ASSERT_TRUE(again->writeCsv(csv));
        EXPECT_EQ(Read(csv).toStdString(), expected);
    }
    EXPECT_FALSE(store->writeCsv(m_dir.filePath(QStringLiteral("kein/Ordner/export.csv"))));
}

TEST_F(ProgressFile, ClearDeletesEveryTask)
{
    auto store = OpenProgressStore(path());
    store->save(Played("R"));
    store->save(Played("W", QStringLiteral("Steigung ausrechnen"), QString()));
    EXPECT_EQ(Counts(*store, "Steigung ausrechnen"), (std::array<int, 4>{0, 0, 0, 1}));
    EXPECT_TRUE(store->clear());
    EXPECT_EQ(Counts(*store), (std::array<int, 4>{0, 0, 0, 0}));
    auto again = OpenProgressStore(path());
    EXPECT_EQ(Counts(*again, "Steigung ausrechnen"), (std::array<int, 4>{0, 0, 0, 0}));
}

// ---- Faults of the disk, the file and other programs ----------------------

// The superuser ignores a folder's or file's permissions; read-only mounts and
// a small tmpfs in the test's own mount namespace hold for everyone. Made
// before main, while the process has one thread.
const bool kOwnMounts = [] {
    if (geteuid() != 0 || unshare(CLONE_NEWNS) != 0)
        return false;
    return mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}();

// As whom a case runs: the superuser, or a normal user (nobody, through the
// effective user id, when the test runs as root; else the user running it).
enum class Who { Root, User };
constexpr uid_t kNobody = 65534;

// While it lives, files are made and opened as the normal user.
class AsUser
{
public:
    explicit AsUser(bool active) : m_active(active && geteuid() == 0)
    {
        if (m_active) {
            EXPECT_EQ(setegid(kNobody), 0);
            EXPECT_EQ(seteuid(kNobody), 0);
        }
    }
    ~AsUser()
    {
        if (m_active) {
            EXPECT_EQ(seteuid(0), 0);
            EXPECT_EQ(setegid(0), 0);
        }
    }
    AsUser(const AsUser &) = delete;
    AsUser &operator=(const AsUser &) = delete;

private:
    bool m_active;
};

// Runs `work` with the superuser's rights, for a mount.
bool WithRoot(const std::function<bool()> &work)
{
    const uid_t uid = geteuid();
    const gid_t gid = getegid();
    if (uid != 0 && seteuid(0) != 0)
        return false;
    setegid(0);
    const bool done = work();
    setegid(gid);
    if (uid != 0)
        seteuid(uid);
    return done;
}

class Disk
{
public:
    explicit Disk(Who who) : m_who(who) {}
    ~Disk()
    {
        for (auto at = m_mounts.rbegin(); at != m_mounts.rend(); ++at)
            WithRoot([&] { return umount2(at->constData(), MNT_DETACH) == 0; });
    }

    // The folder or file cannot be written, also by the superuser.
    bool readOnly(const QString &path)
    {
        if (!kOwnMounts)
            return chmod(QFile::encodeName(path).constData(), QFileInfo(path).isDir() ? 0500 : 0400) == 0
                   && m_who == Who::User;
        const QByteArray at = QFile::encodeName(path);
        m_mounts.push_back(at);
        return WithRoot([&] {
            return mount(at.constData(), at.constData(), nullptr, MS_BIND, nullptr) == 0
                   && mount(nullptr, at.constData(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) == 0;
        });
    }
    void writable(const QString &path)
    {
        const QByteArray at = QFile::encodeName(path);
        const auto mounted = std::find(m_mounts.begin(), m_mounts.end(), at);
        if (mounted != m_mounts.end()) {
            WithRoot([&] { return umount2(at.constData(), MNT_DETACH) == 0; });
            m_mounts.erase(mounted);
        } else {
            chmod(at.constData(), QFileInfo(path).isDir() ? 0700 : 0600);
        }
    }
    // A small file system of its own at `folder`, which anyone may write.
    bool small(const QString &folder)
    {
        if (!kOwnMounts)
            return false;
        const QByteArray at = QFile::encodeName(folder);
        m_mounts.push_back(at);
        return WithRoot([&] { return mount("tmpfs", at.constData(), "tmpfs", 0, "size=384k,mode=0777") == 0; });
    }
    // Writes into `file` until the file system has no room left.
    static void fill(const QString &file)
    {
        QFile filler(file);
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
        const QByteArray block(4096, 'x');
        while (filler.write(block) == block.size() && filler.flush()) {
        }
    }

private:
    Who m_who;
    std::vector<QByteArray> m_mounts;
};

// Another program's connection to the record: it locks the file for writing,
// or in exclusive locking mode for reading too.
class OtherProgram
{
public:
    OtherProgram(const QString &path, bool exclusive)
    {
        m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("otherProgram"));
        m_db.setDatabaseName(path);
        EXPECT_TRUE(m_db.open());
        QSqlQuery query(m_db);
        if (exclusive) {
            EXPECT_TRUE(query.exec(QStringLiteral("PRAGMA locking_mode = EXCLUSIVE")));
        }
        EXPECT_TRUE(query.exec(QStringLiteral("BEGIN EXCLUSIVE"))) << query.lastError().text().toStdString();
        // Reading as well takes the lock for good in exclusive locking mode.
        EXPECT_TRUE(query.exec(QStringLiteral("SELECT count(*) FROM attempts")));
    }
    ~OtherProgram() { release(); }
    void release()
    {
        if (!m_db.isValid())
            return;
        QSqlQuery(m_db).exec(QStringLiteral("COMMIT"));
        m_db.close();
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("otherProgram"));
    }

private:
    QSqlDatabase m_db;
};

// The other program of the case that runs.
std::unique_ptr<OtherProgram> g_other;
void EndOtherProgram(Disk &, const QString &) { g_other.reset(); }

// Executes statements on a database of the test's own.
void Sql(const QString &path, const std::vector<QString> &statements)
{
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("setUp"));
        db.setDatabaseName(path);
        ASSERT_TRUE(db.open());
        QSqlQuery query(db);
        for (const QString &sql : statements)
            EXPECT_TRUE(query.exec(sql)) << sql.toStdString() << ": " << query.lastError().text().toStdString();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("setUp"));
}

// A record of earlier runs: two tasks right at once, one open.
void EarlierRecord(const QString &path)
{
    auto store = OpenProgressStore(path);
    for (const char *events : {"R", "R", "W"})
        store->save(Played(events));
    EXPECT_EQ(store->notice(), "");
}

const QString kLegacyTable = QStringLiteral("CREATE TABLE attempts (id INTEGER PRIMARY KEY, time TEXT NOT NULL, "
                                            "trainer TEXT NOT NULL, task TEXT NOT NULL, result TEXT NOT NULL, "
                                            "hints INTEGER NOT NULL, solution_shown INTEGER NOT NULL, "
                                            "first_mistake TEXT NOT NULL)");

QString LegacyRow(int id, const char *result)
{
    return QStringLiteral("INSERT INTO attempts VALUES (%1, '%2T09:00:00+01:00', 'Gleichungen', '2x = 4', '%3', "
                          "0, 0, '')")
        .arg(id)
        .arg(kToday.toString(Qt::ISODate), QString::fromUtf8(result));
}

// A fault case: what is on disk, what happens while the record is open, what
// the pupil reads, and how many tasks count in this run and the next.
struct FaultCase {
    const char *name;
    // Makes what is on disk before the record is opened; false: cannot be made here.
    std::function<bool(Disk &, const QString &path)> before;
    // After opening, before this run's two tasks (right at once, open).
    std::function<void(Disk &, const QString &path)> whileOpen;
    // Lifts a passing fault before the record tries again.
    std::function<void(Disk &, const QString &path)> lift;
    const char *notice;  // {file}, {folder} stand for the record's file and folder
    std::array<int, 4> thisRun;
    std::array<int, 4> nextRun;
    bool untouched = false;  // the file stays as it was, byte for byte
};

QString Expand(const char *text, const QString &path)
{
    return QString::fromUtf8(text)
        .replace(QStringLiteral("{file}"), QDir::toNativeSeparators(path))
        .replace(QStringLiteral("{folder}"), QDir::toNativeSeparators(QFileInfo(path).absolutePath()));
}

const char kFolderNotWritable[] = "Der Fortschritt kann nicht gespeichert werden, weil sich in den Ordner „{folder}“ "
                                  "nicht schreiben lässt. Er wird nur aufgezeichnet, bis das Programm endet.";
const char kFileReadOnly[] = "Der Fortschritt kann nicht gespeichert werden, weil die Datei „{file}“ "
                             "schreibgeschützt ist. Die bisherigen Aufgaben zählen weiter, neue nur, bis das "
                             "Programm endet.";
const char kLocked[] = "Ein anderes Programm hält die Datei „{file}“ gerade gesperrt. Quadrilo bewahrt die Aufgaben "
                       "bis dahin auf und speichert sie, sobald die Datei frei ist. Die aufbewahrten Aufgaben sind "
                       "jetzt gespeichert.";
const char kFull[] = "Auf dem Datenträger mit der Datei „{file}“ ist kein Platz mehr frei. Quadrilo bewahrt die "
                     "neuen Aufgaben auf und speichert sie, sobald wieder Platz ist. Die aufbewahrten Aufgaben sind "
                     "jetzt gespeichert.";

const FaultCase kFaultCases[] = {
    {"a file where the folder belongs",
     [](Disk &, const QString &path) {
         Write(QFileInfo(path).absolutePath(), "kein Ordner");
         return true;
     },
     {}, {}, kFolderNotWritable, {1, 0, 0, 1}, {0, 0, 0, 0}},
    {"a read-only folder with earlier tasks",
     [](Disk &disk, const QString &path) {
         EarlierRecord(path);
         return disk.readOnly(QFileInfo(path).absolutePath());
     },
     {}, {}, kFolderNotWritable, {3, 0, 0, 2}, {2, 0, 0, 1}},
    {"a read-only file with earlier tasks",
     [](Disk &disk, const QString &path) {
         EarlierRecord(path);
         return disk.readOnly(path);
     },
     {}, {}, kFileReadOnly, {3, 0, 0, 2}, {2, 0, 0, 1}},
    {"a read-only file of the first release, keyed by the trainers' names",
     [](Disk &disk, const QString &path) {
         QDir().mkpath(QFileInfo(path).absolutePath());
         Sql(path, {kLegacyTable, LegacyRow(1, "auf Anhieb richtig"), LegacyRow(2, "auf Anhieb richtig"),
                    LegacyRow(3, "offen")});
         return disk.readOnly(path);
     },
     {}, {}, kFileReadOnly, {3, 0, 0, 2}, {2, 0, 0, 1}, true},
    {"another program writing longer than the busy timeout",
     [](Disk &, const QString &path) {
         EarlierRecord(path);
         return true;
     },
     [](Disk &, const QString &path) { g_other = std::make_unique<OtherProgram>(path, false); }, EndOtherProgram,
     kLocked, {3, 0, 0, 2}, {3, 0, 0, 2}},
    {"another program holding the file when the record opens",
     [](Disk &, const QString &path) {
         EarlierRecord(path);
         g_other = std::make_unique<OtherProgram>(path, true);
         return true;
     },
     {}, EndOtherProgram, kLocked, {1, 0, 0, 1}, {3, 0, 0, 2}},
    {"a disk that fills up",
     [](Disk &disk, const QString &path) {
         QDir().mkpath(QFileInfo(path).absolutePath());
         if (!disk.small(QFileInfo(path).absolutePath()))
             return false;
         EarlierRecord(path);
         return true;
     },
     [](Disk &, const QString &path) { Disk::fill(path + QStringLiteral(".voll")); },
     [](Disk &, const QString &path) { QFile::remove(path + QStringLiteral(".voll")); }, kFull, {3, 0, 0, 2},
     {3, 0, 0, 2}},
    {"another program's database",
     [](Disk &, const QString &path) {
         QDir().mkpath(QFileInfo(path).absolutePath());
         Sql(path, {QStringLiteral("CREATE TABLE kunden (name TEXT)"),
                    QStringLiteral("INSERT INTO kunden VALUES ('Meier')")});
         return true;
     },
     {}, {},
     "Die Datei „{file}“ ist kein Fortschritt von Quadrilo und bleibt, wie sie ist. Der Fortschritt wird in der "
     "Datei „fortschritt-2.sqlite“ daneben aufgezeichnet.",
     {1, 0, 0, 1}, {1, 0, 0, 1}, true},
    {"a table of tasks with another schema",
     [](Disk &, const QString &path) {
         QDir().mkpath(QFileInfo(path).absolutePath());
         Sql(path, {QStringLiteral("CREATE TABLE attempts (id INTEGER PRIMARY KEY, zeit TEXT)"),
                    QStringLiteral("INSERT INTO attempts VALUES (1, 'gestern')")});
         return true;
     },
     {}, {},
     "Die Datei „{file}“ ist anders aufgebaut als ein Fortschritt von Quadrilo und bleibt, wie sie ist. Der "
     "Fortschritt wird in der Datei „fortschritt-2.sqlite“ daneben aufgezeichnet.",
     {1, 0, 0, 1}, {1, 0, 0, 1}, true},
    {"a newer version's file whose new column has a default",
     [](Disk &, const QString &path) {
         EarlierRecord(path);
         Sql(path, {QStringLiteral("ALTER TABLE attempts ADD COLUMN later_detail INTEGER NOT NULL DEFAULT 1"),
                    QStringLiteral("PRAGMA user_version = 1000")});
         return true;
     },
     {}, {}, "", {3, 0, 0, 2}, {3, 0, 0, 2}},
    {"a newer version's file whose new column needs a value",
     [](Disk &, const QString &path) {
         QDir().mkpath(QFileInfo(path).absolutePath());
         Sql(path, {QStringLiteral("CREATE TABLE attempts (id INTEGER PRIMARY KEY, time TEXT NOT NULL, "
                                   "trainer TEXT NOT NULL, task TEXT NOT NULL, result TEXT NOT NULL, "
                                   "hints INTEGER NOT NULL, solution_shown INTEGER NOT NULL, "
                                   "first_mistake TEXT NOT NULL, later_detail INTEGER NOT NULL)"),
                    QStringLiteral("INSERT INTO attempts VALUES (1, '%1T09:00:00+01:00', 'gleichungen', '2x = 4', "
                                   "'auf Anhieb richtig', 0, 0, '', 3)")
                        .arg(kToday.toString(Qt::ISODate)),
                    QStringLiteral("PRAGMA application_id = 1365537329"), QStringLiteral("PRAGMA user_version = 1000")});
         return true;
     },
     {}, {},
     "Die Datei „{file}“ stammt von einer neueren Version von Quadrilo, die mehr über jede Aufgabe aufzeichnet, und "
     "bleibt, wie sie ist. Die bisherigen Aufgaben zählen weiter, neue nur, bis das Programm endet.",
     {2, 0, 0, 1}, {1, 0, 0, 0}, true},
    {"the first release's file, without version",
     [](Disk &, const QString &path) {
         QDir().mkpath(QFileInfo(path).absolutePath());
         Sql(path, {kLegacyTable,
                    QStringLiteral("CREATE INDEX attempts_by_trainer ON attempts (trainer, result, time)"),
                    LegacyRow(1, "auf Anhieb richtig"), LegacyRow(2, "auf Anhieb richtig"), LegacyRow(3, "offen")});
         return true;
     },
     {}, {}, "", {3, 0, 0, 2}, {3, 0, 0, 2}},
    {"a file keyed by the trainers' ids, without application id",
     [](Disk &, const QString &path) {
         QDir().mkpath(QFileInfo(path).absolutePath());
         Sql(path, {kLegacyTable, LegacyRow(1, "auf Anhieb richtig"), LegacyRow(2, "offen"),
                    QStringLiteral("UPDATE attempts SET trainer = 'gleichungen'"),
                    QStringLiteral("PRAGMA user_version = 1")});
         return true;
     },
     {}, {}, "", {2, 0, 0, 2}, {2, 0, 0, 2}},
    {"a file that is no database",
     [](Disk &, const QString &path) {
         Write(path, "Das ist keine Datenbank.\n");
         return true;
     },
     {}, {},
     "Die Datei mit dem bisherigen Fortschritt war beschädigt. Sie heißt jetzt „fortschritt.sqlite.defekt“, und der "
     "Fortschritt wird in einer neuen Datei aufgezeichnet.",
     {1, 0, 0, 1}, {1, 0, 0, 1}},
};

class FaultTable : public testing::TestWithParam<Who>
{
};

TEST_P(FaultTable, EachFaultIsToldTrulyAndNoTaskIsLostThatCanBeKept)
{
    const Who who = GetParam();
    if (who == Who::Root && geteuid() != 0)
        GTEST_SKIP() << "runs as root only";
    // The record's library is loaded once, as the superuser: the normal user
    // may not read a build folder of the superuser's.
    ASSERT_NE(OpenProgressStore(QString()), nullptr);
    for (const FaultCase &c : kFaultCases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        if (who == Who::User && geteuid() == 0) {
            ASSERT_EQ(chown(QFile::encodeName(dir.path()).constData(), kNobody, kNobody), 0);
        }
        const QString path = dir.filePath(QStringLiteral("Quadrilo/fortschritt.sqlite"));
        Disk disk(who);
        std::unique_ptr<AsUser> user = std::make_unique<AsUser>(who == Who::User);
        if (!c.before(disk, path)) {
            // Without the superuser's mounts a small file system cannot be made.
            std::cout << "[  NOT RUN ] " << c.name << ": needs root with mounts of its own\n";
            continue;
        }
        const QByteArray onDisk = Read(path);
        {
            auto store = OpenProgressStore(path);
            ASSERT_NE(store, nullptr);
            if (c.whileOpen)
                c.whileOpen(disk, path);
            store->save(Played("R"));
            store->save(Played("W"));
            EXPECT_EQ(Counts(*store), c.thisRun);
            if (c.lift)
                c.lift(disk, path);
            store->retry();
            EXPECT_EQ(store->notice(), Expand(c.notice, path));
        }
        auto next = OpenProgressStore(path);
        ASSERT_NE(next, nullptr);
        EXPECT_EQ(Counts(*next), c.nextRun);
        if (c.untouched) {
            EXPECT_EQ(Read(path), onDisk) << "the file was changed";
        }
        g_other.reset();
    }
}

INSTANTIATE_TEST_SUITE_P(, FaultTable, testing::Values(Who::Root, Who::User),
                         [](const testing::TestParamInfo<Who> &info) {
                             return info.param == Who::Root ? "AsRoot" : "AsUser";
                         });

TEST_F(ProgressFile, KeepsTheRecordInMemoryWhereTheFolderIsReadOnly)
{
    {
        auto store = OpenProgressStore(path());
        store->save(Played("R"));
    }
    const QString folder = QFileInfo(path()).absolutePath();
    // As root too: a read-only mount of the folder.
    Disk disk(geteuid() == 0 ? Who::Root : Who::User);
    ASSERT_TRUE(disk.readOnly(folder));
    {
        auto store = OpenProgressStore(path());
        EXPECT_FALSE(store->lasting());
        EXPECT_EQ(store->notice().count(QStringLiteral("nicht gespeichert")), 1);
        // What was kept before still counts; what is new lasts for this run.
        store->save(Played("W"));
        EXPECT_EQ(Counts(*store), (std::array<int, 4>{1, 0, 0, 1}));
    }
    disk.writable(folder);
    auto again = OpenProgressStore(path());
    EXPECT_EQ(Counts(*again), (std::array<int, 4>{1, 0, 0, 0}));
}

// Overwrites one page of the table's rows in the middle; the schema, the
// indexes and every other page stay whole. How many rows the page held.
void DamageOnePageOfTasks(const QString &path, int &onPage)
{
    int page = 0;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("pages"));
        db.setDatabaseName(path);
        ASSERT_TRUE(db.open());
        QSqlQuery query(db);
        ASSERT_TRUE(query.exec(QStringLiteral("SELECT pageno, ncell FROM dbstat WHERE name = 'attempts' AND "
                                              "pagetype = 'leaf' ORDER BY pageno")))
            << query.lastError().text().toStdString();
        std::vector<std::pair<int, int>> leaves;
        while (query.next())
            leaves.emplace_back(query.value(0).toInt(), query.value(1).toInt());
        ASSERT_GT(leaves.size(), 10u);
        std::tie(page, onPage) = leaves[leaves.size() / 2];
    }
    QSqlDatabase::removeDatabase(QStringLiteral("pages"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    file.seek(qint64{page - 1} * 4096);
    file.write(QByteArray(4096, '\xa5'));
}

TEST_F(ProgressFile, RescuesEveryTaskADamagedFileStillHolds)
{
    constexpr int kTasks = 200;
    {
        auto store = OpenProgressStore(path());
        for (int i = 1; i <= kTasks; ++i) {
            ProgressStore::Task task = Played(i % 4 ? "R" : "W", QString::fromLatin1(trainer::kEquations),
                                              QStringLiteral("Aufgabe %1 ").arg(i) + QString(300, QLatin1Char('x')));
            task.id = i;
            store->save(task);
        }
    }
    int onPage = 0;
    ASSERT_NO_FATAL_FAILURE(DamageOnePageOfTasks(path(), onPage));
    const QByteArray damaged = Read(path());

    auto store = OpenProgressStore(path());
    const int rescued = kTasks - onPage;
    EXPECT_EQ(store->notice(), QStringLiteral("Die Datei mit dem bisherigen Fortschritt war beschädigt. Sie heißt jetzt "
                                              "„fortschritt.sqlite.defekt“, und der Fortschritt wird in einer neuen "
                                              "Datei aufgezeichnet. Aus ihr wurden %1 von 200 Aufgaben gerettet.")
                                   .arg(rescued));
    EXPECT_EQ(Read(damagedPath()), damaged);
    const std::array<int, 4> counts = Counts(*store);
    EXPECT_EQ(counts[0] + counts[3], rescued);
    // Each rescued task whole, under its own id.
    const QString csv = m_dir.filePath(QStringLiteral("gerettet.csv"));
    ASSERT_TRUE(store->writeCsv(csv));
    const QList<QByteArray> lines = Read(csv).split('\n');
    EXPECT_EQ(lines.size(), rescued + 2);  // head line, rows, nothing after the last line break
    for (const QByteArray &line : lines.mid(1, rescued))
        EXPECT_TRUE(line.contains(QByteArray(300, 'x') + ';')) << line.toStdString();
}

TEST_F(ProgressFile, RescuedTasksKeepTheirPupilTheirLevelAndWhenTheyComeBack)
{
    constexpr int kTasks = 200;
    const QString equations = QString::fromLatin1(trainer::kEquations);
    qint64 anna = 0;
    {
        auto store = OpenProgressStore(path());
        ASSERT_TRUE(store->addPupil(QStringLiteral("Anna")).isEmpty());
        anna = store->pupil();
        // Ich at mittel and Anna at leicht, in turn.
        for (int i = 1; i <= kTasks; ++i) {
            ProgressStore::Task task =
                Played("R", equations, QStringLiteral("Aufgabe %1 ").arg(i) + QString(300, QLatin1Char('x')));
            task.id = i;
            task.pupil = i % 2 ? 1 : anna;
            task.level = QString::fromUtf8(i % 2 ? "mittel" : "leicht");
            store->save(task);
        }
        ProgressStore::Task missed = Played("WR", equations, QStringLiteral("2x + 3 = 9"));
        missed.pupil = anna;
        missed.level = QStringLiteral("leicht");
        missed.value = QStringLiteral("gleichung 2 3 0 9");
        store->save(missed);
    }
    int onPage = 0;
    ASSERT_NO_FATAL_FAILURE(DamageOnePageOfTasks(path(), onPage));

    auto store = OpenProgressStore(path());
    ASSERT_TRUE(store->notice().contains(QStringLiteral("gerettet"))) << store->notice().toStdString();
    // Both pupils, Anna chosen last as before.
    std::vector<QString> names;
    for (const ProgressStore::Pupil &pupil : store->pupils())
        names.push_back(pupil.name);
    EXPECT_EQ(names, (std::vector<QString>{QStringLiteral("Anna"), QStringLiteral("Ich")}));
    EXPECT_EQ(store->pupil(), anna);
    // Each pupil's tasks at their level only, together every task the file still gave.
    const auto tasks = [&store, &equations](const char *level) {
        return static_cast<int>(store->latestResults(equations, 1000, QString::fromUtf8(level)).size());
    };
    const int hers = tasks("leicht");
    EXPECT_EQ(tasks("mittel"), 0);
    EXPECT_EQ(store->dueTasks(DayNumberOf(kToday.addDays(1))).size(), 1u);
    store->choosePupil(1);
    const int mine = tasks("mittel");
    EXPECT_EQ(tasks("leicht"), 0);
    EXPECT_TRUE(store->dueTasks(DayNumberOf(kToday.addDays(1))).empty());
    EXPECT_GT(hers, 0);
    EXPECT_GT(mine, 0);
    EXPECT_EQ(hers + mine, kTasks + 1 - onPage);
    // The task due comes back as it was kept, at its level.
    store->choosePupil(anna);
    const std::vector<ProgressStore::DueTask> due = store->dueTasks(DayNumberOf(kToday.addDays(1)));
    ASSERT_EQ(due.size(), 1u);
    EXPECT_EQ(due.front().level, "leicht");
    EXPECT_EQ(due.front().value, "gleichung 2 3 0 9");
}

// ---- Time: the local date when the task was set, with its offset ---------

// Tasks set around midnight and the change to summer time; what each zone stores.
TEST_F(ProgressFile, KeepsTheLocalTimeOfSettingWithItsOffset)
{
    struct Case {
        QDateTime set;     // local time of this process's zone
        const char *kept;  // as the record stores it
        QDate day;         // whose count it enters
    };
    const QByteArray zone = QTimeZone::systemTimeZoneId();
    const QDate sunday(2025, 3, 30);  // summer time begins in Europe at 01:00 UTC
    const auto local = [](QDate day, int h, int m, int s) { return QDateTime(day, QTime(h, m, s)); };
    std::map<QByteArray, std::vector<Case>> zones = {
        {"Europe/Berlin",
         {{local(sunday.addDays(-1), 23, 59, 59), "2025-03-29T23:59:59+01:00", sunday.addDays(-1)},
          {local(sunday, 0, 0, 0), "2025-03-30T00:00:00+01:00", sunday},
          {local(sunday, 1, 59, 59), "2025-03-30T01:59:59+01:00", sunday},
          {local(sunday, 3, 0, 0), "2025-03-30T03:00:00+02:00", sunday},
          {local(QDate(2025, 10, 26), 0, 30, 0), "2025-10-26T00:30:00+02:00", QDate(2025, 10, 26)}}},
        // UTC+14: a task at half past midnight is of the day before in UTC.
        {"Pacific/Kiritimati",
         {{local(sunday, 0, 30, 0), "2025-03-30T00:30:00+14:00", sunday},
          {local(sunday.addDays(-1), 23, 30, 0), "2025-03-29T23:30:00+14:00", sunday.addDays(-1)}}},
        // UTC−10: a task late in the evening is of the next day in UTC.
        {"Pacific/Honolulu",
         {{local(sunday, 23, 30, 0), "2025-03-30T23:30:00-10:00", sunday},
          {local(sunday, 0, 30, 0), "2025-03-30T00:30:00-10:00", sunday}}},
        {"UTC",
         {{local(sunday, 0, 30, 0), "2025-03-30T00:30:00Z", sunday},
          {local(sunday, 23, 59, 59), "2025-03-30T23:59:59Z", sunday}}},
    };
    zones["Etc/UTC"] = zones["UTC"];
    if (!zones.count(zone))
        GTEST_SKIP() << "no cases for the zone " << zone.toStdString();
    auto store = OpenProgressStore(path());
    std::map<QDate, int> perDay;
    for (const Case &c : zones[zone]) {
        ProgressStore::Task task = Played("R");
        task.time = c.set;
        store->save(task);
        ++perDay[c.day];
    }
    for (const auto &[day, tasks] : perDay)
        EXPECT_EQ(Counts(*store, trainer::kEquations, day)[0], tasks) << day.toString(Qt::ISODate).toStdString();
    const QString csv = m_dir.filePath(QStringLiteral("zeiten.csv"));
    ASSERT_TRUE(store->writeCsv(csv));
    const QByteArray text = Read(csv);
    for (const Case &c : zones[zone])
        EXPECT_TRUE(text.contains(QByteArray("\n") + c.kept + ";")) << c.kept;
}

// A trainer's task is stamped with the local time and its offset, so it counts
// on the pupil's day whatever the zone.
TEST_F(ProgressFile, ATrainersTaskCountsOnTheLocalDay)
{
    auto store = OpenProgressStore(path());
    SetPracticeRecord(store.get());
    PracticeLog log;
    log.newTask(trainer::kEquations, QStringLiteral("2x = 4"));
    log.checked(true);
    SetPracticeRecord(nullptr);
    const QDateTime now = QDateTime::currentDateTime();
    const QString csv = m_dir.filePath(QStringLiteral("heute.csv"));
    ASSERT_TRUE(store->writeCsv(csv));
    const QString row = QString::fromUtf8(Read(csv).split('\n').value(1));
    const QDateTime kept = QDateTime::fromString(row.section(QLatin1Char(';'), 0, 0), Qt::ISODate);
    ASSERT_TRUE(kept.isValid()) << row.toStdString();
    EXPECT_EQ(kept.offsetFromUtc(), now.offsetFromUtc()) << row.toStdString();
    EXPECT_LE(std::abs(kept.secsTo(now)), 60);
    EXPECT_EQ(row.left(10), kept.date().toString(Qt::ISODate));
    EXPECT_EQ(Counts(*store, trainer::kEquations, kept.date())[0], 1);
}

// ---- The CSV file --------------------------------------------------------

// The fields of a CSV line (";" between them, RFC 4180 quoting).
QStringList CsvFields(const QString &line)
{
    QStringList fields{QString()};
    bool quoted = false;
    for (int i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (quoted && c == QLatin1Char('"') && i + 1 < line.size() && line[i + 1] == QLatin1Char('"'))
            fields.back() += line[++i];
        else if (c == QLatin1Char('"'))
            quoted = !quoted;
        else if (c == QLatin1Char(';') && !quoted)
            fields << QString();
        else if (c != QLatin1Char('\r') || quoted)
            fields.back() += c;
    }
    return fields;
}

// Each column, found by its head, holds each task's own events.
TEST_F(ProgressFile, EachCsvColumnHoldsWhatItsHeadSays)
{
    struct Case {
        const char *events;
        const char *task;
        const char *mistake;
        const char *result;
        const char *hints;
        const char *solution;
    };
    const Case cases[] = {
        {"R", "2x = 4", "", "auf Anhieb richtig", "0", "nein"},
        {"HHW", "3x + 1 = 7", "Vorzeichen", "offen", "2", "nein"},
        {"WS", "5x = 10", "Rechenfehler", "mit Lösungsweg", "0", "ja"},
        {"HWR", "x + 1 = 2", "Umkehraufgabe", "später richtig", "1", "nein"},
        {"HHHSR", "7x = 0", "", "mit Lösungsweg", "3", "ja"},
    };
    auto store = OpenProgressStore(path());
    int minute = 0;
    for (const Case &c : cases) {
        ProgressStore::Task task = Played("", QStringLiteral("Steigung ausrechnen"), QString::fromUtf8(c.task));
        for (const char *e = c.events; *e; ++e) {
            if (*e == 'W')
                task.progress = AfterCheck(task.progress, false, c.mistake);
            else if (*e == 'R')
                task.progress = AfterCheck(task.progress, true);
            else if (*e == 'H')
                task.progress = AfterHint(task.progress);
            else
                task.progress = AfterWorkedSolution(task.progress);
        }
        task.time = QDateTime(QDate(2025, 5, 6), QTime(8, minute++));
        store->save(task);
    }
    const QString csv = m_dir.filePath(QStringLiteral("spalten.csv"));
    ASSERT_TRUE(store->writeCsv(csv));
    const QStringList lines = QString::fromUtf8(Read(csv)).remove(QChar(0xfeff)).split(QLatin1Char('\n'));
    const QStringList head = CsvFields(lines[0]);
    const auto column = [&](const char *name) {
        const int at = static_cast<int>(head.indexOf(QString::fromUtf8(name)));
        EXPECT_GE(at, 0) << name;
        return at;
    };
    const int task = column("Aufgabe"), trainer = column("Trainer"), result = column("Ergebnis"),
              hints = column("Hinweise"), solution = column("Lösungsweg gezeigt"),
              mistake = column("Erster benannter Fehler"), time = column("Zeit");
    ASSERT_EQ(lines.size(), static_cast<int>(std::size(cases)) + 2);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case &c = cases[i];
        SCOPED_TRACE(c.task);
        const QStringList row = CsvFields(lines[static_cast<int>(i) + 1]);
        ASSERT_EQ(row.size(), head.size());
        EXPECT_EQ(row[task], QString::fromUtf8(c.task));
        EXPECT_EQ(row[trainer], "Steigung ausrechnen");
        EXPECT_EQ(row[result], QString::fromUtf8(c.result));
        EXPECT_EQ(row[hints], QString::fromUtf8(c.hints));
        EXPECT_EQ(row[solution], QString::fromUtf8(c.solution));
        EXPECT_EQ(row[mistake], QString::fromUtf8(c.mistake));
        EXPECT_TRUE(row[time].startsWith(QStringLiteral("2025-05-06T08:0%1:00").arg(i))) << row[time].toStdString();
    }
}

// Cancelled at any point, the export leaves no file and an earlier one as it was.
TEST_F(ProgressFile, ACancelledCsvExportLeavesNoFile)
{
    auto store = OpenProgressStore(path());
    for (int i = 0; i < 10000; ++i)
        store->save(Played(i % 2 ? "R" : "W"));
    const QString csv = m_dir.filePath(QStringLiteral("abgebrochen.csv"));
    for (const qint64 cancelAt : {qint64{4096}, qint64{8192}, qint64{10000}}) {
        SCOPED_TRACE(cancelAt);
        std::vector<std::pair<qint64, qint64>> heard;
        EXPECT_FALSE(store->writeCsv(csv, [&](qint64 done, qint64 total) {
            heard.emplace_back(done, total);
            return done < cancelAt;
        }));
        EXPECT_FALSE(QFile::exists(csv));
        ASSERT_FALSE(heard.empty());
        EXPECT_EQ(heard.back(), std::make_pair(cancelAt, qint64{10000}));
    }
    Write(csv, "frühere Datei");
    EXPECT_FALSE(store->writeCsv(csv, [](qint64, qint64) { return false; }));
    EXPECT_EQ(Read(csv), "frühere Datei");
    std::vector<qint64> heard;
    EXPECT_TRUE(store->writeCsv(csv, [&](qint64 done, qint64) {
        heard.push_back(done);
        return true;
    }));
    EXPECT_EQ(heard, (std::vector<qint64>{4096, 8192, 10000}));
    EXPECT_EQ(Read(csv).count('\n'), 10001);
}

} // namespace
