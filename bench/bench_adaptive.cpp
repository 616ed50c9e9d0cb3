// The start page of one pupil in a classroom's record: 1,000,000 tasks of 30
// pupils, 500 due again today. What the page reads of the record: every
// tile's counts of today and latest tasks, the tasks due, the pupil's name.
#include "bigrecord.h"

#include "record/progress.h"
#include "trainers/registry.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {
void BM_StartPageOfAPupil(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Quadrilo/fortschritt.sqlite"));
    FillRecord(path, 1000000, 30, 500);
    auto store = OpenProgressStore(path);
    const QDate today = QDate::currentDate();
    const std::int64_t day = DayNumberOf(today);
    int tasks = 0;
    for (auto _ : state) {
        for (const TrainerEntry &entry : Trainers()) {
            const QString id = QString::fromLatin1(entry.id);
            tasks += store->countsOn(today, id).tasks();
            tasks += static_cast<int>(store->latestResults(id, 10, QStringLiteral("mittel")).size());
        }
        tasks += store->dueCount(day);
        benchmark::DoNotOptimize(store->pupilName());
        benchmark::DoNotOptimize(tasks);
    }
    state.counters["due"] = store->dueCount(day);
}
BENCHMARK(BM_StartPageOfAPupil)->Unit(benchmark::kMillisecond);
} // namespace
