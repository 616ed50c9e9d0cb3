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
// The window's drawing area around the grid, from pixel (0, 0); its right and
// bottom edges are the first pixels outside.
constexpr std::int32_t kAreaRight = 600, kAreaBottom = 550;

// Function units to pixels. A whole y maps exactly; a real y is rounded half
// to even after an extended-precision product.
constexpr std::int32_t PixelX(std::int32_t x) { return kOriginX + kScale * x; }
constexpr std::int32_t PixelY(std::int32_t y) { return kOriginY - kScale * y; }
std::int32_t PixelY(double y);
// A lattice point's pixel.
constexpr TPoint Pixel(TPoint units) { return {PixelX(units.X), PixelY(units.Y)}; }

// The next line of a grid with lines at origin + k·spacing, from `at` in the
// direction +1 or -1: from a line its neighbour, from between two lines the
// nearer one on that side.
std::int32_t NextLine(std::int32_t at, std::int32_t origin, std::int32_t spacing, int direction);

// A pixel's distance from the origin in hundredths of a unit (one pixel is
// two), exact for every pixel: the difference is taken in 64 bits.
constexpr std::int64_t HundredthsX(std::int32_t pixelX) { return (std::int64_t{pixelX} - kOriginX) * (100 / kScale); }
constexpr std::int64_t HundredthsY(std::int32_t pixelY) { return (kOriginY - std::int64_t{pixelY}) * (100 / kScale); }
} // namespace plane
