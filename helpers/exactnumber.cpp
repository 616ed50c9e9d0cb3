/*
 * Reads a typed number in one pass from left to right, without floating point. The reader holds
 * the position, and each accepted piece moves it on; the text counts as a number only if nothing
 * is left at the end. The sign is read first but applied last, so that "-0,5" keeps it although
 * its whole part is 0.
 */
#include "helpers/exactnumber.h"

#include "helpers/text.h"

#include <cstddef>
#include <cstdint>

namespace {
// Up to 18 digits always fit into 64 bits, also scaled by a power of ten of as many digits.
constexpr std::size_t kMaxDigits = 18;

class Reader
{
public:
    // Keeps only a reference, so the string has to outlive the reader.
    explicit Reader(const std::string &s) : s_(s) {}

    void SkipBlanks()
    {
        while (i_ < s_.size()) {
            const std::size_t blank = BlankLength(s_, i_);
            if (blank == 0)
                break;
            i_ += blank;
        }
    }
    bool AtEnd() const { return i_ == s_.size(); }
    bool Accept(char c)
    {
        if (i_ < s_.size() && s_[i_] == c) {
            ++i_;
            return true;
        }
        return false;
    }
    // An optional sign; true for a minus.
    bool Sign()
    {
        if (Accept('+'))
            return false;
        return Accept('-');
    }
    // A run of digits: their value and how many there were.
    std::size_t Digits(std::int64_t &value)
    {
        std::size_t count = 0;
        value = 0;
        while (i_ < s_.size() && s_[i_] >= '0' && s_[i_] <= '9') {
            // Digits beyond the limit are counted but not added, so the value cannot overflow; the
            // caller has to refuse a count above kMaxDigits.
            if (++count <= kMaxDigits)
                value = value * 10 + (s_[i_] - '0');
            ++i_;
        }
        return count;
    }

private:
    const std::string &s_;
    std::size_t i_ = 0;
};
} // namespace

std::optional<Rational> ReadExactNumber(const std::string &utf8)
{
    const std::string text = AsciiMinus(utf8);
    Reader r(text);
    r.SkipBlanks();
    const bool negative = r.Sign();

    std::int64_t whole = 0, fraction = 0;
    const std::size_t wholeDigits = r.Digits(whole);
    std::optional<Rational> value;
    if (r.Accept('.') || r.Accept(',')) {
        const std::size_t fractionDigits = r.Digits(fraction);
        // Both parts share the limit, which keeps whole * scale + fraction below 10^18. "1,25"
        // gives 1 · 100 + 25 = 125 over 100; ".25" has no whole digits and gives 25 over 100; "3,"
        // is refused.
        if (fractionDigits == 0 || wholeDigits + fractionDigits > kMaxDigits)
            return std::nullopt;
        std::int64_t scale = 1;
        for (std::size_t k = 0; k < fractionDigits; ++k)
            scale *= 10;
        value = Rational::Make(whole * scale + fraction, scale);
    } else {
        if (wholeDigits == 0 || wholeDigits > kMaxDigits)
            return std::nullopt;
        // Blanks are skipped only around the slash and at both ends, so "1 / 4" is read, but "- 3"
        // and "1 ,5" are not.
        r.SkipBlanks();
        if (r.Accept('/')) {
            r.SkipBlanks();
            std::int64_t denominator = 0;
            const std::size_t denominatorDigits = r.Digits(denominator);
            if (denominatorDigits == 0 || denominatorDigits > kMaxDigits)
                return std::nullopt;
            value = Rational::Make(whole, denominator);
        } else {
            value = Rational::Make(whole, 1);
        }
    }
    r.SkipBlanks();
    if (!value || !r.AtEnd())
        return std::nullopt;
    return negative ? Neg(*value) : *value;
}
