#include "helpers/spoken.h"

#include "helpers/text.h"

#include <cstddef>

namespace {

using Text = std::u32string;

constexpr char32_t kLongMinus = 0x2212;

Text Decoded(const std::string &utf8)
{
    Text text;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto byte = static_cast<unsigned char>(utf8[i]);
        const int length = byte < 0x80 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
        char32_t c = length == 1 ? byte : length == 2 ? byte & 0x1F : length == 3 ? byte & 0x0F : byte & 0x07;
        for (int k = 1; k < length && i + k < utf8.size(); ++k)
            c = (c << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        text += c;
        i += length;
    }
    return text;
}

std::string Encoded(const Text &text)
{
    std::string utf8;
    for (const char32_t c : text) {
        if (c < 0x80) {
            utf8 += static_cast<char>(c);
        } else if (c < 0x800) {
            utf8 += static_cast<char>(0xC0 | (c >> 6));
            utf8 += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            utf8 += static_cast<char>(0xE0 | (c >> 12));
            utf8 += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            utf8 += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            utf8 += static_cast<char>(0xF0 | (c >> 18));
            utf8 += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            utf8 += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            utf8 += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return utf8;
}

Text Wide(const char *utf8) { return Decoded(utf8); }

bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }
bool IsBlank(char32_t c) { return c == U' ' || c == U'\t' || c == U'\n' || c == U'\r' || c == 0xA0; }
bool IsUpper(char32_t c) { return (c >= U'A' && c <= U'Z') || c == U'Ä' || c == U'Ö' || c == U'Ü'; }
bool IsLetter(char32_t c)
{
    return (c >= U'a' && c <= U'z') || IsUpper(c) || c == U'ä' || c == U'ö' || c == U'ü' || c == U'ß'
           || (c >= 0x391 && c <= 0x3C9);
}
bool IsPower(char32_t c) { return c == U'²' || c == U'³'; }
bool IsMinusSign(char32_t c) { return c == U'-' || c == kLongMinus; }

// "y-Achse", "Zähler- und Nennerwert", "x-, y-Werte": a "-" after a letter,
// before a letter, a blank or a comma, is a hyphen; between two letters that
// stand alone, as in "(x-y)", it is a minus.
bool IsHyphen(const Text &t, std::size_t i)
{
    if (t[i] != U'-' || i == 0 || i + 1 >= t.size() || !IsLetter(t[i - 1]))
        return false;
    const bool aloneBefore = i == 1 || !IsLetter(t[i - 2]);
    const bool aloneAfter = i + 2 >= t.size() || (!IsLetter(t[i + 2]) && t[i + 2] != U'-');
    if (IsLetter(t[i + 1]))
        return !(aloneBefore && aloneAfter);
    return IsBlank(t[i + 1]) || t[i + 1] == U',';
}
bool IsMinus(const Text &t, std::size_t i) { return IsMinusSign(t[i]) && !IsHyphen(t, i); }

std::size_t SkipBlanks(const Text &t, std::size_t i)
{
    while (i < t.size() && IsBlank(t[i]))
        ++i;
    return i;
}

// The end of the digits from i.
std::size_t DigitsEnd(const Text &t, std::size_t i)
{
    while (i < t.size() && IsDigit(t[i]))
        ++i;
    return i;
}

// The end of a number from i: an optional minus, digits, a decimal part or
// a fraction's denominator; i when there is none.
std::size_t NumberEnd(const Text &t, std::size_t i)
{
    std::size_t at = i;
    if (at < t.size() && IsMinus(t, at))
        at = SkipBlanks(t, at + 1);
    const std::size_t digits = DigitsEnd(t, at);
    if (digits == at)
        return i;
    at = digits;
    if (at + 1 < t.size() && (t[at] == U',' || t[at] == U'/') && IsDigit(t[at + 1]))
        at = DigitsEnd(t, at + 1);
    return at;
}

// A number read whole from i: up to 20 as a whole number, else 0.
int SmallNumber(const Text &t, std::size_t from, std::size_t to)
{
    if (to - from > 2)
        return 0;
    int n = 0;
    for (std::size_t i = from; i < to; ++i)
        n = n * 10 + static_cast<int>(t[i] - U'0');
    return n;
}

const char *const kDenominators[] = {"Halbe", "Drittel", "Viertel", "Fünftel", "Sechstel", "Siebtel",
                                     "Achtel", "Neuntel", "Zehntel", "Elftel", "Zwölftel"};
const char *const kOrdinals[] = {"erste", "zweite", "dritte", "vierte", "fünfte", "sechste",
                                 "siebte", "achte", "neunte", "zehnte", "elfte", "zwölfte"};
// Nouns a program's text counts with an ordinal number: "der 2. Punkt".
const char *const kCounted[] = {"Punkt", "Zeile", "Term", "Schritt", "Hinweis", "Feld", "Wert", "Seite", "Aufgabe"};
// After these the ordinal takes its weak ending: "den ersten Punkt".
const char *const kWeakBefore[] = {"den", "dem", "des", "im", "am", "zum", "vom", "beim", "einen"};
// An ordinal number follows one of these; elsewhere "2. Zeile" ends a sentence with 2.
const char *const kOrdinalBefore[] = {"der", "die", "das", "Der", "Die", "Das", "ein", "eine", "und", "oder",
                                      "Im", "Am", "Beim", "Den", "Dem"};

struct Greek {
    char32_t letter;
    const char *name;
};
const Greek kGreek[] = {{U'Δ', "Delta"}, {U'δ', "delta"}, {U'α', "Alpha"}, {U'β', "Beta"},
                        {U'γ', "Gamma"}, {U'π', "Pi"},    {U'Σ', "Sigma"}, {U'μ', "My"}};

// Whether the letters and digits next to i, before it (-1) or after it (+1),
// are one to three of them: a name like "Δy" or "m".
bool ShortName(const Text &t, std::size_t i, int direction)
{
    std::size_t count = 0;
    for (std::size_t k = i;; ++count) {
        if (direction < 0 ? k == 0 : k + 1 >= t.size())
            break;
        k = direction < 0 ? k - 1 : k + 1;
        if (!IsLetter(t[k]) && !IsDigit(t[k]))
            break;
    }
    return count >= 1 && count <= 3;
}

bool StartsWith(const Text &t, std::size_t i, const Text &word) { return t.compare(i, word.size(), word) == 0; }

class Speaker
{
public:
    explicit Speaker(const Text &t) : t(t) {}

    Text run()
    {
        for (std::size_t i = 0; i < t.size();)
            i = step(i);
        return out;
    }

private:
    // A word of its own, set apart by blanks from what comes before and after.
    void word(const Text &w)
    {
        if (!out.empty() && !IsBlank(out.back()) && out.back() != U'(')
            out += U' ';
        out += w;
        blankAfter = true;
    }
    void word(const char *w) { word(Wide(w)); }

    void put(char32_t c)
    {
        if (blankAfter && !IsBlank(c) && c != U')' && c != U',' && c != U'.' && c != U';' && c != U'!'
            && c != U'?' && c != U':')
            out += U' ';
        blankAfter = false;
        if (IsBlank(c) && !out.empty() && IsBlank(out.back()))
            return;
        out += c;
    }

    // The last word written.
    Text lastWord() const
    {
        std::size_t end = out.size();
        while (end > 0 && IsBlank(out[end - 1]))
            --end;
        std::size_t begin = end;
        while (begin > 0 && IsLetter(out[begin - 1]))
            --begin;
        return out.substr(begin, end - begin);
    }

    // A number as spoken: its minus in words, a fraction by its denominator.
    void number(std::size_t from, std::size_t to)
    {
        std::size_t at = from;
        if (IsMinus(t, at)) {
            word("minus");
            at = SkipBlanks(t, at + 1);
        }
        const std::size_t digits = DigitsEnd(t, at);
        if (digits < to && t[digits] == U'/') {
            const Text numerator = t.substr(at, digits - at);
            const int denominator = SmallNumber(t, digits + 1, to);
            const bool one = numerator == U"1";
            if (denominator >= 2 && denominator <= 12) {
                word(one ? Wide("ein") : numerator);
                word(one && denominator == 2 ? "Halb" : kDenominators[denominator - 2]);
            } else {
                word(numerator);
                word("durch");
                word(t.substr(digits + 1, to - digits - 1));
            }
            return;
        }
        word(t.substr(at, to - at));
    }

    // "(1 | −4)": the end of the point from i, at its "(", or i.
    std::size_t point(std::size_t i)
    {
        const std::size_t x = SkipBlanks(t, i + 1), xEnd = NumberEnd(t, x);
        if (xEnd == x)
            return i;
        const std::size_t bar = SkipBlanks(t, xEnd);
        if (bar >= t.size() || t[bar] != U'|')
            return i;
        const std::size_t y = SkipBlanks(t, bar + 1), yEnd = NumberEnd(t, y);
        if (yEnd == y)
            return i;
        const std::size_t close = SkipBlanks(t, yEnd);
        if (close >= t.size() || t[close] != U')')
            return i;
        // "P(1 | 2)" names its point; "bei (1 | 2)" needs no "Punkt".
        std::size_t name = i;
        if (name > 0 && IsBlank(t[name - 1]))
            --name;
        const bool named = name > 0 && IsUpper(t[name - 1]) && (name == 1 || !IsLetter(t[name - 2]));
        const Text before = lastWord();
        if (named)
            word("mit");
        else if (before != U"Punkt" && before != U"bei")
            word("Punkt");
        word("x gleich");
        number(x, xEnd);
        out += U',';
        word("y gleich");
        number(y, yEnd);
        return close + 1;
    }

    std::size_t step(std::size_t i)
    {
        const char32_t c = t[i];
        const bool wordStart = i == 0 || !IsLetter(t[i - 1]);
        if (c == U'(') {
            if (const std::size_t end = point(i); end != i)
                return end;
            // A signed number in brackets, as in ": (−4)", needs no brackets when spoken.
            const std::size_t n = SkipBlanks(t, i + 1), nEnd = NumberEnd(t, n);
            if (nEnd != n && IsMinus(t, n)) {
                const std::size_t close = SkipBlanks(t, nEnd);
                // "(−2)³" keeps its brackets: the power is of the whole number.
                if (close < t.size() && t[close] == U')' && (close + 1 == t.size() || !IsPower(t[close + 1]))) {
                    number(n, nEnd);
                    return close + 1;
                }
            }
        }
        // "y(x)" is "y von x".
        if (IsLetter(c) && wordStart && StartsWith(t, i + 1, U"(x)")) {
            put(c);
            word("von x");
            return i + 4;
        }
        if (IsMinus(t, i)) {
            const std::size_t end = NumberEnd(t, i);
            if (end != i) {
                number(i, end);
                return end;
            }
            word("minus");
            return SkipBlanks(t, i + 1);
        }
        if (IsDigit(c) && (i == 0 || (!IsDigit(t[i - 1]) && !IsLetter(t[i - 1]) && t[i - 1] != U',')))
            return digits(i);
        // A line of its own is a sentence of its own.
        if (c == U'\n') {
            if (!out.empty() && !IsBlank(out.back()) && out.back() != U'.' && out.back() != U':' && out.back() != U'!'
                && out.back() != U'?')
                out += U'.';
            put(U' ');
            return SkipBlanks(t, i + 1);
        }
        // A solution set: "L = { }" is the empty set, "L = {2}" the set of 2.
        if (c == U'{') {
            const std::size_t next = SkipBlanks(t, i + 1);
            if (next < t.size() && t[next] == U'}') {
                word("leere Menge");
                return next + 1;
            }
            word("Menge aus");
            return next;
        }
        if (c == U'}') {
            while (!out.empty() && IsBlank(out.back()))
                out.pop_back();
            return i + 1;
        }
        if (c == U'·' || c == U'×') {
            word("mal");
            return SkipBlanks(t, i + 1);
        }
        if (c == U':' && (i == 0 || IsBlank(t[i - 1]) || t[i - 1] == U'|')) {
            const std::size_t next = SkipBlanks(t, i + 1);
            if (next < t.size() && (IsDigit(t[next]) || IsMinusSign(t[next]) || t[next] == U'(' || t[next] == U'x')) {
                word("geteilt durch");
                return next;
            }
        }
        if (c == U'|') {
            const std::size_t next = SkipBlanks(t, i + 1);
            if (next < t.size()
                && (IsDigit(t[next]) || IsMinusSign(t[next]) || t[next] == U'+' || t[next] == U':' || t[next] == U'·')) {
                word("Schritt:");
                return next;
            }
        }
        // "Δy/Δx": a quotient of short names; a path ("/home/…") is no quotient.
        if (c == U'/' && i > 0 && ShortName(t, i, -1) && ShortName(t, i, +1)) {
            word("durch");
            return i + 1;
        }
        if (IsPower(c)) {
            word(c == U'²' ? "hoch 2" : "hoch 3");
            return i + 1;
        }
        for (const Greek &greek : kGreek) {
            if (c == greek.letter) {
                if (!out.empty() && !IsBlank(out.back()) && out.back() != U'(')
                    out += U' ';
                out += Wide(greek.name);
                // "Δx" as "Delta x".
                blankAfter = i + 1 < t.size() && IsLetter(t[i + 1]);
                return i + 1;
            }
        }
        put(c);
        return i + 1;
    }

    // A whole number from i: a fraction, a hint count, an ordinal, a
    // coefficient of x or y, or a number as it is.
    std::size_t digits(std::size_t i)
    {
        const std::size_t end = DigitsEnd(t, i);
        const std::size_t denominatorEnd = end + 1 < t.size() ? DigitsEnd(t, end + 1) : end;
        const bool fraction = end + 1 < t.size() && t[end] == U'/' && denominatorEnd > end + 1
                              && (denominatorEnd == t.size() || (!IsLetter(t[denominatorEnd]) && t[denominatorEnd] != U','));
        if (fraction) {
            if (lastWord() == U"Hinweis") {
                word(t.substr(i, end - i));
                word("von");
                word(t.substr(end + 1, denominatorEnd - end - 1));
            } else {
                number(i, denominatorEnd);
            }
            return denominatorEnd;
        }
        if (end + 1 < t.size() && t[end] == U'.' && IsBlank(t[end + 1])) {
            const int n = SmallNumber(t, i, end);
            const std::size_t next = SkipBlanks(t, end + 1);
            bool weak = false, ordinal = false;
            for (const char *before : kWeakBefore)
                weak = weak || lastWord() == Wide(before);
            for (const char *before : kOrdinalBefore)
                ordinal = ordinal || lastWord() == Wide(before);
            for (const char *noun : kCounted) {
                if (n < 1 || n > 12 || !(weak || ordinal) || !StartsWith(t, next, Wide(noun)))
                    continue;
                word(Wide(kOrdinals[n - 1]) + (weak ? U"n" : U""));
                return end + 1;
            }
        }
        for (std::size_t k = i; k < end; ++k)
            put(t[k]);
        // "3x" as "3 x": the coefficient and its variable.
        if (end < t.size() && (t[end] == U'x' || t[end] == U'y') && (end + 1 == t.size() || !IsLetter(t[end + 1])))
            blankAfter = true;
        return end;
    }

    const Text &t;
    Text out;
    bool blankAfter = false;
};

} // namespace

std::string SpokenForm(const std::string &utf8)
{
    const Text text = Decoded(DecimalCommas(utf8));
    return Encoded(Speaker(text).run());
}

std::string SpokenSigns(const std::string &utf8)
{
    Text text = Decoded(DecimalCommas(utf8));
    for (std::size_t i = 0; i < text.size(); ++i)
        if (IsMinus(text, i))
            text[i] = kLongMinus;
    return Encoded(text);
}
