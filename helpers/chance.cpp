/*
 * Draws whole numbers from one lazily created source that lives for the whole program. Reseed only
 * stores a seed and marks the source stale; the next call of ProgramRandom rebuilds the generator
 * from it, so a reference kept from earlier continues the old sequence until then. Without a
 * Reseed the first draw uses seed 0 and is repeatable.
 */
#include "helpers/chance.h"

#include <chrono>
#include <utility>

namespace {

struct ProgramSource {
    std::uint32_t seed = 0;
    bool stale = true;  // the generator has not yet been initialised from seed
    RandomSource source;
    std::function<std::uint32_t()> tick;
};

ProgramSource &Program()
{
    static ProgramSource program;
    return program;
}

std::uint32_t MillisecondTicks()
{
    const auto since = std::chrono::steady_clock::now().time_since_epoch();
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(since).count();
    return static_cast<std::uint32_t>(ms);
}

} // namespace

std::int32_t RandomSource::Below(std::int32_t n)
{
    // Scales 32 random bits to the range by multiplying and keeping the upper half: for n = 6 and
    // u = 2^31 the product is 6 · 2^31, and the shift leaves 3. As u is below 2^32, the result
    // stays below n.
    const std::uint64_t u = static_cast<std::uint32_t>(m_generator());
    return static_cast<std::int32_t>((static_cast<std::uint64_t>(static_cast<std::uint32_t>(n)) * u) >> 32);
}

std::int32_t RandomSource::NonZero(std::int32_t n, std::int32_t offset)
{
    std::int32_t value;
    // Drawing again, instead of moving 0 to a neighbour, keeps the other values equally likely: n
    // = 7 and offset = 3 give -3 to 3 without 0.
    do
        value = Below(n) - offset;
    while (value == 0);
    return value;
}

RandomSource &ProgramRandom()
{
    ProgramSource &program = Program();
    if (program.stale) {
        program.source = RandomSource(program.seed);
        program.stale = false;
    }
    return program.source;
}

std::int32_t RandomBelow(std::int32_t n) { return ProgramRandom().Below(n); }

std::int32_t RandomNonZero(std::int32_t n, std::int32_t offset) { return ProgramRandom().NonZero(n, offset); }

void Reseed()
{
    ProgramSource &program = Program();
    program.seed = ClockTicks();
    // Initialised lazily, so reseeds without a draw between them cost nothing and act as the last one.
    program.stale = true;
}

std::uint32_t ClockTicks()
{
    const ProgramSource &program = Program();
    return program.tick ? program.tick() : MillisecondTicks();
}

void SetTickSource(std::function<std::uint32_t()> tick)
{
    Program().tick = std::move(tick);
}
