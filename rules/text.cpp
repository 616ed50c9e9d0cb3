#include "rules/text.h"

namespace {
// The length of the blank that starts at i, or 0.
std::size_t BlankAt(const std::string &s, std::size_t i)
{
    const char c = s[i];
    if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f')
        return 1;
    if (s.compare(i, 2, "\xC2\xA0") == 0)
        return 2;
    return 0;
}

// The length of the blank that ends just before `end`, or 0.
std::size_t BlankBefore(const std::string &s, std::size_t end)
{
    if (end >= 2 && s.compare(end - 2, 2, "\xC2\xA0") == 0)
        return 2;
    return BlankAt(s, end - 1) == 1 ? 1 : 0;
}
} // namespace

std::string Trimmed(const std::string &utf8)
{
    std::size_t begin = 0, end = utf8.size();
    while (begin < end) {
        const std::size_t n = BlankAt(utf8, begin);
        if (n == 0)
            break;
        begin += n;
    }
    while (end > begin) {
        const std::size_t n = BlankBefore(utf8, end);
        if (n == 0)
            break;
        end -= n;
    }
    return utf8.substr(begin, end - begin);
}

std::string NoMinusOnZero(std::string number)
{
    if (number.size() > 1 && number[0] == '-' && number.find_first_not_of("0.", 1) == std::string::npos)
        number.erase(0, 1);
    return number;
}
