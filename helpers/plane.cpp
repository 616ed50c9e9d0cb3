#include "helpers/plane.h"

#include "helpers/rounding.h"

namespace plane {
std::int32_t PixelY(double y)
{
    return static_cast<std::int32_t>(RoundHalfEven(kOriginY - static_cast<long double>(kScale) * y));
}
} // namespace plane
