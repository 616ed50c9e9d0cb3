/*
 * Works out which known mistake would have led to a wrong answer and returns the German sentence
 * that names it. The rules for slopes, intercepts, equations, graphs and table cells start from
 * the exact right value, compute what a given mistake would produce, and compare that with the
 * entry or the clicked points. Where a mistake happens to give the right value, a guard skips it,
 * so that a right answer is not blamed. The checks run from top to bottom and the first match
 * returns, which makes their order part of the rules: a check that needs two matching values
 * stands before one that would match on one of them.
 */
#include "rules/mistakes.h"

#include "helpers/exactnumber.h"
#include "helpers/plane.h"
#include "helpers/text.h"
#include "rules/graph.h"
#include "rules/notation.h"

#include <optional>

namespace {

const char kSwappedQuotient[] =
    "Zähler und Nenner sind vertauscht: oben steht die Differenz der y-Werte, unten die der x-Werte.";
const char kOppositeOrders[] = "Rechne oben und unten in derselben Reihenfolge: beide Male Q minus P.";
const char kSwappedPoint[] =
    "Bei einem Punkt sind x und y vertauscht: zuerst geht es nach rechts (x), dann nach oben (y).";
const char kSwappedBoth[] =
    "Bei beiden Punkten sind x und y vertauscht: zuerst geht es nach rechts (x), dann nach oben (y).";
const char kSwappedLine[] = "Steigung und y-Achsenabschnitt sind vertauscht: c gibt an, wo die Gerade die y-Achse "
                            "schneidet, m sagt, wie steil die Gerade ist.";
const char kUpsideDown[] = "Zähler und Nenner sind vertauscht: m = Δy : Δx.";
const char kRises[] = "Die Gerade steigt, ihre Steigung ist positiv.";
const char kFalls[] = "Die Gerade fällt, ihre Steigung ist negativ.";
const char kZero[] = "Das ist die Nullstelle, die Stelle, an der die Gerade die x-Achse schneidet. Der "
                     "y-Achsenabschnitt ist der Wert bei x = 0.";

// Points with the same x lie on a vertical line, which has no slope. The callers test this before
// they ask for SlopeThrough or LineThroughPoints.
bool NoTask(TPoint P, TPoint Q) { return Q.X == P.X; }

// Two missing values do not count as equal: an entry that could not be read matches no mistake,
// and a mistake without a value, such as a missing x-intercept, matches no entry.
bool Is(const std::optional<Rational> &typed, const std::optional<Rational> &value)
{
    return typed && value && *typed == *value;
}

Rational Abs(Rational r) { return r.Num() < 0 ? Neg(r) : r; }

std::optional<Rational> Inverse(Rational r) { return Div(Rational(1), r); }

// Where the line y = m·x + c meets the x-axis; none for a line parallel to it.
std::optional<Rational> XIntercept(Rational m, Rational c)
{
    // Solves 0 = m·x + c. When the result equals c, as for y = −x + 3 with 3 on both axes, giving
    // it is no mistake, so the caller gets nothing to compare with.
    const auto zero = Div(Neg(c), m);
    return zero && *zero != c ? zero : std::nullopt;
}

std::string SlopeSignSentence(Rational m) { return m.Num() > 0 ? kRises : kFalls; }

// What the slope says to draw: "m = −3/4 heißt 4 nach rechts und 3 nach unten."
std::string StepsOf(Rational m)
{
    // The sign goes into the words for up and down, so the number of steps is written without it.
    const std::int64_t rise = m.Num() < 0 ? -m.Num() : m.Num();
    return "m = " + NumberText(m) + " heißt " + std::to_string(m.Den()) + " nach rechts und " + std::to_string(rise)
           + (m.Num() < 0 ? " nach unten." : " nach oben.");
}

// A decimal typed for a fraction, rounded or cut off after its last digit: "0,33"
// or "0,3" for 1/3, "0,67" or "0,66" for 2/3, "0,8" for 3/4; not a fraction typed,
// nor the exact value.
bool RoundedDecimal(const std::string &typed, const std::optional<Rational> &value, Rational exact)
{
    const std::string text = Trimmed(typed);
    const std::size_t separator = text.find_first_of(",.");
    if (!value || *value == exact || exact.Den() == 1 || separator == std::string::npos
        || text.find('/') != std::string::npos)
        return false;
    // As far as 64 bits hold the power of ten.
    const std::size_t decimals = text.size() - separator - 1;
    // The unit below grows to 10 to the power of decimals, and 10^18 is the largest power of ten
    // that a signed 64-bit number holds.
    if (decimals == 0 || decimals > 18)
        return false;
    std::int64_t unit = 1;
    for (std::size_t i = 0; i < decimals; ++i)
        unit *= 10;
    // Moves both values by the typed number of decimals, so that the digits can be compared as
    // whole numbers. For "0,67" and 2/3 the unit is 100, which gives 67 for the typed value and
    // 200/3 for the exact one.
    const auto shifted = Mul(exact, *Rational::Make(unit, 1));
    const auto typedShifted = Mul(*value, *Rational::Make(unit, 1));
    if (!shifted || !typedShifted || typedShifted->Den() != 1)
        return false;
    // Both the digits cut off and the digits rounded half away from zero.
    const std::int64_t num = shifted->Num(), den = shifted->Den();
    // Integer division drops the remainder towards zero, which is the same as cutting off digits,
    // also below zero: −200/3 gives −66.
    const std::int64_t cut = num / den;
    const std::int64_t size = num < 0 ? -num : num;
    // Works on the size, so that negative values round away from zero too. For 200/3 the remainder
    // 2 doubled is 4, at least 3, so 66 becomes 67; for −200/3 it becomes −67. For 100/3 the
    // remainder 1 doubled is 2, and 33 stays.
    const std::int64_t rounded = (size % den) * 2 >= den ? cut + (num < 0 ? -1 : 1) : cut;
    return typedShifted->Num() == cut || typedShifted->Num() == rounded;
}

// The pixel of the point with x and y swapped: both axes have the same scale.
TPoint Swapped(TPoint pixel)
{
    // Pixel rows grow downwards, so the height above the origin is kOriginY minus Y. A pixel 40
    // right of the origin and 20 above it becomes one 20 right and 40 above. Swapping twice gives
    // the first pixel back.
    return {plane::kOriginX + (plane::kOriginY - pixel.Y), plane::kOriginY - (pixel.X - plane::kOriginX)};
}

} // namespace

// Tests the swapped quotient first, then a sign lost in the division, then a wrong sign in
// general. The fields and the typed slope are read separately, so one of them is enough to show a
// mistake while the others are still blank.
std::string SlopeMistake(TPoint P, TPoint Q, const SlopeEntries &entries)
{
    if (NoTask(P, Q))
        return {};
    const Rational rise(Q.Y - P.Y), run(Q.X - P.X);
    const Rational m = SlopeThrough(P, Q);
    const auto answer = ReadExactNumber(entries.answer);
    const auto numerator = ReadExactNumber(entries.numerator);
    const auto denominator = ReadExactNumber(entries.denominator);
    // |rise| = |run| leaves nothing to swap.
    const bool fieldsSwapped = Abs(rise) != Abs(run) && numerator && denominator && Abs(*numerator) == Abs(run)
                               && Abs(*denominator) == Abs(rise);
    // A horizontal line has no upside-down slope. For the slopes 1 and −1 it equals m, and the
    // comparison with m below keeps a right answer from being called swapped.
    const std::optional<Rational> upsideDown = rise.IsZero() ? std::nullopt : Div(run, rise);
    // With a rise of 3 and a run of 2, either the fields 2 and 3 or the answer 2/3 leads here. The
    // fields are compared by size, so a wrong sign does not hide the swap.
    if (fieldsSwapped || (upsideDown != m && Is(answer, upsideDown)))
        return kSwappedQuotient;

    const std::optional<Rational> quotient =
        numerator && denominator ? Div(*numerator, *denominator) : std::optional<Rational>();
    // The quotient written rightly, its sign lost in working it out.
    if (!m.IsZero() && Is(quotient, m) && Is(answer, Neg(m)))
        return "Bei " + NumberText(*numerator) + " : " + Bracketed(*denominator) + " ist das Ergebnis "
               + (m.Num() < 0 ? "negativ." : "positiv.");
    // Taking one difference as Q minus P and the other as P minus Q turns the sign of the slope. A
    // slope of 0 has no sign to turn.
    if (!m.IsZero() && (Is(quotient, Neg(m)) || Is(answer, Neg(m))))
        return kOppositeOrders;
    return {};
}

// Needs both typed numbers to match for a swap of the points or of slope and intercept, and only
// one for the later checks.
std::string TwoPointsMistake(TPoint P, TPoint Q, const std::string &slope, const std::string &intercept)
{
    if (NoTask(P, Q))
        return {};
    const Linear line = LineThroughPoints(P, Q);
    const auto m = ReadExactNumber(slope), c = ReadExactNumber(intercept);
    // The line through both points with x and y swapped.
    if (P.Y != Q.Y) {
        // P(0 | 1) and Q(2 | 5) give y = 2x + 1. Swapped they are (1 | 0) and (5 | 2), with slope
        // 1/2 and intercept −1/2. That slope is also the inverse of 2, so this check has to come
        // before the one for the upside-down slope.
        const Linear swapped = LineThroughPoints({P.Y, P.X}, {Q.Y, Q.X});
        if (swapped != line && Is(m, swapped.a) && Is(c, swapped.b))
            return kSwappedBoth;
    }
    if (line.a != line.b && Is(m, line.b) && Is(c, line.a))
        return kSwappedLine;
    // The slopes 1 and −1 are their own inverses, so a right slope must be ruled out. Reading *m
    // is valid here because Is has already found a number in it.
    if (!line.a.IsZero() && Is(m, Inverse(line.a)) && *m != line.a)
        return kSwappedQuotient;
    if (!line.a.IsZero() && Is(m, Neg(line.a)))
        return kOppositeOrders;
    if (Is(c, XIntercept(line.a, line.b)))
        return kZero;
    return {};
}

// The number typed for c, also as "c = 2" or "c=-1/2".
std::optional<Rational> InterceptTyped(const std::string &answer)
{
    const std::string text = Trimmed(answer);
    if (!text.empty() && (text[0] == 'c' || text[0] == 'C')) {
        // The letter is dropped only when "=" follows it, with or without blanks between.
        // Otherwise the whole text, letter included, goes to the reader.
        const std::string rest = Trimmed(text.substr(1));
        if (!rest.empty() && rest[0] == '=')
            return ReadExactNumber(rest.substr(1));
    }
    return ReadExactNumber(text);
}

bool InterceptRight(TPoint P, TPoint Q, const std::string &answer)
{
    // NoTask is tested first, because LineThroughPoints needs two different x-values. An answer
    // that could not be read is an empty optional and compares unequal to the intercept.
    return !NoTask(P, Q) && InterceptTyped(answer) == LineThroughPoints(P, Q).b;
}

std::string InterceptTip(TPoint P, TPoint Q, const std::string &answer, Reveal reveal)
{
    if (NoTask(P, Q) || IsBlank(answer))
        return {};
    // Returns before the sentence with the solution is built, so that c is not given away.
    if (reveal == Reveal::RightOrWrong)
        return InterceptMistake(P, Q, answer);
    if (InterceptRight(P, Q, answer))
        return "Der y-Achsenabschnitt ist richtig.";
    std::string tip = "Der y-Achsenabschnitt ist falsch. Er ist c = " + DecimalText(LineThroughPoints(P, Q).b) + ".";
    if (const std::string mistake = InterceptMistake(P, Q, answer); !mistake.empty())
        tip += " " + mistake;
    return tip;
}

std::string InterceptMistake(TPoint P, TPoint Q, const std::string &answer)
{
    if (NoTask(P, Q) || InterceptRight(P, Q, answer))
        return {};
    const Linear line = LineThroughPoints(P, Q);
    // An unread answer gives an empty text here, since Is needs a number on both sides.
    return Is(InterceptTyped(answer), XIntercept(line.a, line.b)) ? kZero : std::string();
}

// Takes the points as pixels. The checks for another line need both points on it, since many lines
// pass through a single point. Only after them come the swapped coordinates, for both points and
// then for one.
std::string GraphMistake(Rational m, std::int32_t c, int clicked, TPoint first, TPoint second)
{
    const Rational C(c);
    const auto both = [&](const Linear &line) { return OnLine(line, first) && OnLine(line, second); };
    if (!ClickedPointsJudged(clicked, first, second) || both({m, C}))
        return {};
    // Both points on another line explain more than one point does.
    if (m != C && both({C, m}))
        return kSwappedLine;
    if (!m.IsZero() && both({Neg(m), C}))
        return SlopeSignSentence(m);
    // A fraction's steps to the right and up or down, swapped or one of them lost.
    if (const auto inverse = Inverse(m); m.Den() != 1 && inverse && both({*inverse, C}))
        return "Zähler und Nenner sind vertauscht: " + StepsOf(m);
    // Finds the points set with one step to the right instead of Den() steps: for m = 3/4 they lie
    // on a line with slope 3.
    if (m.Den() != 1 && both({*Rational::Make(m.Num(), 1), C}))
        return "Der Nenner der Steigung fehlt: " + StepsOf(m);
    if (!OnGraph(m, c, first) && !OnGraph(m, c, second) && OnGraph(m, c, Swapped(first)) && OnGraph(m, c, Swapped(second)))
        return kSwappedBoth;
    // A point that is already on the graph is skipped, even if its swapped twin lies there too.
    for (const TPoint point : {first, second})
        if (!OnGraph(m, c, point) && OnGraph(m, c, Swapped(point)))
            return kSwappedPoint;
    return {};
}

// The first two checks need both numbers to match; those for the upside-down slope, the rounded
// slope and the x-intercept look at one number alone.
std::string EquationMistake(const std::string &slope, const std::string &intercept, Rational X1, std::int32_t YA)
{
    const auto m = ReadExactNumber(slope), c = ReadExactNumber(intercept);
    const Rational C(YA);
    if (X1 != C && Is(m, C) && Is(c, X1))
        return kSwappedLine;
    // The intercept has to be right here, so that the sign is named only when it is the one thing
    // wrong.
    if (!X1.IsZero() && Is(m, Neg(X1)) && Is(c, C))
        return SlopeSignSentence(X1);
    // For a whole slope such as 2, typing 1/2 is not named, as the sentence speaks of a numerator
    // and a denominator.
    if (const auto inverse = Inverse(X1); X1.Den() != 1 && Is(m, inverse))
        return kUpsideDown;
    if (RoundedDecimal(slope, m, X1))
        return "\xE2\x80\x9E" + Trimmed(slope) + "\xE2\x80\x9C ist gerundet. Gib die Steigung genau an, am besten als Bruch.";
    if (!X1.IsZero() && Is(c, XIntercept(X1, C)))
        return kZero;
    return {};
}

std::string EquationTip(const std::string &slope, const std::string &intercept, Rational X1, std::int32_t YA)
{
    std::string tip;
    // The order of the list is the order in the tip. Empty sentences are passed over, so no stray
    // blanks appear between the others.
    for (const std::string &sentence : {EquationMistake(slope, intercept, X1, YA), NumberNote(slope), NumberNote(intercept)})
        if (!sentence.empty())
            tip += (tip.empty() ? "" : " ") + sentence;
    return tip;
}

std::string ProportionalMistake(Rational m, bool drawing, const std::string &slope, std::optional<TPoint> click)
{
    if (drawing) {
        // A click on the origin shows nothing about the slope, since y = m·x passes through it for
        // every m, and swapping its coordinates changes nothing.
        if (!click || AtOrigin(*click) || OnProportional(m, *click))
            return {};
        return OnProportional(m, Swapped(*click)) ? kSwappedPoint : std::string();
    }
    const auto typed = ReadExactNumber(slope);
    const auto inverse = Inverse(m);
    return inverse && *inverse != m && Is(typed, inverse) ? kUpsideDown : std::string();
}

namespace {
const std::string kBracketsForNegatives = "Setze negative Zahlen in Klammern: ";
const std::string kMinusBeforeBracket = "Das Minus vor der Klammer gilt für jeden Summanden in der Klammer.";

// "(−3)² = 9, aber −3² = −9."
std::string SquareOfNegative(std::int64_t v)
{
    // In the last number the sign is turned before the product, so v = −3 gives 3·(−3) = −9.
    return kBracketsForNegatives + Bracketed(v) + "² = " + NumberText(v * v) + ", aber " + NumberText(v) + "² = "
           + NumberText(-v * v) + ".";
}

// k·v taken as the digits of k and v side by side: 3x at x = 2 as 32.
bool SideBySide(std::int64_t k, std::int64_t v) { return k >= 1 && k <= 9 && v >= 0 && v <= 9; }
std::string SideBySideSentence(std::int64_t k, const char *name, std::int64_t v)
{
    return "Zwischen Zahl und Variable steht ein Malpunkt: " + std::to_string(k) + name + " heißt " + std::to_string(k)
           + "\xC2\xB7" + std::to_string(v) + " = " + std::to_string(k * v) + ", nicht " + std::to_string(k)
           + std::to_string(v) + ".";
}

// The mistake a wrong entry of one cell shows, empty when none fits.
std::string CellMistake(const TableTask &t, std::size_t term, std::int64_t x, std::int64_t y, std::int64_t value,
                        const std::string &entry)
{
    // Asks whether the entry would be right if the mistaken value v were the solution. A v equal
    // to the true value is refused, because then the mistake leaves no trace in the result.
    const auto is = [&](std::int64_t v) { return v != value && CellRight(entry, static_cast<std::int32_t>(v)); };
    const std::int64_t A = t.A, B = t.B, C = t.C, D = t.D;
    switch (t.terms) {
    case Level::Easy:
        // Takes the product out of the cell's value and puts the two digits in its place, leaving
        // the rest of the term as it is. With A = 3 and x = 2, 6 goes out and 32 comes in.
        // SideBySide keeps both to one digit, for which 10·A + x holds.
        if (term == 0 && SideBySide(A, x) && is(value - A * x + 10 * A + x))
            return SideBySideSentence(A, "x", x);
        if (term == 1 && SideBySide(C, y) && is(value - C * y + 10 * C + y))
            return SideBySideSentence(C, "y", y);
        return {};
    case Level::Medium:
        // (−2)³ taken as 2³: the sign lost; (−3)² taken as −3²: the brackets left out
        if (term == 0 && x < 0 && is(value - 2 * A * x * x * x))
            return "Eine negative Zahl hoch 3 ist negativ: " + Bracketed(x) + "³ = " + NumberText(x * x * x) + ".";
        if (term == 1 && y < 0 && is(value - 2 * C * y * y))
            return SquareOfNegative(y);
        // −7(y + 2) taken as −7y + 14
        if (term == 0 && B < 0 && is(value - 4 * B))
            return kMinusBeforeBracket;
        return {};
    case Level::Hard:
        if (term == 0) {
            // x − (−3) taken as x − 3; (x − y)² taken as x² − y²
            if (y < 0 && is(A * (x + y) * (x + y) + B * x))
                return "Eine negative Zahl abzuziehen heißt, ihren Betrag zu addieren: " + Bracketed(x) + " \xE2\x88\x92 "
                       + Bracketed(y) + " = " + NumberText(x) + " + " + std::to_string(-y) + " = " + NumberText(x - y)
                       + ".";
            if (is(A * (x * x - y * y) + B * x))
                return "Rechne zuerst die Klammer aus und quadriere dann ihren Wert: (x \xE2\x88\x92 y)² ist nicht "
                       "x² \xE2\x88\x92 y².";
            // −5·(−2) taken as −10
            if (B < 0 && x < 0 && is(value - 2 * B * x))
                return "Minus mal Minus ergibt Plus: " + NumberText(B) + "\xC2\xB7" + Bracketed(x) + " = "
                       + NumberText(B * x) + ".";
            return {};
        }
        // (−3)² taken as −3²; −(y + 4) taken as −y + 4
        if (x < 0 && is(value - 2 * C * x * x))
            return SquareOfNegative(x);
        // The right term subtracts D and the mistaken one adds it, so the two differ by 2·D.
        if (is(value + 2 * D))
            return kMinusBeforeBracket;
        return {};
    }
    return {};
}
} // namespace

std::string TableMistake(const TableTask &task, const std::array<TableRow, 3> &rows)
{
    // A task whose A is 0 gets no sentence, whatever the rows contain.
    if (task.A == 0)
        return {};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Rows are read from the top and the first term before the second, which decides which
        // wrong cell is named.
        const auto [x, y, entries, values] = ReadTableRow(task, rows[i]);
        for (std::size_t term = 0; term < 2; ++term) {
            const std::string &entry = *entries[term];
            if (IsBlank(entry) || CellRight(entry, values[term]))
                continue;
            // The search ends at the first wrong cell even when no known mistake explains it, so
            // the tip does not point to a later cell while an earlier one is wrong.
            const std::string mistake = CellMistake(task, term, x, y, values[term], entry);
            if (mistake.empty())
                return {};
            return "Zeile " + std::to_string(i + 1) + ", Term " + std::to_string(term + 1) + ": " + mistake;
        }
    }
    return {};
}
