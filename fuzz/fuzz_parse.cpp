/*
 * Tests ParseInteger and ParseReal from two directions. The raw bytes first go in as arbitrary
 * text, where the error position and the value on error are checked. A FuzzedDataProvider over the
 * same bytes then picks numbers, which are written out and must parse back to what they were.
 * Position 0 means success throughout, and 256 is the answer for text longer than 255 characters.
 */
#include "helpers/numtext.h"
#include "helpers/parse.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>

namespace {

// Text with a zero byte is printed only up to that byte, because %s stops there.
[[noreturn]] void Fail(const char *what, const std::string &text)
{
    std::fprintf(stderr, "%s: \"%s\"\n", what, text.c_str());
    std::abort();
}

bool PositionInRange(int pos, std::size_t len)
{
    if (pos == 0 || pos == 256)
        return true;
    // Positions count from 1, and one past the end is allowed: with three characters, 4 is still
    // valid.
    return pos >= 1 && static_cast<std::size_t>(pos) <= len + 1;
}

// Any text: an error has a position inside it and the value 0.
void CheckAnyText(const std::string &text)
{
    // Starting at -1, which PositionInRange refuses, exposes a parser that never sets the
    // position.
    int pos = -1;
    const std::int32_t whole = ParseInteger(text, pos);
    if (!PositionInRange(pos, text.size()) || (pos != 0 && whole != 0))
        Fail("ParseInteger: error position or value on error", text);
    if (text.size() > 255 && pos != 256)
        Fail("ParseInteger: overlong text", text);

    pos = -1;
    const double real = ParseReal(text, pos);
    if (!PositionInRange(pos, text.size()) || (pos != 0 && real != 0.0) || !std::isfinite(real))
        Fail("ParseReal: error position or value on error", text);
    if (text.size() > 255 && pos != 256)
        Fail("ParseReal: overlong text", text);
}

std::string HexText(std::uint64_t n)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string text;
    // The loop body runs before the test so that 0 gives "0" and not an empty text.
    do {
        text.insert(text.begin(), digits[n % 16]);
        n /= 16;
    } while (n != 0);
    return text;
}

// A whole number near one of the limits, written in decimal and in hex, reads back to
// itself inside the range and is refused outside it.
void CheckWholeNumber(FuzzedDataProvider &in)
{
    constexpr std::int64_t anchors[] = {0, std::numeric_limits<std::int32_t>::max(),
                                        std::numeric_limits<std::int32_t>::min(),
                                        std::numeric_limits<std::uint32_t>::max()};
    // The sum is 64-bit, so it can step past a 32-bit limit without wrapping: 2147483647 + 1 stays
    // 2147483648 and must be refused.
    const std::int64_t n = in.PickValueInArray(anchors) + in.ConsumeIntegralInRange<std::int64_t>(-300, 300);
    const bool fits = n >= std::numeric_limits<std::int32_t>::min() && n <= std::numeric_limits<std::int32_t>::max();

    const std::string text = std::string(in.PickValueInArray({"", " ", "\t "})) + (n > 0 && in.ConsumeBool() ? "+" : "")
                             + IntegerText(n);
    int pos = -1;
    const std::int32_t got = ParseInteger(text, pos);
    // The conditional binds more loosely than ||, so a fitting number needs position 0 and the
    // same value, any other just an error.
    if (fits ? pos != 0 || got != n : pos == 0)
        Fail("ParseInteger does not read back a whole number", text);

    if (n < 0)
        return;
    // Hex takes the 32-bit pattern: "$FFFFFFFF" is -1.
    const std::string hex = std::string(in.PickValueInArray({"$", "0x", "x"})) + HexText(static_cast<std::uint64_t>(n));
    // Hex reaches twice as far as decimal: 4294967295 is accepted, 4294967296 is not.
    const bool fitsHex = n <= std::numeric_limits<std::uint32_t>::max();
    const std::int32_t got16 = ParseInteger(hex, pos);
    if (fitsHex ? pos != 0 || got16 != static_cast<std::int32_t>(static_cast<std::uint32_t>(n)) : pos == 0)
        Fail("ParseInteger does not read back a hex number", hex);
}

// A fixed-point text reads back to the value it was written from, within its rounding.
void CheckFixedText(FuzzedDataProvider &in)
{
    const double value = in.ConsumeFloatingPointInRange<double>(-1e12, 1e12)
                         / std::pow(10.0, in.ConsumeIntegralInRange(0, 12));
    const int decimals = in.ConsumeIntegralInRange(0, 9);
    const std::string text = FixedText(value, in.ConsumeIntegralInRange(0, 30), decimals);
    int pos = -1;
    const double got = ParseReal(text, pos);
    // Two decimals allow an error of 0.005. The added term, relative to the value, covers the
    // limited precision of a double.
    const double rounding = 0.5 * std::pow(10.0, -decimals);
    if (pos != 0 || std::fabs(got - value) > rounding * (1 + 1e-9) + std::fabs(value) * 1e-15)
        Fail("ParseReal does not read back a fixed-point text", text);
    // Zero is exempt because a small negative value such as -0.001 at two decimals rounds to zero.
    if (got != 0.0 && std::signbit(got) != std::signbit(value))
        Fail("ParseReal reads the sign wrongly", text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    CheckAnyText(std::string(reinterpret_cast<const char *>(data), size));

    FuzzedDataProvider in(data, size);
    CheckWholeNumber(in);
    CheckFixedText(in);
    return 0;
}
