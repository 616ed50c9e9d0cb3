// The record of practice with 100,000 recorded tasks: the start page's
// counts of a day for all eight tiles, and opening the record at start.
#include "record/progress.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariantList>

#include <benchmark/benchmark.h>

namespace {
constexpr int kTasks = 100000;
const QString kTrainers[] = {"Gleichungen", "Einsetzungsgleichheit", "Graph Zeichnen", "Funktionsgleichung",
                             "Funktionsgleichung aus zwei Punkten", "Proportionale Funktionen",
                             "Steigung ausrechnen", "Y-Achsenabschnitt"};

// A record of kTasks tasks of all eight trainers: spread over the last
// `days` days, or all of today when `days` is 1.
class Record
{
public:
    explicit Record(int days)
    {
        { ProgressStore create(path()); }
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fill"));
            db.setDatabaseName(path());
            db.open();
            QVariantList ids, times, names, tasks, results, hints, shown, mistakes;
            const QDateTime now = QDateTime::currentDateTime();
            for (int i = 0; i < kTasks; ++i) {
                ids << NewTaskId();
                const QDateTime time = now.addDays(-(i % days)).addSecs(-(i % 3600));
                times << time.toOffsetFromUtc(time.offsetFromUtc()).toString(Qt::ISODate);
                names << kTrainers[i % 8];
                tasks << QStringLiteral("%1x + 7 = 3x - %2").arg(i % 50).arg(i % 13);
                results << QString::fromUtf8(ResultText(kTaskResults[i % 4]));
                hints << i % 3;
                shown << (i % 4 == 2 ? 1 : 0);
                mistakes << QStringLiteral("");
            }
            db.transaction();
            QSqlQuery insert(db);
            insert.prepare(QStringLiteral("INSERT INTO attempts (id, time, trainer, task, result, hints, "
                                          "solution_shown, first_mistake) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"));
            for (const QVariantList *column : {&ids, &times, &names, &tasks, &results, &hints, &shown, &mistakes})
                insert.addBindValue(*column);
            if (!insert.execBatch() || !db.commit())
                qFatal("filling the record failed: %s", qPrintable(insert.lastError().text()));
        }
        QSqlDatabase::removeDatabase(QStringLiteral("fill"));
    }

    QString path() const { return m_dir.filePath(QStringLiteral("Quadrilo/fortschritt.sqlite")); }

private:
    QTemporaryDir m_dir;
};

void BM_ProgressCountsOfToday(benchmark::State &state)
{
    const Record record(static_cast<int>(state.range(0)));
    ProgressStore store(record.path());
    const QDate today = QDate::currentDate();
    int tasks = 0;
    for (auto _ : state) {
        for (const QString &trainer : kTrainers)
            tasks += store.countsOn(today, trainer).tasks();
        benchmark::DoNotOptimize(tasks);
    }
    state.counters["today"] = static_cast<double>(tasks) / static_cast<double>(state.iterations());
}
// Practice over a school year, and the worst case: everything today.
BENCHMARK(BM_ProgressCountsOfToday)->Arg(365)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_ProgressOpen(benchmark::State &state)
{
    const Record record(365);
    for (auto _ : state) {
        ProgressStore store(record.path());
        benchmark::DoNotOptimize(store.lasting());
    }
}
BENCHMARK(BM_ProgressOpen)->Unit(benchmark::kMillisecond);
} // namespace
