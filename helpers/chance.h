#pragma once

#include <cstdint>
#include <functional>

// Uniform whole number from 0 to n - 1, for n of at least 1.
std::int32_t RandomBelow(std::int32_t n);

// RandomBelow(n) - offset, drawn again until it is not 0; n must be above offset.
std::int32_t RandomNonZero(std::int32_t n, std::int32_t offset);

// Takes a new seed from the millisecond clock; the next draw starts the sequence of that seed.
void Reseed();

// Replaces the millisecond clock read by Reseed; an empty function restores the real one.
void SetTickSource(std::function<std::uint32_t()> tick);
