// The record of practice: the start page's counts of a day for all eight
// tiles and opening the record (100,000 tasks); a check and the CSV export
// with 1,000,000 tasks in the record.
#include "record/progress.h"
#include "trainers/registry.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <fstream>
#include <string>
#include <vector>

namespace {
// The trainers' ids, as the record keys them.
const std::vector<QString> kTrainers = [] {
    std::vector<QString> ids;
    for (const TrainerEntry &entry : Trainers())
        ids.push_back(QString::fromLatin1(entry.id));
    return ids;
}();

// A record of `tasks` tasks of all eight trainers: spread over the last
// `days` days, or all of today when `days` is 1; every fourth task begins
// with a minus, as equations do.
class Record
{
public:
    Record(int tasks, int days)
    {
        { auto create = OpenProgressStore(path()); }
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fill"));
            db.setDatabaseName(path());
            db.open();
            QSqlQuery query(db);
            QString trainers = QStringLiteral("CASE i % %1").arg(kTrainers.size());
            for (std::size_t t = 0; t < kTrainers.size(); ++t)
                trainers += QStringLiteral(" WHEN %1 THEN '%2'").arg(t).arg(kTrainers[t]);
            trainers += QStringLiteral(" END");
            QString results = QStringLiteral("CASE i % 4");
            for (int r = 0; r < 4; ++r)
                results += QStringLiteral(" WHEN %1 THEN '%2'").arg(r).arg(QString::fromUtf8(ResultText(kTaskResults[r])));
            results += QStringLiteral(" END");
            const QString sql =
                QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                               "INSERT INTO attempts (id, time, trainer, task, result, hints, solution_shown, "
                               "first_mistake) SELECT i, "
                               "strftime('%Y-%m-%dT%H:%M:%S', 'now', 'localtime', '-' || (i % %2) || ' days', "
                               "'-' || (i % 3600) || ' seconds') || '+01:00', %3, "
                               "printf(CASE i % 4 WHEN 0 THEN '-%d x + 7 = 3x - %d' ELSE '%d x + 7 = 3x - %d' END, "
                               "i % 50, i % 13), %4, i % 3, i % 4 = 2, CASE i % 5 WHEN 0 THEN 'Vorzeichen' ELSE '' END "
                               "FROM n ORDER BY 2")
                    .arg(tasks)
                    .arg(days)
                    .arg(trainers, results);
            if (!query.exec(sql))
                qFatal("filling the record failed: %s", qPrintable(query.lastError().text()));
        }
        QSqlDatabase::removeDatabase(QStringLiteral("fill"));
    }

    QString path() const { return m_dir.filePath(QStringLiteral("Quadrilo/fortschritt.sqlite")); }

private:
    // The directory is deleted with this object, so a Record must outlive the stores opened on its
    // path; the benchmarks declare it first.
    QTemporaryDir m_dir;
};

// Peak resident memory since the last reset, in bytes; resetting needs Linux 4.0.
qint64 PeakMemory()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stoll(line.substr(6)) * 1024;
    return 0;
}
qint64 CurrentMemory()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stoll(line.substr(6)) * 1024;
    return 0;
}
void ResetPeakMemory() { std::ofstream("/proc/self/clear_refs") << "5"; }

void BM_ProgressCountsOfToday(benchmark::State &state)
{
    const Record record(100000, static_cast<int>(state.range(0)));
    auto store = OpenProgressStore(record.path());
    const QDate today = QDate::currentDate();
    int tasks = 0;
    for (auto _ : state) {
        for (const QString &trainer : kTrainers)
            tasks += store->countsOn(today, trainer).tasks();
        benchmark::DoNotOptimize(tasks);
    }
    state.counters["today"] = static_cast<double>(tasks) / static_cast<double>(state.iterations());
}
// Practice over a school year, and the worst case: everything today.
BENCHMARK(BM_ProgressCountsOfToday)->Arg(365)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_ProgressOpen(benchmark::State &state)
{
    const Record record(100000, 365);
    for (auto _ : state) {
        auto store = OpenProgressStore(record.path());
        benchmark::DoNotOptimize(store->lasting());
    }
}
BENCHMARK(BM_ProgressOpen)->Unit(benchmark::kMillisecond);

// One check as a trainer reports it: a new task's first check (a new row),
// or a later check of the same task (its row changed), with 1,000,000 tasks
// in the record. The CPU time is the window thread's: the benchmark's own.
void BM_ProgressCheck(benchmark::State &state)
{
    const Record record(1000000, 365);
    auto store = OpenProgressStore(record.path());
    const bool again = state.range(0) != 0;
    ProgressStore::Task task;
    task.id = NewTaskId();
    task.time = QDateTime::currentDateTime();
    task.trainer = kTrainers[0];
    task.task = QStringLiteral("-3x + 7 = 2x - 5");
    for (auto _ : state) {
        if (!again)
            task.id = NewTaskId();
        task.progress = AfterCheck(task.progress, false, "Vorzeichen");
        store->save(task);
    }
    if (store->waiting() != 0 || !store->notice().isEmpty())
        state.SkipWithError("the record did not write");
}
BENCHMARK(BM_ProgressCheck)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The CSV file of 1,000,000 tasks, as "Fortschritt als CSV speichern …"
// writes it; peak_MiB is how far the resident memory rose above where it was.
void BM_ProgressCsvExport(benchmark::State &state)
{
    const Record record(1000000, 365);
    auto store = OpenProgressStore(record.path());
    const QString csv = record.path() + QStringLiteral(".csv");
    qint64 rise = 0;
    for (auto _ : state) {
        const qint64 before = CurrentMemory();
        ResetPeakMemory();
        if (!store->writeCsv(csv, [](qint64, qint64) { return true; }))
            state.SkipWithError("the export failed");
        rise = std::max(rise, PeakMemory() - before);
    }
    state.counters["peak_MiB"] = static_cast<double>(rise) / (1 << 20);
    state.counters["file_MiB"] = static_cast<double>(QFile(csv).size()) / (1 << 20);
}
BENCHMARK(BM_ProgressCsvExport)->Unit(benchmark::kMillisecond)->Iterations(3);
} // namespace
