#include "helpers/rounding.h"

#include <cmath>

std::int64_t RoundHalfEven(long double x)
{
    // The rounding mode is never changed, so this is round-to-nearest, ties to even.
    return static_cast<std::int64_t>(std::llrint(x));
}
