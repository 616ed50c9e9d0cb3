#include "helpers/wholesolution.h"

bool HasOneWholeSolution(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d)
{
    // In 64 bits neither difference can overflow.
    const std::int64_t k = std::int64_t{a} - c;
    return k != 0 && (std::int64_t{d} - b) % k == 0;
}
