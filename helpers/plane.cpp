/*
 * Converts real function heights to pixel rows and finds neighbouring grid lines.
 */
#include "helpers/plane.h"

#include "helpers/rounding.h"

namespace plane {
std::int32_t PixelY(double y)
{
    return static_cast<std::int32_t>(RoundHalfEven(kOriginY - static_cast<long double>(kScale) * y));
}

std::int32_t NextLine(std::int32_t at, std::int32_t origin, std::int32_t spacing, int direction)
{
    const std::int64_t offset = std::int64_t{at} - origin;
    // Division truncates toward zero, so negative offsets between lines need one more step down:
    // -30 / 50 gives 0, corrected to -1.
    std::int64_t below = offset / spacing;  // the line at or below `at`, counted from the origin
    if (offset % spacing != 0 && offset < 0)
        --below;
    const bool onLine = offset % spacing == 0;
    const std::int64_t line = direction > 0 ? below + 1 : (onLine ? below - 1 : below);
    return static_cast<std::int32_t>(origin + line * spacing);
}
} // namespace plane
