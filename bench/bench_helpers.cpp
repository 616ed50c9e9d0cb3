// The plain helpers: number texts, reading typed numbers, rounding, chance.
#include "helpers/chance.h"
#include "helpers/numtext.h"
#include "helpers/parse.h"
#include "helpers/rounding.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

namespace {
void BM_IntegerText(benchmark::State &state)
{
    // The start is the smallest 32-bit integer, but the variable has 64 bits, so adding 65537 a
    // pass gives new texts without wrapping at the 32-bit end.
    std::int64_t value = -2147483648LL;
    for (auto _ : state) {
        benchmark::DoNotOptimize(IntegerText(value));
        value += 65537;
    }
}
BENCHMARK(BM_IntegerText);

void BM_FixedText(benchmark::State &state)
{
    // The start and the step of 0.125 are exact in binary, so the value gathers no error; -12.375
    // lies halfway between two texts of two places.
    double value = -12.375;
    for (auto _ : state) {
        benchmark::DoNotOptimize(FixedText(value, 0, 2));
        value += 0.125;
    }
}
BENCHMARK(BM_FixedText);

void BM_ParseInteger(benchmark::State &state)
{
    const std::string text = "-1234";
    for (auto _ : state) {
        // The position is handed to DoNotOptimize as well as the result, so that neither output
        // can be discarded.
        int errorPos = 0;
        benchmark::DoNotOptimize(ParseInteger(text, errorPos));
        benchmark::DoNotOptimize(errorPos);
    }
}
BENCHMARK(BM_ParseInteger);

void BM_ParseReal(benchmark::State &state)
{
    const std::string text = "-12.375";
    for (auto _ : state) {
        int errorPos = 0;
        benchmark::DoNotOptimize(ParseReal(text, errorPos));
        benchmark::DoNotOptimize(errorPos);
    }
}
BENCHMARK(BM_ParseReal);

void BM_RoundHalfEven(benchmark::State &state)
{
    // Steps of 0.25 from -1000.5 make one value in four a tie: -1000.5, then -1000.25, -1000 and
    // -999.75.
    long double x = -1000.5L;
    for (auto _ : state) {
        benchmark::DoNotOptimize(RoundHalfEven(x));
        x += 0.25L;
    }
}
BENCHMARK(BM_RoundHalfEven);

void BM_RandomBelow(benchmark::State &state)
{
    SetTickSource([] { return std::uint32_t{12345}; });
    Reseed();
    for (auto _ : state)
        benchmark::DoNotOptimize(RandomBelow(50));
    SetTickSource({});
}
BENCHMARK(BM_RandomBelow);
} // namespace
