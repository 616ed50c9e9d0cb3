#pragma once

#include "helpers/rational.h"

#include <optional>
#include <string>

// A number the pupil typed, read exactly: blanks around it are ignored; a
// decimal with a point or a comma ("0.25", "0,25", ".25", "-1,5", "3") or a
// fraction of two whole numbers with an optional sign in front ("1/4",
// "-3/8", "+2/8", "1 / 4"). A minus may be "-" or "−" (U+2212). Empty for
// anything else, for a zero denominator and for numbers too long to hold.
std::optional<Rational> ReadExactNumber(const std::string &utf8);
