// A 20-task worksheet of every trainer: drawing its tasks and writing the PDF.
#include "trainers/registry.h"
#include "worksheets/sheet.h"
#include "worksheets/sheetpaint.h"

#include <QBuffer>
#include <QPdfWriter>

#include <benchmark/benchmark.h>

namespace {
void BM_Sheet(benchmark::State &state)
{
    const TrainerEntry &trainer = Trainers()[static_cast<std::size_t>(state.range(0))];
    int version = 1;
    for (auto _ : state) {
        const Sheet sheet = MakeSheet(trainer, kMostTasks, version++ % kLastVersion + 1, false);
        QBuffer pdf;
        pdf.open(QIODevice::WriteOnly);
        {
            QPdfWriter writer(&pdf);
            PaintSheet(sheet, writer);
        }
        benchmark::DoNotOptimize(pdf.size());
    }
    state.SetLabel(trainer.id);
}
BENCHMARK(BM_Sheet)->DenseRange(0, 7)->Unit(benchmark::kMillisecond);
} // namespace
