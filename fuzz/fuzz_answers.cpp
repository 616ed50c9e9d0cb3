// The readers of single answers and the rules that judge them, each against a
// reckoning of this check's own in 128 bits: the exact number reader of the
// slope, two-points, proportional and intercept answers; the value-table cell;
// solution sets; and the verdicts of the slope, graph and table trainers. The
// fuzz input chooses the numbers and how they are written.

#include "helpers/exactnumber.h"
#include "helpers/linearreader.h"
#include "helpers/numtext.h"
#include "rules/graph.h"
#include "rules/slope.h"
#include "rules/table.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace {

using Int = __int128;

// Both limits are held in 64 bits, so a value such as kMax32 + 1 can be formed and compared
// without wrapping.
constexpr std::int64_t kMin32 = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t kMax32 = std::numeric_limits<std::int32_t>::max();

// Aborting is what makes libFuzzer report and keep the input. As this never returns, code after a
// failed test may rely on the test having passed, as CheckSlope does with the position of its
// marker.
[[noreturn]] void Fail(const char *what, const std::string &text)
{
    std::fprintf(stderr, "%s: \"%s\"\n", what, text.c_str());
    std::abort();
}

Int Abs(Int v) { return v < 0 ? -v : v; }

// Euclid's algorithm on magnitudes: 12 and 16 go through (16, 12), (12, 4) and (4, 0) to 4. With
// one argument 0 the result is the other's magnitude; with both 0 it is 0, which Reduced has to
// catch before dividing.
Int Gcd(Int a, Int b)
{
    a = Abs(a);
    b = Abs(b);
    while (b != 0) {
        const Int t = a % b;
        a = b;
        b = t;
    }
    return a;
}

// The standard library's to_string has no 128-bit overload, so the digits are split off from the
// lowest up and put in front. Zero needs its own case because the loop would leave the text empty.
std::string Text(Int v)
{
    if (v == 0)
        return "0";
    const bool negative = v < 0;
    std::string digits;
    for (Int m = Abs(v); m != 0; m /= 10)
        digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(m % 10)));
    return (negative ? "-" : "") + digits;
}

// A fraction of the check's own; the denominator is positive.
struct Fraction {
    Int n = 0, d = 1;
};

// The sign moves to the numerator before dividing: 6/−4 becomes −6/4 and then −3/2. A zero
// denominator under a nonzero numerator would stay zero, so callers must rule it out first.
Fraction Reduced(Int n, Int d)
{
    if (d < 0) {
        n = -n;
        d = -d;
    }
    const Int g = Gcd(n, d);
    return g == 0 ? Fraction{0, 1} : Fraction{n / g, d / g};
}

// Cross-multiplying in 128 bits avoids both division and 64-bit overflow. It compares values only,
// so 2/4 equals 1/2; whether the program reduced its result is left to IsReduced.
bool Equal(Rational r, Fraction q) { return Int{r.Num()} * q.d == q.n * Int{r.Den()}; }

// The lowest 64-bit numerator is ruled out because its negation does not fit 64 bits. Zero passes
// only as 0/1, since Gcd(0, d) is d.
bool IsReduced(Rational r)
{
    return r.Den() > 0 && r.Num() != std::numeric_limits<std::int64_t>::min() && Gcd(r.Num(), r.Den()) == 1;
}

// The repeated entries are weights: two picks in five give no blank at all. The last entry is the
// two-byte UTF-8 no-break space, so code that looks at blanks bytewise must take both bytes
// together.
const char *Blank(FuzzedDataProvider &in) { return in.PickValueInArray({"", "", " ", "\t", "\xC2\xA0"}); }
const char *Minus(FuzzedDataProvider &in) { return in.PickValueInArray({"-", "-", "\xE2\x88\x92"}); }

// A run of decimal digits, leading zeros included, and its value.
std::string DigitRun(FuzzedDataProvider &in, int count, Int &value)
{
    std::string digits;
    // Callers ask for at most 21 digits, far within 128 bits, so the value stays exact even where
    // the program must refuse the number. The digits 0, 2, 5 give the text "025" and the value 25;
    // a count of 0 gives an empty text and 0.
    value = 0;
    for (int i = 0; i < count; ++i) {
        const int digit = in.ConsumeIntegralInRange(0, 9);
        digits += static_cast<char>('0' + digit);
        value = value * 10 + digit;
    }
    return digits;
}

// A whole number near one of the ends of 32 bits, near 0, or anywhere.
std::int64_t WholeNear(FuzzedDataProvider &in, std::int64_t spread)
{
    // The result can lie up to spread outside 32 bits, which is why it is 64 bits wide. Callers
    // that need a 32-bit value have to test or mask it themselves.
    const std::int64_t anchors[] = {0, kMin32, kMax32};
    return in.PickValueInArray(anchors) + in.ConsumeIntegralInRange<std::int64_t>(-spread, spread);
}

// ---------------------------------------------------------------- the exact number reader

// A number written in one of the reader's notations: read back exactly when each run of
// digits is short enough to hold, else refused.
void CheckExactNumber(FuzzedDataProvider &in)
{
    const int form = in.ConsumeIntegralInRange(0, 2);
    // Only the decimal form may start without a whole part, as in ".25". Lengths up to 21 fall on
    // both sides of the limit of 18 digits.
    const int wholeDigits = in.ConsumeIntegralInRange(form == 1 ? 0 : 1, 21);
    Int whole = 0, other = 0;
    std::string text = DigitRun(in, wholeDigits, whole);
    Fraction expected{whole, 1};
    // Every number of 18 digits fits 64 bits, while 19 digits can exceed them. The limit counts
    // digits as written, so leading zeros use it up too.
    bool fits = wholeDigits <= 18;
    if (form == 1) {  // "0,25", ".25"
        const int fractionDigits = in.ConsumeIntegralInRange(1, 21);
        text += in.ConsumeBool() ? "," : ".";
        text += DigitRun(in, fractionDigits, other);
        Int scale = 1;
        for (int i = 0; i < fractionDigits; ++i)
            scale *= 10;
        // Whole and decimal digits count together, because they form one numerator: "0,25" has
        // three digits and becomes (0·100 + 25)/100.
        fits = wholeDigits + fractionDigits <= 18;
        // Without this test, 21 whole digits times a scale of 10^21 would overflow even 128 bits.
        if (fits)
            expected = {whole * scale + other, scale};
    } else if (form == 2) {  // "3/8", "12 / 16"
        const int denominatorDigits = in.ConsumeIntegralInRange(1, 21);
        text += std::string(Blank(in)) + "/" + Blank(in) + DigitRun(in, denominatorDigits, other);
        expected = {whole, other};
        // A denominator of 0, also when written "000", must be refused. Clearing fits here also
        // keeps the zero from ever reaching Reduced.
        fits = fits && denominatorDigits <= 18 && other != 0;
    }
    bool negative = false;
    // Half the draws leave the number unsigned. The sign goes directly before the digits and the
    // blanks are added outside it afterwards, so no blank comes between sign and number.
    switch (in.ConsumeIntegralInRange(0, 3)) {
    case 1:
        text = "+" + text;
        break;
    case 2:
        text = Minus(in) + text;
        negative = true;
        break;
    default:
        break;
    }
    text = Blank(in) + text + Blank(in);

    const std::optional<Rational> read = ReadExactNumber(text);
    if (!fits) {
        if (read)
            Fail("ReadExactNumber reads a number too long to hold", text);
        return;
    }
    // The order matters: read is dereferenced only once it is known to hold a value. IsReduced is
    // asked separately because Equal would also accept an unreduced result.
    if (!read || !IsReduced(*read) || !Equal(*read, Reduced(negative ? -expected.n : expected.n, expected.d)))
        Fail("ReadExactNumber does not read back the number written", text);
}

// Any text: what is read is reduced and, where numerator and denominator have at most
// 18 digits, reads back from its own text; a run of more than 18 digits is never read.
void CheckAnyExactNumber(const std::string &text)
{
    const std::optional<Rational> read = ReadExactNumber(text);
    if (!read)
        return;
    // 10^18 is the smallest number with 19 digits, so being below it means having at most 18.
    constexpr std::int64_t kNineteenDigits = 1000000000000000000;
    const bool short_ = read->Den() < kNineteenDigits && read->Num() < kNineteenDigits && -read->Num() < kNineteenDigits;
    if (!IsReduced(*read) || (short_ && ReadExactNumber(RationalText(*read)) != read))
        Fail("ReadExactNumber gives a value that does not read back", text);
    // Anything but a digit ends the run, the bytes of multi-byte characters included: ten digits,
    // a comma and nine digits count as 10 and then 9, not 19.
    std::size_t run = 0;
    for (const char c : text) {
        run = c >= '0' && c <= '9' ? run + 1 : 0;
        if (run > 18)
            Fail("ReadExactNumber reads a run of more than 18 digits", text);
    }
}

// ---------------------------------------------------------------- the value-table cell

// What a cell says, by the check's own reading: blanks around, one sign, decimal digits,
// then zeros after a point or comma; at most 255 characters of sign and digits.
std::optional<Int> CellValue(std::string text)
{
    // The long minus becomes one ASCII character before anything else, so that the sign test below
    // sees it and it counts as a single character towards the 255.
    for (std::size_t at; (at = text.find("\xE2\x88\x92")) != std::string::npos;)
        text.replace(at, 3, "-");
    // Gives the length in bytes of the blank at i: 1 for an ASCII blank, 2 for the no-break space,
    // 0 for anything else. The loops below use it both as a test and as their step.
    const auto blankAt = [&text](std::size_t i) -> std::size_t {
        if (std::string(" \t\n\r\v\f").find(text[i]) != std::string::npos)
            return 1;
        return text.compare(i, 2, "\xC2\xA0") == 0 ? 2 : 0;
    };
    std::size_t begin = 0;
    while (begin < text.size() && blankAt(begin) > 0)
        begin += blankAt(begin);
    // end moves only past bytes that are not blank, so trailing blanks drop off while inner ones
    // stay in the cell and get it refused: "1 2" stops at the blank after the 1. A cell of blanks
    // only becomes empty and fails for want of digits.
    std::size_t end = begin;
    for (std::size_t i = begin; i < text.size();)
        if (const std::size_t blank = blankAt(i))
            i += blank;
        else
            end = ++i;
    const std::string cell = text.substr(begin, end - begin);

    std::size_t i = 0;
    const bool negative = i < cell.size() && cell[i] == '-';
    if (i < cell.size() && (cell[i] == '-' || cell[i] == '+'))
        ++i;
    Int value = 0;
    const std::size_t first = i;
    // Once the value reaches 2^40 further digits are passed over without being added. This keeps
    // 255 digits from overflowing, and the verdict is unaffected because such a value is already
    // far outside 32 bits.
    for (; i < cell.size() && cell[i] >= '0' && cell[i] <= '9'; ++i)
        if (value < Int{1} << 40)
            value = value * 10 + (cell[i] - '0');
    // At this point i counts the sign and all digits before the separator, leading zeros included.
    // The zeros behind a comma come later and are not limited.
    if (i == first || i > 255)
        return std::nullopt;
    if (i < cell.size()) {
        if (cell[i] != '.' && cell[i] != ',')
            return std::nullopt;
        // Remembers where the zeros should begin, so that at least one can be demanded: "5,00" is
        // 5, while "5," and "5,10" are refused.
        const std::size_t zeros = ++i;
        while (i < cell.size() && cell[i] == '0')
            ++i;
        if (i == zeros || i != cell.size())
            return std::nullopt;
    }
    return negative ? -value : value;
}

// A whole number in one of the ways a pupil writes it in a cell.
std::string CellText(FuzzedDataProvider &in, Int value)
{
    // A negative value must have its minus. Others get a sign one time in four, and for zero that
    // sign is a minus, so "-0" has to be read as 0.
    std::string sign;
    if (value < 0)
        sign = Minus(in);
    else if (in.ConsumeIntegralInRange(0, 3) == 0)
        sign = value == 0 ? Minus(in) : "+";
    std::string text = sign + std::string(in.ConsumeIntegralInRange(0, 3) == 0 ? in.ConsumeIntegralInRange(1, 20) : 0, '0')
                       + Text(Abs(value));
    if (in.ConsumeIntegralInRange(0, 3) == 0)
        text += (in.ConsumeBool() ? "," : ".") + std::string(in.ConsumeIntegralInRange(1, 20), '0');
    return Blank(in) + text + Blank(in);
}

void CheckCell(FuzzedDataProvider &in, const std::string &any)
{
    // Any text, against the check's own reading.
    const std::optional<Int> said = CellValue(any);
    // Where the text names a 32-bit number, that number is the target and CellRight must accept
    // it. Otherwise any target must be refused; the mask folds one just outside the range back
    // into it, so 2147483648 becomes −2147483648.
    const std::int32_t target = said && *said >= kMin32 && *said <= kMax32
                                    ? static_cast<std::int32_t>(*said)
                                    : static_cast<std::int32_t>(WholeNear(in, 3) & 0xFFFFFFFF);
    if (CellRight(any, target) != (said && *said == target))
        Fail("CellRight disagrees with the cell's value", any);

    // A number near the ends of 32 bits, also beyond them by 2^32 and 2^64.
    const Int value = Int{WholeNear(in, 300)} + (in.ConsumeIntegralInRange(0, 7) == 0 ? Int{1} << 32 : 0)
                      + (in.ConsumeIntegralInRange(0, 7) == 0 ? Int{1} << 64 : 0);
    const bool fits = value >= kMin32 && value <= kMax32;
    const std::string text = CellText(in, value);
    // Keeps just the low 32 bits. For 2^32 + 5 that is 5, the number a reader that cuts off high
    // bits would see, so CellRight must refuse it. For a value that fits, wrapped is the value
    // itself.
    const auto wrapped = static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(value)));
    if (CellRight(text, wrapped) != fits)
        Fail(fits ? "CellRight refuses a whole number" : "CellRight wraps a number beyond 32 bits", text);
    // The test against kMax32 keeps wrapped + 1 from overflowing.
    if (fits && wrapped != kMax32 && CellRight(text, wrapped + 1))
        Fail("CellRight takes a neighbour", text);
}

// ---------------------------------------------------------------- solution sets

// An element of a set: a whole number, a fraction (now and then unreduced) or a decimal.
std::string ElementText(FuzzedDataProvider &in, Fraction &value, int &places)
{
    // Stays 0 for whole numbers and fractions; a decimal sets it to the number of places written,
    // which the reader has to report.
    places = 0;
    const Int n = in.ConsumeIntegralInRange<std::int64_t>(-1000000, 1000000);
    const int form = in.ConsumeIntegralInRange(0, 2);
    std::string magnitude;
    if (form == 0) {
        value = {n, 1};
        magnitude = Text(Abs(n));
    } else if (form == 1) {
        // k widens numerator and denominator alike while the expected value stays reduced: n = 6,
        // d = 4 and k = 2 are written 12/8 and expected as 3/2.
        const Int d = in.ConsumeIntegralInRange(1, 12), k = in.ConsumeIntegralInRange(1, 3);
        value = Reduced(n, d);
        magnitude = Text(Abs(n) * k) + std::string(Blank(in)) + "/" + Blank(in) + Text(d * k);
    } else {
        places = in.ConsumeIntegralInRange(1, 6);
        Int scale = 1;
        for (int i = 0; i < places; ++i)
            scale *= 10;
        value = Reduced(n, scale);
        std::string digits = Text(Abs(n) % scale);
        // Restores the zeros that Text drops: 5 at three places leaves "5", padded to "005" for
        // 0,005. The remainder is below scale, so it never has more digits than places.
        digits.insert(0, static_cast<std::size_t>(places) - digits.size(), '0');
        magnitude = Text(Abs(n) / scale) + (in.ConsumeBool() ? "," : ".") + digits;
    }
    // The sign comes from n rather than from the whole part, which is 0 in a number such as −0,005
    // and would lose it.
    return (n < 0 ? Minus(in) : "") + magnitude;
}

void CheckSolutionSet(FuzzedDataProvider &in)
{
    // Kind 0 is the empty set, kind 1 every number, and kinds 2 to 5 list one to four elements.
    // The first two leave values and places empty, so the reader must return no elements for them.
    const int kind = in.ConsumeIntegralInRange(0, 5);
    std::vector<Fraction> values;
    std::vector<int> places;
    std::string set;
    if (kind == 0) {
        set = in.PickValueInArray({"{}", "{ }", "\xE2\x88\x85"});
    } else if (kind == 1) {
        set = in.PickValueInArray({"\xE2\x84\x9A", "Q", "\xE2\x84\x9D", "R"});
    } else {
        set = "{";
        for (int i = 1; i < kind; ++i) {
            Fraction value;
            int p = 0;
            set += std::string(i > 1 ? ";" : "") + Blank(in) + ElementText(in, value, p) + Blank(in);
            values.push_back(value);
            places.push_back(p);
        }
        set += "}";
    }
    const std::string text = std::string(Blank(in)) + "L" + Blank(in) + "=" + Blank(in) + set + Blank(in);
    const std::optional<SolutionSet> read = ReadSolutionSet(text);
    // Equal sizes are settled here, before the loop below indexes both lists. Elements are
    // compared by position, so the reader must keep their order and any duplicates.
    if (!read || read->everyNumber != (kind == 1) || read->elements.size() != values.size() || read->places != places)
        Fail("ReadSolutionSet does not read the set written", text);
    for (std::size_t i = 0; i < values.size(); ++i)
        if (!IsReduced(read->elements[i]) || !Equal(read->elements[i], values[i]))
            Fail("ReadSolutionSet reads a wrong element", text);
}

// ---------------------------------------------------------------- slope rules

// A nonzero fraction close to q, and q itself, as a pupil writes it: reduced or not, as a
// decimal where it has an end.
std::string AnswerText(FuzzedDataProvider &in, Fraction q)
{
    std::string text;
    Int scale = 1;
    int places = 0;
    // Looks for the shortest decimal: 3/8 needs three places, as 3000 is divisible by 8, while 1/3
    // gives up after six and is always written as a fraction.
    while ((scale * q.n) % q.d != 0 && places < 6) {
        scale *= 10;
        ++places;
    }
    if ((scale * q.n) % q.d == 0 && in.ConsumeBool()) {
        // For 1/16 there are four places and digits is 625; the whole part is 0 and the rest is
        // padded to "0625", giving 0,0625.
        const Int digits = Abs(q.n) * scale / q.d;
        text = Text(digits / scale);
        if (places > 0) {
            std::string fraction = Text(digits % scale);
            fraction.insert(0, static_cast<std::size_t>(places) - fraction.size(), '0');
            text += (in.ConsumeBool() ? "," : ".") + fraction;
        }
    } else {
        const Int k = in.ConsumeIntegralInRange(1, 4);
        text = Text(Abs(q.n) * k) + Blank(in) + "/" + Blank(in) + Text(q.d * k);
    }
    return Blank(in) + std::string(q.n < 0 ? Minus(in) : "") + text + Blank(in);
}

// A third of a denominator away.
Fraction Near(Fraction q) { return Reduced(q.n * 3 + 1, q.d * 3); }

// Elements of a braced list are evaluated left to right, so X always takes its input before Y and
// a saved input yields the same point again.
TPoint LatticePoint(FuzzedDataProvider &in, std::int32_t reach)
{
    return {in.ConsumeIntegralInRange(-reach, reach), in.ConsumeIntegralInRange(-reach, reach)};
}

// Comparing the sizes first keeps the unsigned subtraction from wrapping when the text is shorter
// than the ending.
bool EndsWith(const std::string &text, const std::string &end)
{
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

void CheckSlope(FuzzedDataProvider &in)
{
    // Task-sized points, or any whose differences, turned or changed by one, fit the
    // 32-bit fields.
    const std::int32_t reach = in.ConsumeBool() ? 5 : (1 << 30) - 1;
    // With the larger reach a difference is at most 2·(2^30 − 1) = 2^31 − 2, which leaves room for
    // the one added below.
    const TPoint P = LatticePoint(in, reach), Q = LatticePoint(in, reach);
    if (P.X == Q.X)
        return;
    // Widening one operand first makes the subtraction itself run in 128 bits.
    const Int rise = Int{Q.Y} - P.Y, run = Int{Q.X} - P.X;
    const Fraction K = Reduced(rise, run);

    // The fields of the difference quotient: the differences, one of them turned or changed.
    Int z1 = rise, z2 = run;
    // Turning both differences (case 3) leaves the quotient unchanged and must still count as
    // right. Case 5 also tries a denominator of 0.
    switch (in.ConsumeIntegralInRange(0, 5)) {
    case 1: z1 = -z1; break;
    case 2: z2 = -z2; break;
    case 3: z1 = -z1; z2 = -z2; break;
    case 4: z1 += in.ConsumeBool() ? 1 : -1; break;
    case 5: z2 = in.ConsumeBool() ? 0 : z2 + 1; break;
    default: break;
    }
    const bool right = in.ConsumeBool();
    // The typed slope is chosen independently of the two fields. Near adds 1/(3d), never 0, so a
    // slope meant to be wrong always differs: 1/2 becomes 2/3.
    const SlopeEntries entries{AnswerText(in, right ? K : Near(K)), in.PickValueInArray({"", " ", "\t"}) + Text(z1),
                               Text(z2)};
    const std::string verdict = SlopeVerdict(P, Q, entries);

    // The quotient typed is the exact opposite of the true one, cross-multiplied to avoid
    // dividing. For rise 2 and run 3, the fields −2 and 3 give −6 on both sides; −2 and −3 give −6
    // against 6. A slope of 0 has no sign to get wrong.
    const bool signWrong = K.n != 0 && z2 != 0 && z1 * run == -rise * z2;
    // Once an opposite sign is ruled out, each field is judged by its magnitude alone, so two
    // turned differences both count as right.
    const std::string fields = signWrong ? "Das Vorzeichen des Differenzenquotienten ist falsch."
                                         : std::string(Abs(z1) == Abs(rise) ? "Der Zaehler ist richtig."
                                                                            : "Der Zaehler ist falsch.")
                                               + (Abs(z2) == Abs(run) ? " Der Nenner ist richtig." : " Der Nenner ist falsch.");
    const std::string where = verdict + " | " + entries.numerator + " / " + entries.denominator + " m=" + entries.answer;
    // Only the beginning is compared, because the sentence about the slope follows in the same
    // verdict.
    if (verdict.compare(0, fields.size(), fields) != 0)
        Fail("SlopeVerdict judges the difference quotient wrongly", where);
    if (right) {
        if (!EndsWith(verdict, " Die Steigung (m) ist richtig."))
            Fail("SlopeVerdict refuses the slope", where);
        return;
    }
    const std::string marker = " Die Steigung ist falsch. m=";
    const std::size_t at = verdict.find(marker);
    if (at == std::string::npos)
        Fail("SlopeVerdict takes a wrong slope", where);
    // The correction shown names the slope before its first blank.
    const std::string correction = verdict.substr(at + marker.size());
    const std::optional<Rational> shown = ReadExactNumber(correction.substr(0, correction.find(' ')));
    if (!shown || !Equal(*shown, K))
        Fail("SlopeVerdict shows a wrong correction", where);
}

// ---------------------------------------------------------------- graph rules

void CheckGraph(FuzzedDataProvider &in)
{
    // A line y = m·x + c and a pixel near it (m·(X − 300) + 50·c − 270 + Y is 50 times
    // its distance in units), or anywhere.
    const std::int64_t m = WholeNear(in, 6), c = WholeNear(in, 6);
    const std::int64_t X = WholeNear(in, 700);
    // The pixel row where the line passes exactly, with the origin at (300, 270), 50 pixels to a
    // unit and Y growing downwards. For m = 1, c = 1 and X = 350 it is 270 − 50 − 50 = 170.
    const Int lineY = 270 - 50 * Int{c} - Int{m} * (X - 300);
    // Offsets up to 12 straddle the tolerance: 9 still lies on the graph, 10 does not.
    const Int nearY = lineY + in.ConsumeIntegralInRange(-12, 12);
    const std::int64_t Y = in.ConsumeBool() && nearY >= kMin32 && nearY <= kMax32 ? static_cast<std::int64_t>(nearY)
                                                                                  : WholeNear(in, 700);
    // WholeNear can leave 32 bits, and the casts below would then change the numbers. Returning
    // here skips the rest of the graph checks for this input too.
    if (X < kMin32 || X > kMax32 || Y < kMin32 || Y > kMax32 || m < kMin32 || m > kMax32 || c < kMin32 || c > kMax32)
        return;
    const TPoint pixel{static_cast<std::int32_t>(X), static_cast<std::int32_t>(Y)};
    const bool on = Abs(Int{m} * (X - 300) + 50 * Int{c} - 270 + Y) < 10;
    if (OnGraph(Rational(static_cast<std::int32_t>(m)), static_cast<std::int32_t>(c), pixel) != on)
        Fail("OnGraph misjudges a pixel", std::to_string(m) + " " + std::to_string(c) + " " + std::to_string(X) + " "
                                              + std::to_string(Y));

    // Through the origin with a slope of 64-bit fractions.
    const std::int64_t num = in.ConsumeIntegral<std::int64_t>(), den = in.ConsumeIntegralInRange<std::int64_t>(1, 1 << 20);
    if (const std::optional<Rational> slope = Rational::Make(num, den)) {
        // The distance test multiplied through by the positive denominator, so nothing is divided.
        // For a slope of 1/2 and the pixel (400, 215), |100 − 2·55| = 10 is below 20, so it lies
        // on the line.
        const bool onProportional = Abs(Int{slope->Num()} * (X - 300) - Int{slope->Den()} * (270 - Y)) < 10 * Int{slope->Den()};
        if (OnProportional(*slope, pixel) != onProportional)
            Fail("OnProportional misjudges a pixel", RationalText(*slope) + " " + std::to_string(X) + " " + std::to_string(Y));
    }
    // The tolerance is a square, tested on each axis alone: (309, 261) counts as the origin, (310,
    // 270) does not.
    if (AtOrigin(pixel) != (Abs(X - 300) < 10 && Abs(270 - Int{Y}) < 10))
        Fail("AtOrigin misjudges a pixel", std::to_string(X) + " " + std::to_string(Y));

    // Two points: the line through them, each part typed right or a little off.
    const std::int32_t reach = in.ConsumeBool() ? 5 : 1 << 20;
    const TPoint P = LatticePoint(in, reach), Q = LatticePoint(in, reach);
    if (P.X == Q.X)
        return;
    const Int rise = Int{Q.Y} - P.Y, run = Int{Q.X} - P.X;
    // The intercept is P.Y − P.X·rise/run over the common denominator run. For (1, 3) and (3, 7)
    // the slope is 4/2 = 2 and the intercept (3·2 − 1·4)/2 = 1.
    const Fraction slope = Reduced(rise, run), intercept = Reduced(Int{P.Y} * run - Int{P.X} * rise, run);
    const bool slopeRight = in.ConsumeBool(), interceptRight = in.ConsumeBool();
    const std::string typedSlope = AnswerText(in, slopeRight ? slope : Near(slope));
    const std::string typedIntercept = AnswerText(in, interceptRight ? intercept : Near(intercept));
    const std::string expected = std::string("Die Steigung ist ") + (slopeRight ? "richtig" : "falsch")
                                 + " und der y-Achsenabschnitt ist " + (interceptRight ? "richtig" : "falsch");
    if (TwoPointsVerdict(P, Q, typedSlope, typedIntercept) != expected)
        Fail("TwoPointsVerdict misjudges the line", typedSlope + " | " + typedIntercept);
    // The same typed slope is judged again, now against a given fraction. Its parts are at most
    // 2^21 in size, so the casts to 64 bits lose nothing.
    if (ProportionalSlopeVerdict(*Rational::Make(static_cast<std::int64_t>(slope.n), static_cast<std::int64_t>(slope.d)),
                                 typedSlope)
        != std::string("Die Steigung ist ") + (slopeRight ? "richtig" : "falsch"))
        Fail("ProportionalSlopeVerdict misjudges the slope", typedSlope);
}

// ---------------------------------------------------------------- table rules

void CheckTable(FuzzedDataProvider &in)
{
    // The terms of every shape, in ranges where every value fits 32 bits: A·x + B·y and
    // D − x + C·y; A·x³ + B·(y + 2) and D − x + C·y²; A·(x − y)² + B·x and C·x² − (y + D).
    const Level shape = kLevels[in.ConsumeIntegralInRange<std::size_t>(0, 2)];
    // These bounds belong together with those of x and y. The largest value comes from A·(x − y)²
    // + B·x: 1000·1100² + 100000·100 = 1220000000, below the 32-bit limit of 2147483647. Widening
    // one range means working this out again.
    const std::int64_t A = in.ConsumeBool() ? 1 : in.ConsumeIntegralInRange(-1000, 1000);
    const std::int64_t B = in.ConsumeIntegralInRange(-100000, 100000);
    const std::int64_t C = in.ConsumeIntegralInRange(-1000, 1000);
    const std::int64_t D = in.ConsumeIntegralInRange(-100000000, 100000000);
    if (A == 0)
        return;
    std::array<TableRow, 3> rows;
    int right = 0, empty = 0;
    // A blank cell sets no mark below, so the verdict must give it the enumerator with the value
    // 0.
    Mark marks[3][2] = {};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::int64_t x = in.ConsumeIntegralInRange(-100, 100), y = in.ConsumeIntegralInRange(-1000, 1000);
        rows[i].x = IntegerText(x);
        rows[i].y = IntegerText(y);
        // Starts with the terms of the middle shape; the easy and the hard one replace both
        // values.
        Int values[] = {Int{A} * x * x * x + Int{B} * (y + 2), Int{D} - x + Int{C} * y * y};
        if (shape == Level::Easy)
            values[0] = Int{A} * x + Int{B} * y, values[1] = Int{D} - x + Int{C} * y;
        else if (shape == Level::Hard)
            values[0] = Int{A} * (x - y) * (x - y) + Int{B} * x, values[1] = Int{C} * x * x - (y + Int{D});
        std::string *cells[] = {&rows[i].first, &rows[i].second};
        for (int term = 0; term < 2; ++term) {
            switch (in.ConsumeIntegralInRange(0, 3)) {
            case 0:
                *cells[term] = Blank(in);
                // The blank may be a space, a tab or a no-break space, and the cell must still be
                // counted as empty rather than wrong.
                ++empty;
                break;
            case 1:
                *cells[term] = CellText(in, values[term] + (in.ConsumeBool() ? 1 : -1));
                marks[i][term] = Mark::Wrong;
                break;
            default:
                *cells[term] = CellText(in, values[term]);
                marks[i][term] = Mark::Right;
                ++right;
                break;
            }
        }
    }
    const TableTask task{{}, {}, static_cast<std::int32_t>(A), static_cast<std::int32_t>(B),
                         static_cast<std::int32_t>(C), static_cast<std::int32_t>(D), shape};
    const TableVerdict verdict = JudgeTable(task, rows);
    // Six is three rows of two cells. Wrong cells lower the first number without being mentioned,
    // and the second sentence changes between singular and plural and is absent when no cell is
    // empty.
    std::string summary = std::to_string(right) + " von 6 Werten richtig.";
    if (empty == 1)
        summary += " 1 Feld ist noch leer.";
    else if (empty > 1)
        summary += " " + std::to_string(empty) + " Felder sind noch leer.";
    bool same = verdict.summary == summary;
    for (std::size_t i = 0; i < rows.size(); ++i)
        for (int term = 0; term < 2; ++term)
            same = same && verdict.marks[i][term] == marks[i][term];
    if (!same)
        Fail("JudgeTable misjudges the table", verdict.summary + " | " + rows[0].first + " | " + rows[0].second);
}

} // namespace

// The input serves twice: as raw text for the readers, zero bytes included, and as the source of
// choices for the generated cases.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char *>(data), size);
    CheckAnyExactNumber(text);

    // All checks draw from this one provider, each going on where the last stopped, so reordering
    // them or changing a draw gives saved inputs another meaning. When the bytes run out, each
    // ranged draw returns its lower bound and the checks still run to their end.
    FuzzedDataProvider in(data, size);
    CheckCell(in, text);
    CheckExactNumber(in);
    CheckSolutionSet(in);
    CheckSlope(in);
    CheckGraph(in);
    CheckTable(in);
    return 0;
}
