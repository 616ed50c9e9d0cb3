// The equation trainer's handlers.
#include "helpers/chance.h"
#include "rules/levels.h"
#include "trainers/levelchoice.h"
#include "trainers/registry.h"
#include "trainers/unit2.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace {
void BM_EquationNewTask(benchmark::State &state)
{
    SetTickSource([] { return std::uint32_t{12345}; });
    TForm2 form;
    for (auto _ : state)
        form.Button2Click();
    SetTickSource({});
}
BENCHMARK(BM_EquationNewTask);

// A new task at schwer: drawn until it fits, its way worked out for the rows it needs,
// the worksheet laid out again. Budget: 1 ms of processor time.
void BM_EquationNewTaskAtSchwer(benchmark::State &state)
{
    SetTickSource([] { return std::uint32_t{12345}; });
    ChooseLevel(trainer::kEquations, Level::Hard);
    TForm2 form;
    for (auto _ : state)
        form.Button2Click();
    ResetLevels();
    SetTickSource({});
}
BENCHMARK(BM_EquationNewTaskAtSchwer)->MeasureProcessCPUTime();

// The draw alone at each level.
void BM_DrawEquationAt(benchmark::State &state)
{
    RandomSource random(4711);
    const Level level = kLevels[static_cast<std::size_t>(state.range(0))];
    for (auto _ : state)
        benchmark::DoNotOptimize(DrawEquationAt(random, level, false));
}
BENCHMARK(BM_DrawEquationAt)->DenseRange(0, 2);
} // namespace
