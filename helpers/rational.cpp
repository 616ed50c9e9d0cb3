/*
 * Exact fraction arithmetic and its text forms. Results are built through Make, which reduces
 * them, keeps the denominator positive and rejects what does not fit; the operations pass an
 * overflow on as an empty result. The text functions rely on that reduced form.
 */
#include "helpers/rational.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace {

std::uint64_t Magnitude(std::int64_t v)
{
    return v < 0 ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
}

} // namespace

std::optional<Rational> Rational::Make(std::int64_t num, std::int64_t den)
{
    // Must come before the divisions: with a nonzero denominator the gcd is at least 1.
    if (den == 0)
        return std::nullopt;
    const bool negative = (num < 0) != (den < 0);
    std::uint64_t n = Magnitude(num);
    std::uint64_t d = Magnitude(den);
    const std::uint64_t g = std::gcd(n, d);
    n /= g;
    d /= g;
    // The limit leaves out the most negative value, so Neg can negate any numerator and
    // dereference the result unchecked.
    constexpr auto limit = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    if (n > limit || d > limit)
        return std::nullopt;
    Rational r;
    r.num_ = negative ? -static_cast<std::int64_t>(n) : static_cast<std::int64_t>(n);
    r.den_ = static_cast<std::int64_t>(d);
    return r;
}

Rational Neg(Rational r)
{
    return *Rational::Make(-r.Num(), r.Den());
}

std::optional<Rational> Add(Rational l, Rational r)
{
    // Scaling to the least common denominator delays overflow: 1/6 + 1/4 has g = 2, so 2 + 3 over
    // 12. An overflowing intermediate gives nothing, even if the reduced sum would fit.
    const std::int64_t g = std::gcd(l.Den(), r.Den());
    std::int64_t ln, rn, num, den;
    if (__builtin_mul_overflow(l.Num(), r.Den() / g, &ln) || __builtin_mul_overflow(r.Num(), l.Den() / g, &rn)
        || __builtin_add_overflow(ln, rn, &num) || __builtin_mul_overflow(l.Den(), r.Den() / g, &den))
        return std::nullopt;
    return Rational::Make(num, den);
}

std::optional<Rational> Sub(Rational l, Rational r)
{
    return Add(l, Neg(r));
}

std::optional<Rational> Mul(Rational l, Rational r)
{
    // Cancelling crosswise first keeps the products as small as they can be.
    const std::int64_t g1 = std::gcd(l.Num(), r.Den());
    const std::int64_t g2 = std::gcd(r.Num(), l.Den());
    std::int64_t num, den;
    if (__builtin_mul_overflow(l.Num() / g1, r.Num() / g2, &num)
        || __builtin_mul_overflow(l.Den() / g2, r.Den() / g1, &den))
        return std::nullopt;
    return Rational::Make(num, den);
}

std::optional<Rational> Div(Rational l, Rational r)
{
    if (r.IsZero())
        return std::nullopt;
    // Make moves a negative divisor's sign to the numerator, and it succeeds because both parts
    // are nonzero and within range.
    return Mul(l, *Rational::Make(r.Den(), r.Num()));
}

std::string RationalText(Rational r)
{
    std::string text = std::to_string(r.Num());
    if (r.Den() != 1)
        text += "/" + std::to_string(r.Den());
    return text;
}

std::string ExactText(Rational r)
{
    // Only denominators built from twos and fives end as decimals; 1/3 stays a fraction.
    std::uint64_t rest = static_cast<std::uint64_t>(r.Den());
    int twos = 0, fives = 0;
    for (; rest % 2 == 0; rest /= 2)
        ++twos;
    for (; rest % 5 == 0; rest /= 5)
        ++fives;
    if (rest != 1 || r.Den() == 1)
        return RationalText(r);
    // num/den = num·(10^places/den) / 10^places
    const int places = std::max(twos, fives);
    std::uint64_t scale = 1;
    std::uint64_t digits = Magnitude(r.Num());
    for (int i = 0; i < places; ++i)
        if (__builtin_mul_overflow(scale, 10u, &scale))
            return RationalText(r);
    if (__builtin_mul_overflow(digits, scale / static_cast<std::uint64_t>(r.Den()), &digits))
        return RationalText(r);
    // The remainder loses its leading zeros and gets them back: 3/40 needs 3 places, so 3 · 25 =
    // 75 becomes "075" and the text "0,075".
    std::string decimals = std::to_string(digits % scale);
    decimals.insert(0, static_cast<std::size_t>(places) - decimals.size(), '0');
    return (r.Num() < 0 ? "-" : "") + std::to_string(digits / scale) + "," + decimals;
}
