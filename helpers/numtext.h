#pragma once

#include <cstdint>
#include <string>
#include <type_traits>

// Decimal text of a whole number: "-" for negatives, no blanks, no grouping.
std::string IntegerText(std::int64_t value);

// Fixed-point text with d decimals, halves away from zero, "-" whenever the sign bit is set.
std::string FixedText(double value, int width, int decimals);

// Same for an unstored extended-precision intermediate; the smaller tolerance matches its precision.
std::string FixedText(long double value, int width, int decimals);

// Whole numbers must pick their overload on purpose: pass a double or a long double.
template <typename T, typename = std::enable_if_t<std::is_integral_v<T>>>
std::string FixedText(T value, int width, int decimals) = delete;
