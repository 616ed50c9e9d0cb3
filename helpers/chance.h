#pragma once

#include <cstdint>
#include <functional>
#include <random>

// A sequence of uniform whole numbers from a seed of its own (MT19937).
class RandomSource
{
public:
    explicit RandomSource(std::uint32_t seed = 0) : m_generator(seed) {}

    // Uniform whole number from 0 to n - 1, for n of at least 1.
    std::int32_t Below(std::int32_t n);
    // Below(n) - offset, drawn again until it is not 0; n must be above offset.
    std::int32_t NonZero(std::int32_t n, std::int32_t offset);

private:
    std::mt19937 m_generator;
};

// The program's random source, seeded by Reseed, shared by every trainer.
RandomSource &ProgramRandom();

// ProgramRandom().Below(n) and ProgramRandom().NonZero(n, offset).
std::int32_t RandomBelow(std::int32_t n);
std::int32_t RandomNonZero(std::int32_t n, std::int32_t offset);

// Takes a new seed from the millisecond clock; the next draw starts the sequence of that seed.
void Reseed();

// The millisecond clock that Reseed reads.
std::uint32_t ClockTicks();

// Replaces the millisecond clock read by Reseed; an empty function restores the real one.
void SetTickSource(std::function<std::uint32_t()> tick);
