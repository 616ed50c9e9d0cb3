// The record of practice in its SQLite file: what it keeps, and every way the
// file or its folder can fail. Each test keeps its files in a folder of its own.

#include "record/progress.h"
#include "trainers/registry.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <chrono>
#include <future>
#include <thread>

#include <unistd.h>

namespace {

const QDate kToday = QDate::currentDate();

// A task of a trainer after its events: R a check with everything right, W
// one without, H a hint, S the worked solution.
ProgressStore::Task Played(const char *events, const QString &trainer = QStringLiteral("Gleichungen"),
                           const QString &task = QStringLiteral("3x + 7 = 1x - 5"))
{
    ProgressStore::Task played{NewTaskId(), QDateTime::currentDateTime(), trainer, task, {}};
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
std::array<int, 4> Counts(ProgressStore &store, const char *trainer = "Gleichungen", QDate day = kToday)
{
    return store.countsOn(day, QString::fromUtf8(trainer)).byResult;
}

QByteArray Read(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void Write(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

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
        ProgressStore store(path());
        EXPECT_TRUE(store.lasting());
        EXPECT_EQ(store.notice(), "");
        ProgressStore::Task later = Played("W");
        store.save(later);
        later.progress = AfterCheck(later.progress, true);
        store.save(later);  // the same task again: counted once, as it stands now
        for (const char *events : {"R", "W", "S", "HR"})
            store.save(Played(events));
        store.save(Played("R", QStringLiteral("Einsetzungsgleichheit")));
        EXPECT_EQ(Counts(store), (std::array<int, 4>{1, 2, 1, 1}));
    }
    EXPECT_TRUE(QFile::exists(path()));
    ProgressStore again(path());
    EXPECT_EQ(again.notice(), "");
    EXPECT_EQ(Counts(again), (std::array<int, 4>{1, 2, 1, 1}));
    EXPECT_EQ(Counts(again, "Einsetzungsgleichheit"), (std::array<int, 4>{1, 0, 0, 0}));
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
        ProgressStore store(path());
        EXPECT_TRUE(store.notice().isEmpty()) << store.notice().toStdString();
        for (const TrainerEntry &entry : Trainers())
            counted[QString::fromUtf8(entry.name)] = Counts(store, entry.id, day);
        ASSERT_TRUE(store.writeCsv(m_dir.filePath(QStringLiteral("alle.csv"))));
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
    for (const TrainerEntry &entry : Trainers()) {
        EXPECT_TRUE(csv.contains(QStringLiteral(";%1;").arg(QString::fromUtf8(entry.name)))) << entry.name;
        EXPECT_FALSE(csv.contains(QStringLiteral(";%1;").arg(QString::fromLatin1(entry.id)))) << entry.id;
    }
    // Opened again, nothing changes.
    { ProgressStore again(path()); }
    EXPECT_EQ(Rows(path()), after);
}

TEST_F(ProgressFile, CountsTheTasksOfTheDayAsked)
{
    ProgressStore store(path());
    ProgressStore::Task yesterday = Played("R");
    yesterday.time = yesterday.time.addDays(-1);
    ProgressStore::Task lateYesterday = Played("W");
    lateYesterday.time = QDateTime(kToday.addDays(-1), QTime(23, 59, 59));
    ProgressStore::Task early = Played("S");
    early.time = QDateTime(kToday, QTime(0, 0));
    for (const ProgressStore::Task &task : {yesterday, lateYesterday, early, Played("R")})
        store.save(task);
    EXPECT_EQ(Counts(store), (std::array<int, 4>{1, 0, 1, 0}));
    EXPECT_EQ(Counts(store, "Gleichungen", kToday.addDays(-1)), (std::array<int, 4>{1, 0, 0, 1}));
    EXPECT_EQ(Counts(store, "Gleichungen", kToday.addDays(-2)), (std::array<int, 4>{0, 0, 0, 0}));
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
        ProgressStore store(path());
        EXPECT_TRUE(store.lasting());
        EXPECT_EQ(store.notice(), "Die Datei mit dem bisherigen Fortschritt war beschädigt. Sie heißt jetzt "
                                  "„fortschritt.sqlite.defekt“, und der Fortschritt wird in einer neuen Datei "
                                  "aufgezeichnet.");
        EXPECT_EQ(Read(damagedPath()), content);
        EXPECT_FALSE(QFile::exists(path() + QStringLiteral("-journal")));
        store.save(Played("R"));
        EXPECT_EQ(Counts(store), (std::array<int, 4>{1, 0, 0, 0}));
    }
    ProgressStore again(path());
    EXPECT_EQ(again.notice(), "");
    EXPECT_EQ(Counts(again), (std::array<int, 4>{1, 0, 0, 0}));
}

TEST_F(ProgressFile, PutsADatabaseDamagedInsideAsideWhenItIsRead)
{
    {
        ProgressStore store(path());
        for (int i = 0; i < 10; ++i)
            store.save(Played("W", QStringLiteral("Gleichungen"), QString(2000, QLatin1Char('x'))));
    }
    // The first page, with the schema, stays whole; the pages of the rows do not.
    QFile file(path());
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    const qint64 size = file.size();
    ASSERT_GT(size, 3 * 4096);
    file.seek(4096);
    file.write(QByteArray(size - 4096, '\xa5'));
    file.close();

    ProgressStore store(path());
    EXPECT_EQ(Counts(store), (std::array<int, 4>{0, 0, 0, 0}));
    EXPECT_TRUE(store.lasting());
    EXPECT_EQ(store.notice().count(QStringLiteral("beschädigt")), 1);
    EXPECT_EQ(QFileInfo(damagedPath()).size(), size);
    store.save(Played("WR"));
    EXPECT_EQ(Counts(store), (std::array<int, 4>{0, 1, 0, 0}));
    EXPECT_EQ(store.notice().count(QStringLiteral("beschädigt")), 1);
}

TEST_F(ProgressFile, KeepsTheRecordInMemoryWhereTheFolderCannotBeMade)
{
    Write(m_dir.filePath(QStringLiteral("Quadrilo")), "eine Datei, wo der Ordner sein sollte");
    ProgressStore store(path());
    EXPECT_FALSE(store.lasting());
    EXPECT_EQ(store.notice(), QStringLiteral("Der Fortschritt kann nicht gespeichert werden, weil sich in den Ordner "
                                             "„%1“ nicht schreiben lässt. Er wird nur aufgezeichnet, bis das "
                                             "Programm endet.")
                                  .arg(QDir::toNativeSeparators(m_dir.filePath(QStringLiteral("Quadrilo")))));
    store.save(Played("R"));
    store.save(Played("W"));
    EXPECT_EQ(Counts(store), (std::array<int, 4>{1, 0, 0, 1}));
    EXPECT_TRUE(store.clear());
    EXPECT_EQ(Counts(store), (std::array<int, 4>{0, 0, 0, 0}));
    EXPECT_EQ(store.notice().count(QStringLiteral("nicht gespeichert")), 1);
}

TEST_F(ProgressFile, KeepsTheRecordInMemoryWhereTheFolderIsReadOnly)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "the superuser may write into any folder";
    {
        ProgressStore store(path());
        store.save(Played("R"));
    }
    const QString folder = QFileInfo(path()).absolutePath();
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
    {
        ProgressStore store(path());
        EXPECT_FALSE(store.lasting());
        EXPECT_EQ(store.notice().count(QStringLiteral("nicht gespeichert")), 1);
        // What was kept before still counts; what is new lasts for this run.
        store.save(Played("W"));
        EXPECT_EQ(Counts(store), (std::array<int, 4>{1, 0, 0, 1}));
    }
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    ProgressStore again(path());
    EXPECT_EQ(Counts(again), (std::array<int, 4>{1, 0, 0, 0}));
}

TEST_F(ProgressFile, TwoCopiesOfTheProgramBothWrite)
{
    ProgressStore first(path()), second(path());
    for (int i = 0; i < 5; ++i) {
        ProgressStore::Task task = Played("W");
        first.save(task);
        second.save(Played("R"));
        task.progress = AfterCheck(task.progress, true);
        first.save(task);
    }
    EXPECT_EQ(Counts(first), (std::array<int, 4>{5, 5, 0, 0}));
    EXPECT_EQ(Counts(second), (std::array<int, 4>{5, 5, 0, 0}));
}

TEST_F(ProgressFile, WaitsWhileTheOtherCopyWrites)
{
    ProgressStore store(path());
    std::promise<void> locked;
    std::thread other([&] {
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("otherCopy"));
            db.setDatabaseName(path());
            ASSERT_TRUE(db.open());
            QSqlQuery query(db);
            EXPECT_TRUE(query.exec(QStringLiteral("BEGIN IMMEDIATE")));
            EXPECT_TRUE(query.exec(QStringLiteral("INSERT INTO attempts VALUES (7, '%1T12:00:00Z', 'Gleichungen', "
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
    store.save(Played("R"));
    other.join();
    EXPECT_EQ(Counts(store), (std::array<int, 4>{1, 0, 0, 1}));
}

TEST_F(ProgressFile, WritesEveryTaskAsCsvWithTheTextsAsTheyWere)
{
    ProgressStore store(path());
    ProgressStore::Task first = Played("HW", QStringLiteral("Gleichungen"), QStringLiteral("-3x + 7 = 2x - 5"));
    first.time = QDateTime(QDate(2025, 3, 14), QTime(10, 22, 5), Qt::OffsetFromUTC, 3600);
    first.progress = AfterCheck(first.progress, false, "Vorzeichen; beim \"Umformen\"");
    first.progress = AfterWorkedSolution(first.progress);
    ProgressStore::Task second = Played("R", QStringLiteral("Einsetzungsgleichheit"),
                                        QStringLiteral("x'); DROP TABLE attempts; --"));
    second.time = QDateTime(QDate(2025, 3, 14), QTime(11, 0, 0), Qt::OffsetFromUTC, 3600);
    store.save(second);
    store.save(first);

    const QString csv = m_dir.filePath(QStringLiteral("export.csv"));
    ASSERT_TRUE(store.writeCsv(csv));
    EXPECT_EQ(Read(csv).toStdString(), "\xEF\xBB\xBF"
                         "Zeit;Trainer;Aufgabe;Ergebnis;Hinweise;Lösungsweg gezeigt;Erster benannter Fehler\r\n"
                         "2025-03-14T10:22:05+01:00;Gleichungen;-3x + 7 = 2x - 5;mit Lösungsweg;1;ja;"
                         "\"Vorzeichen; beim \"\"Umformen\"\"\"\r\n"
                         "2025-03-14T11:00:00+01:00;Einsetzungsgleichheit;\"x'); DROP TABLE attempts; --\";"
                         "auf Anhieb richtig;0;nein;\r\n");
    EXPECT_FALSE(store.writeCsv(m_dir.filePath(QStringLiteral("kein/Ordner/export.csv"))));
}

TEST_F(ProgressFile, ClearDeletesEveryTask)
{
    ProgressStore store(path());
    store.save(Played("R"));
    store.save(Played("W", QStringLiteral("Steigung ausrechnen"), QString()));
    EXPECT_EQ(Counts(store, "Steigung ausrechnen"), (std::array<int, 4>{0, 0, 0, 1}));
    EXPECT_TRUE(store.clear());
    EXPECT_EQ(Counts(store), (std::array<int, 4>{0, 0, 0, 0}));
    ProgressStore again(path());
    EXPECT_EQ(Counts(again, "Steigung ausrechnen"), (std::array<int, 4>{0, 0, 0, 0}));
}

} // namespace
