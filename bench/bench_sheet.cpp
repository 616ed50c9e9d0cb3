// A 20-task worksheet of every trainer: drawing its tasks and writing the PDF.
#include "worksheets/sheet.h"
#include "worksheets/sheetpaint.h"

#include <QBuffer>
#include <QPdfWriter>

#include <benchmark/benchmark.h>

namespace {
void BM_Sheet(benchmark::State &state)
{
    const auto trainer = static_cast<SheetTrainer>(state.range(0));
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
    state.SetLabel(SheetTrainers()[static_cast<std::size_t>(state.range(0))].option);
}
BENCHMARK(BM_Sheet)->DenseRange(0, 7)->Unit(benchmark::kMillisecond);
} // namespace
