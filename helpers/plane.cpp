#include "helpers/plane.h"

#include "helpers/rounding.h"

namespace plane {
std::int32_t PixelY(double y)
{
    return static_cast<std::int32_t>(RoundHalfEven(kOriginY - static_cast<long double>(kScale) * y));
}

double UnitX(std::int32_t pixelX)
{
    return static_cast<double>((static_cast<long double>(pixelX) - kOriginX) / kScale);
}

double UnitY(std::int32_t pixelY)
{
    return static_cast<double>((kOriginY - static_cast<long double>(pixelY)) / kScale);
}
} // namespace plane
