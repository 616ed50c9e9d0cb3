/*
 * Turns whole and floating-point numbers into decimal text. Both FixedText overloads pass a
 * tolerance to Fixed, which splits the magnitude into whole part and scaled fraction, rounds the
 * fraction and has WholeDigits write the two parts separately.
 */
#include "helpers/numtext.h"

#include <cmath>
#include <cstdio>

std::string IntegerText(std::int64_t value)
{
    // The unsigned magnitude also covers the most negative value, whose negation overflows.
    std::uint64_t magnitude = static_cast<std::uint64_t>(value);
    if (value < 0)
        magnitude = 0 - magnitude;

    // A 64-bit magnitude has at most 20 digits. They are stored lowest first and read back in
    // reverse; the do loop runs once even for 0, giving "0".
    char digits[24];
    int n = 0;
    do {
        digits[n++] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);

    std::string text;
    if (value < 0)
        text += '-';
    while (n > 0)
        text += digits[--n];
    return text;
}

namespace {

// The whole part and k are integral long doubles; %.0Lf writes them without any rounding.
std::string WholeDigits(long double whole, int minDigits)
{
    char buffer[64];
    // snprintf returns the full length even when the buffer is too small, so the second pass can
    // allocate exactly that, plus one for the terminator.
    int needed = std::snprintf(buffer, sizeof buffer, "%0*.0Lf", minDigits, whole);
    if (needed < static_cast<int>(sizeof buffer))
        return std::string(buffer, static_cast<std::size_t>(needed));
    std::string text(static_cast<std::size_t>(needed) + 1, '\0');
    std::snprintf(&text[0], text.size(), "%0*.0Lf", minDigits, whole);
    text.resize(static_cast<std::size_t>(needed));
    return text;
}

std::string Fixed(long double value, long double tolerance, int width, int decimals)
{
    const bool negative = std::signbit(value);
    const long double magnitude = std::fabs(value);
    long double whole = std::trunc(magnitude);
    const long double fraction = magnitude - whole;

    long double scale = 1.0L;
    for (int i = 0; i < decimals; ++i)
        scale *= 10.0L;

    // The tolerance lets a stored value just below a half count as the half (2.675 -> "2.68").
    long double k = std::trunc((fraction + tolerance) * scale + 0.5L);
    // A fraction that rounds up to a full unit carries: 9.996 with 2 decimals gives k = 100, hence
    // "10.00".
    if (k == scale) {
        whole += 1.0L;
        k = 0.0L;
    }

    std::string text;
    if (negative)
        text += '-';
    text += WholeDigits(whole, 1);
    if (decimals > 0) {
        text += '.';
        text += WholeDigits(k, decimals);
    }
    // The width is a minimum: blanks go before the sign, and longer text is not cut.
    if (width > 0 && text.size() < static_cast<std::size_t>(width))
        text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
    return text;
}

} // namespace

std::string FixedText(double value, int width, int decimals)
{
    return Fixed(value, 2.2204460493e-16L, width, decimals);
}

std::string FixedText(long double value, int width, int decimals)
{
    return Fixed(value, 1.0842021725e-19L, width, decimals);
}
