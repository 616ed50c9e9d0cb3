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

bool NoTask(TPoint P, TPoint Q) { return Q.X == P.X; }

bool Is(const std::optional<Rational> &typed, const std::optional<Rational> &value)
{
    return typed && value && *typed == *value;
}

Rational Abs(Rational r) { return r.Num() < 0 ? Neg(r) : r; }

std::optional<Rational> Inverse(Rational r) { return Div(Rational(1), r); }

// Where the line y = m·x + c meets the x-axis; none for a line parallel to it.
std::optional<Rational> XIntercept(Rational m, Rational c)
{
    const auto zero = Div(Neg(c), m);
    return zero && *zero != c ? zero : std::nullopt;
}

std::string SlopeSignSentence(Rational m) { return m.Num() > 0 ? kRises : kFalls; }

// The pixel of the point with x and y swapped: both axes have the same scale.
TPoint Swapped(TPoint pixel)
{
    return {plane::kOriginX + (plane::kOriginY - pixel.Y), plane::kOriginY - (pixel.X - plane::kOriginX)};
}

} // namespace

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
    const std::optional<Rational> upsideDown = rise.IsZero() ? std::nullopt : Div(run, rise);
    if (fieldsSwapped || (upsideDown != m && Is(answer, upsideDown)))
        return kSwappedQuotient;

    const std::optional<Rational> quotient =
        numerator && denominator ? Div(*numerator, *denominator) : std::optional<Rational>();
    // The quotient written rightly, its sign lost in working it out.
    if (!m.IsZero() && Is(quotient, m) && Is(answer, Neg(m)))
        return "Bei " + NumberText(*numerator) + " : " + Bracketed(*denominator) + " ist das Ergebnis "
               + (m.Num() < 0 ? "negativ." : "positiv.");
    if (!m.IsZero() && (Is(quotient, Neg(m)) || Is(answer, Neg(m))))
        return kOppositeOrders;
    return {};
}

std::string TwoPointsMistake(TPoint P, TPoint Q, const std::string &slope, const std::string &intercept)
{
    if (NoTask(P, Q))
        return {};
    const Linear line = LineThroughPoints(P, Q);
    const auto m = ReadExactNumber(slope), c = ReadExactNumber(intercept);
    // The line through both points with x and y swapped.
    if (P.Y != Q.Y) {
        const Linear swapped = LineThroughPoints({P.Y, P.X}, {Q.Y, Q.X});
        if (swapped != line && Is(m, swapped.a) && Is(c, swapped.b))
            return kSwappedBoth;
    }
    if (line.a != line.b && Is(m, line.b) && Is(c, line.a))
        return kSwappedLine;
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
        const std::string rest = Trimmed(text.substr(1));
        if (!rest.empty() && rest[0] == '=')
            return ReadExactNumber(rest.substr(1));
    }
    return ReadExactNumber(text);
}

bool InterceptRight(TPoint P, TPoint Q, const std::string &answer)
{
    return !NoTask(P, Q) && InterceptTyped(answer) == LineThroughPoints(P, Q).b;
}

std::string InterceptTip(TPoint P, TPoint Q, const std::string &answer, Reveal reveal)
{
    if (NoTask(P, Q) || IsBlank(answer))
        return {};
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
    return Is(InterceptTyped(answer), XIntercept(line.a, line.b)) ? kZero : std::string();
}

std::string GraphMistake(std::int32_t m, std::int32_t c, int clicked, TPoint first, TPoint second)
{
    if (!ClickedPointsJudged(clicked, first, second) || (OnGraph(m, c, first) && OnGraph(m, c, second)))
        return {};
    // Both points on another line explain more than one point does.
    if (m != c && OnGraph(c, m, first) && OnGraph(c, m, second))
        return kSwappedLine;
    if (m != 0 && OnGraph(-m, c, first) && OnGraph(-m, c, second))
        return SlopeSignSentence(Rational(m));
    if (!OnGraph(m, c, first) && !OnGraph(m, c, second) && OnGraph(m, c, Swapped(first)) && OnGraph(m, c, Swapped(second)))
        return kSwappedBoth;
    for (const TPoint point : {first, second})
        if (!OnGraph(m, c, point) && OnGraph(m, c, Swapped(point)))
            return kSwappedPoint;
    return {};
}

std::string EquationMistake(const std::string &slope, const std::string &intercept, std::int32_t X1,
                            std::int32_t YA)
{
    const auto m = ReadExactNumber(slope), c = ReadExactNumber(intercept);
    if (X1 != YA && Is(m, Rational(YA)) && Is(c, Rational(X1)))
        return kSwappedLine;
    if (X1 != 0 && Is(m, Neg(Rational(X1))) && Is(c, Rational(YA)))
        return SlopeSignSentence(Rational(X1));
    if (X1 != 0 && Is(c, XIntercept(Rational(X1), Rational(YA))))
        return kZero;
    return {};
}

std::string EquationTip(const std::string &slope, const std::string &intercept, std::int32_t X1, std::int32_t YA)
{
    std::string tip;
    for (const std::string &sentence : {EquationMistake(slope, intercept, X1, YA), NumberNote(slope), NumberNote(intercept)})
        if (!sentence.empty())
            tip += (tip.empty() ? "" : " ") + sentence;
    return tip;
}

std::string ProportionalMistake(Rational m, bool drawing, const std::string &slope, std::optional<TPoint> click)
{
    if (drawing) {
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
    const auto is = [&](std::int64_t v) { return v != value && CellRight(entry, static_cast<std::int32_t>(v)); };
    const std::int64_t A = t.A, B = t.B, C = t.C, D = t.D;
    switch (t.terms) {
    case Level::Easy:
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
                return "Eine negative Zahl abziehen heißt ihren Betrag addieren: " + Bracketed(x) + " \xE2\x88\x92 "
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
        if (is(value + 2 * D))
            return kMinusBeforeBracket;
        return {};
    }
    return {};
}
} // namespace

std::string TableMistake(const TableTask &task, const std::array<TableRow, 3> &rows)
{
    if (task.A == 0)
        return {};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto [x, y, entries, values] = ReadTableRow(task, rows[i]);
        for (std::size_t term = 0; term < 2; ++term) {
            const std::string &entry = *entries[term];
            if (IsBlank(entry) || CellRight(entry, values[term]))
                continue;
            const std::string mistake = CellMistake(task, term, x, y, values[term], entry);
            if (mistake.empty())
                return {};
            return "Zeile " + std::to_string(i + 1) + ", Term " + std::to_string(term + 1) + ": " + mistake;
        }
    }
    return {};
}
