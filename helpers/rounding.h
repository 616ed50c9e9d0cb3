#pragma once

#include <cstdint>

// Nearest whole number, a value halfway between two goes to the even one (2.5 -> 2, 3.5 -> 4).
std::int64_t RoundHalfEven(long double x);
