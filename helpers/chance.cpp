#include "helpers/chance.h"

#include <chrono>
#include <random>
#include <utility>

namespace {

struct RandomSource {
    std::uint32_t seed = 0;
    bool stale = true;  // the generator has not yet been initialised from seed
    std::mt19937 generator;
    std::function<std::uint32_t()> tick;
};

RandomSource &Source()
{
    static RandomSource source;
    return source;
}

std::uint32_t MillisecondTicks()
{
    const auto since = std::chrono::steady_clock::now().time_since_epoch();
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(since).count();
    return static_cast<std::uint32_t>(ms);
}

} // namespace

std::int32_t RandomBelow(std::int32_t n)
{
    RandomSource &source = Source();
    if (source.stale) {
        source.generator.seed(source.seed);
        source.stale = false;
    }
    const std::uint64_t u = static_cast<std::uint32_t>(source.generator());
    return static_cast<std::int32_t>((static_cast<std::uint64_t>(static_cast<std::uint32_t>(n)) * u) >> 32);
}

std::int32_t RandomNonZero(std::int32_t n, std::int32_t offset)
{
    std::int32_t value;
    do
        value = RandomBelow(n) - offset;
    while (value == 0);
    return value;
}

void Reseed()
{
    RandomSource &source = Source();
    source.seed = source.tick ? source.tick() : MillisecondTicks();
    // Initialised lazily, so reseeds without a draw between them cost nothing and act as the last one.
    source.stale = true;
}

void SetTickSource(std::function<std::uint32_t()> tick)
{
    Source().tick = std::move(tick);
}
