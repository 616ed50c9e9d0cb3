#pragma once

#include <cstdint>

// Whether a·x + b = c·x + d has exactly one solution and that solution is a
// whole number: a ≠ c and (d − b) is a multiple of (a − c).
bool HasOneWholeSolution(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d);
