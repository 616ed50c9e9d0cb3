#pragma once

#include "helpers/point.h"

#include <cstdint>

// The coordinate system of every graph task: x and y from -5 to 5 at 50
// pixels per unit, the origin at pixel (300, 270) of the window's client area.
// Pixel y grows downwards, function y upwards.
namespace plane {
constexpr std::int32_t kLowest = -5, kHighest = 5;
constexpr std::int32_t kScale = 50;
constexpr std::int32_t kOriginX = 300, kOriginY = 270;

// Function units to pixels. A whole y maps exactly; a real y is rounded half
// to even after an extended-precision product.
constexpr std::int32_t PixelX(std::int32_t x) { return kOriginX + kScale * x; }
constexpr std::int32_t PixelY(std::int32_t y) { return kOriginY - kScale * y; }
std::int32_t PixelY(double y);
// A lattice point's pixel.
constexpr TPoint Pixel(TPoint units) { return {PixelX(units.X), PixelY(units.Y)}; }

// Pixels to function units: the extended-precision quotient, stored as a double.
double UnitX(std::int32_t pixelX);
double UnitY(std::int32_t pixelY);

// A pixel's distance from the origin in hundredths of a unit (one pixel is two).
constexpr std::int64_t HundredthsX(std::int32_t pixelX) { return std::int64_t{pixelX - kOriginX} * (100 / kScale); }
constexpr std::int64_t HundredthsY(std::int32_t pixelY) { return std::int64_t{kOriginY - pixelY} * (100 / kScale); }
} // namespace plane
