#include "rules/crosshair.h"

#include "helpers/plane.h"

bool CrosshairOnLine(const Linear &line, TPoint pixel)
{
    // In hundredths of a unit: 100·y against a·(100·x) + 100·b, both exact.
    const std::optional<Rational> x = Rational::Make(plane::HundredthsX(pixel.X), 1);
    const std::optional<Rational> hundred = Rational::Make(100, 1);
    if (!x || !hundred)
        return false;
    const std::optional<Rational> ax = Mul(line.a, *x);
    const std::optional<Rational> b = Mul(line.b, *hundred);
    if (!ax || !b)
        return false;
    const std::optional<Rational> y = Add(*ax, *b);
    const std::optional<Rational> at = Rational::Make(plane::HundredthsY(pixel.Y), 1);
    if (!y || !at)
        return false;
    const std::optional<Rational> off = Sub(*y, *at);
    if (!off)
        return false;
    // |off| ≤ 5 hundredths, as 2·|num| ≤ 10·den without a division.
    const std::int64_t num = off->Num() < 0 ? -off->Num() : off->Num();
    return num <= 5 * off->Den();
}
