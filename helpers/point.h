#pragma once

#include <cstdint>

// A point of whole numbers: a lattice point of a task in function units, or a
// pixel of a window's client area.
struct TPoint {
    std::int32_t X = 0;
    std::int32_t Y = 0;

    friend bool operator==(TPoint l, TPoint r) { return l.X == r.X && l.Y == r.Y; }
    friend bool operator!=(TPoint l, TPoint r) { return !(l == r); }
};
