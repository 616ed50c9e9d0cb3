#pragma once

#include <cstdint>
#include <string>

// Whole number with optional sign and base prefix ($ x X 0x % &); errorPos is 0 on success,
// else the 1-based position of the first unusable character (256 for texts over 255 characters).
std::int32_t ParseInteger(const std::string &text, int &errorPos);

// Decimal number with optional point and exponent; errorPos as for ParseInteger, the value is 0 on error.
double ParseReal(const std::string &text, int &errorPos);
