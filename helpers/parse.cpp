#include "helpers/parse.h"

#include <cfloat>
#include <cmath>
#include <cstddef>

namespace {

constexpr std::size_t kMaxLength = 255;

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

// Both readers start alike: blanks and tabs, then at most one sign. Gives the
// 0-based position after them.
std::size_t SkipBlanksAndSign(const std::string &text, bool &negative)
{
    std::size_t p = 0;
    while (p < text.size() && IsBlank(text[p]))
        ++p;
    negative = p < text.size() && text[p] == '-';
    if (p < text.size() && (text[p] == '-' || text[p] == '+'))
        ++p;
    return p;
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

int DigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return 99;
}

// 10^n for 0 <= n <= 4000; exact up to 10^27, which covers every fraction a pupil types.
long double PowerOfTen(int n)
{
    if (n <= 27) {
        long double p = 1.0L;
        for (int i = 0; i < n; ++i)
            p *= 10.0L;
        return p;
    }
    return std::pow(10.0L, static_cast<long double>(n));
}

} // namespace

std::int32_t ParseInteger(const std::string &text, int &errorPos)
{
    if (text.size() > kMaxLength) {
        errorPos = 256;
        return 0;
    }
    // Positions below are 0-based; reported positions are 1-based.
    const std::size_t len = text.size();
    bool negative = false;
    std::size_t p = SkipBlanksAndSign(text, negative);

    unsigned base = 10;
    if (p < len) {
        const char c = text[p];
        if (c == '$' || c == 'x' || c == 'X') {
            base = 16;
            ++p;
        } else if (c == '%') {
            base = 2;
            ++p;
        } else if (c == '&') {
            base = 8;
            ++p;
        } else if (c == '0' && p + 1 < len && (text[p + 1] == 'x' || text[p + 1] == 'X')) {
            base = 16;
            p += 2;
        }
    }

    while (p + 1 < len && text[p] == '0')
        ++p;

    if (p >= len) {
        errorPos = static_cast<int>(p) + 1;
        return 0;
    }

    std::uint64_t limit = 4294967295u;
    if (base == 10)
        limit = negative ? 2147483648u : 2147483647u;

    std::uint64_t number = 0;
    for (; p < len; ++p) {
        const unsigned digit = static_cast<unsigned>(DigitValue(text[p]));
        if (digit >= base) {
            errorPos = static_cast<int>(p) + 1;
            return 0;
        }
        number = number * base + digit;
        if (number > limit) {
            errorPos = static_cast<int>(p) + 1;
            return 0;
        }
    }

    errorPos = 0;
    // Hex, octal and binary take the 32-bit pattern as signed: "$FFFFFFFF" is -1.
    std::uint32_t bits = static_cast<std::uint32_t>(number);
    if (negative)
        bits = 0u - bits;
    return static_cast<std::int32_t>(bits);
}

double ParseReal(const std::string &text, int &errorPos)
{
    if (text.size() > kMaxLength) {
        errorPos = 256;
        return 0.0;
    }
    const std::size_t len = text.size();
    bool negative = false;
    std::size_t p = SkipBlanksAndSign(text, negative);

    // At most 255 digits, so the number stays far below the long double limit.
    long double number = 0.0L;
    int digits = 0;
    int fractionDigits = 0;
    while (p < len && IsDigit(text[p])) {
        number = number * 10.0L + (text[p] - '0');
        ++digits;
        ++p;
    }
    if (p < len && text[p] == '.') {
        ++p;
        while (p < len && IsDigit(text[p])) {
            number = number * 10.0L + (text[p] - '0');
            ++digits;
            ++fractionDigits;
            ++p;
        }
    }
    if (digits == 0) {
        errorPos = static_cast<int>(p) + 1;
        return 0.0;
    }

    long double value = number / PowerOfTen(fractionDigits);

    if (p < len && (text[p] == 'E' || text[p] == 'e')) {
        const std::size_t letter = p;
        ++p;
        bool negativeExponent = false;
        if (p < len && (text[p] == '-' || text[p] == '+')) {
            negativeExponent = text[p] == '-';
            ++p;
        }
        if (p >= len || !IsDigit(text[p])) {
            errorPos = static_cast<int>(p) + 1;
            return 0.0;
        }
        // Saturate: beyond 4000 the outcome no longer depends on the exact exponent.
        int exponent = 0;
        while (p < len && IsDigit(text[p])) {
            if (exponent <= 4000)
                exponent = exponent * 10 + (text[p] - '0');
            ++p;
        }
        if (p < len) {
            errorPos = static_cast<int>(p) + 1;
            return 0.0;
        }
        // A nonzero value lies between 1e-254 and 1e255, so 10^4000 decides the range either way,
        // and no intermediate reaches infinity or leaves the long double range.
        if (value != 0.0L) {
            if (!negativeExponent && exponent > 4000) {
                errorPos = static_cast<int>(letter) + 1;
                return 0.0;
            }
            if (negativeExponent && exponent > 4000)
                value = 0.0L;
            else if (negativeExponent)
                value /= PowerOfTen(exponent);
            else
                value *= PowerOfTen(exponent);
        }
        // Too large for a double: rejected at the exponent letter rather than giving infinity.
        const long double doubleLimit = static_cast<long double>(DBL_MAX) + std::ldexp(1.0L, 970);
        if (value >= doubleLimit) {
            errorPos = static_cast<int>(letter) + 1;
            return 0.0;
        }
    }

    if (p < len) {
        errorPos = static_cast<int>(p) + 1;
        return 0.0;
    }

    errorPos = 0;
    const double result = static_cast<double>(value);
    return negative ? -result : result;
}
