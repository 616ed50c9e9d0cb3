// A 20-task worksheet of every trainer: drawing its tasks and writing the PDF
// with its results and worked solutions, as the command line writes it.
#include "trainers/registry.h"
#include "worksheets/sheet.h"
#include "worksheets/sheetpaint.h"

#include <benchmark/benchmark.h>

namespace {
void BM_Sheet(benchmark::State &state)
{
    const TrainerEntry &trainer = Trainers()[static_cast<std::size_t>(state.range(0))];
    int version = 1;
    for (auto _ : state) {
        const Sheet sheet = MakeSheet(trainer, kMostTasks, version++ % kLastVersion + 1, false);
        benchmark::DoNotOptimize(SheetPdf(sheet, SheetSolutions::With).size());
    }
    state.SetLabel(trainer.id);
}
BENCHMARK(BM_Sheet)->DenseRange(0, 7)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
} // namespace
