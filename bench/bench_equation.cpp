// The equation trainer's handlers.
#include "helpers/chance.h"
#include "trainers/unit2.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace {
void BM_EquationNewTask(benchmark::State &state)
{
    // The tick source returns 12345 at every call until the empty function after the loop takes
    // its place.
    SetTickSource([] { return std::uint32_t{12345}; });
    TForm2 form;
    for (auto _ : state)
        form.Button2Click();
    SetTickSource({});
}
BENCHMARK(BM_EquationNewTask);
} // namespace
