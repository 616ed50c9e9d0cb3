/*
 * Judges clicked pixels and typed numbers against a line and words the result in German. Clicks
 * are compared as integers in hundredths of a unit, typed numbers by exact value through
 * ReadExactNumber, so rounding never decides. Each verdict sentence has a yes/no partner that
 * applies the same tests; change both together, or the text and the result disagree. No state is
 * kept: the caller passes in the clicks.
 */
#include "rules/graph.h"

#include "helpers/exactnumber.h"
#include "helpers/plane.h"
#include "helpers/text.h"
#include "rules/notation.h"
#include "rules/slope.h"

#include <cstdlib>

namespace {
// How far a clicked point may lie above or below the graph: 0.2 units, in hundredths.
constexpr std::int64_t kToleranceHundredths = 20;

// Asks for the second click in ClickedPointsVerdict and for the only one in
// ProportionalPointVerdict.
const char kOnePointMissing[] = "Klicke noch einen Punkt auf der Geraden an";
const char kTooClose[] = "Die beiden Punkte liegen zu dicht beieinander. Klicke zwei Punkte der Geraden an, die "
                         "mindestens eine Einheit auseinanderliegen.";
const char kTwoPointsMissing[] = "Klicke noch zwei Punkte auf der Geraden an";

// What a typed number says beside "richtig" or "falsch": nothing when it was
// read, else why it could not be.
std::string Entry(const std::string &typed, const std::optional<Rational> &value, Rational expected)
{
    // Only a number that could be read is compared; otherwise the answer is wrong and the reason
    // is added.
    if (value)
        return *value == expected ? " ist richtig" : " ist falsch";
    return IsBlank(typed) ? " ist falsch (keine Eingabe)" : " ist falsch (Eingabe nicht lesbar)";
}

__int128 Abs(__int128 v) { return v < 0 ? -v : v; }
} // namespace

bool OnLine(const Linear &line, TPoint pixel)
{
    // |a·x + b − y| < 0.2 in hundredths, multiplied by the common denominator d of
    // a = p/d and b = r/d: |p·x + r·100 − d·y| < d·20. 128 bits hold every product
    // for the fractions of a task.
    const Rational a = line.a, b = line.b;
    // d must be positive, or multiplying by it would turn the inequality round. With a = 1/2 and b
    // = 1/3, d = 6, p = 3 and r = 2; at (2, 1.5) the sum is 600 + 200 − 900 = −100, and 100 < 120
    // puts the point on the line.
    const __int128 d = __int128{a.Den()} * b.Den();
    const __int128 p = __int128{a.Num()} * b.Den(), r = __int128{b.Num()} * a.Den();
    const __int128 x = plane::HundredthsX(pixel.X), y = plane::HundredthsY(pixel.Y);
    return Abs(p * x + r * 100 - d * y) < d * kToleranceHundredths;
}

bool OnGraph(Rational m, std::int32_t c, TPoint pixel) { return OnLine({m, Rational(c)}, pixel); }

std::string PointsVerdict(Rational m, std::int32_t c, TPoint first, TPoint second)
{
    return std::string(OnGraph(m, c, first) ? "Der 1. Punkt ist richtig" : "Der 1. Punkt ist falsch")
           + (OnGraph(m, c, second) ? " und 2. Punkt ist richtig" : " und der 2. Punkt ist falsch");
}

bool PointsTooClose(TPoint first, TPoint second)
{
    const __int128 dx = plane::HundredthsX(first.X) - plane::HundredthsX(second.X);
    const __int128 dy = plane::HundredthsY(first.Y) - plane::HundredthsY(second.Y);
    // Squared distances avoid a root. Differences of 60 and 80 hundredths give 3600 + 6400 =
    // 10000, exactly one unit, which is far enough.
    return dx * dx + dy * dy < 100 * 100;
}

bool ClickedPointsJudged(int clicked, TPoint first, TPoint second)
{
    return clicked >= 2 && !PointsTooClose(first, second);
}

std::string ClickedPointsVerdict(Rational m, std::int32_t c, int clicked, TPoint first, TPoint second)
{
    // The number of clicks is tested first, because first and second mean nothing until they have
    // been clicked.
    if (clicked <= 0)
        return kTwoPointsMissing;
    if (clicked == 1)
        return kOnePointMissing;
    if (PointsTooClose(first, second))
        return kTooClose;
    return PointsVerdict(m, c, first, second);
}

bool ClickedPointsRight(Rational m, std::int32_t c, int clicked, TPoint first, TPoint second)
{
    return ClickedPointsJudged(clicked, first, second) && OnGraph(m, c, first) && OnGraph(m, c, second);
}

std::string EquationVerdict(const std::string &slope, const std::string &intercept, Rational X1, std::int32_t YA)
{
    // An empty optional equals no number, so blank or unreadable text counts as wrong without a
    // test of its own.
    return std::string(ReadExactNumber(slope) == X1 ? "Die Steigung ist richtig" : "Die Steigung ist falsch")
           + (ReadExactNumber(intercept) == Rational(YA) ? " und der y-Achsenabschnitt ist richtig"
                                                         : " und der y-Achsenabschnitt ist falsch");
}

bool EquationRight(const std::string &slope, const std::string &intercept, Rational X1, std::int32_t YA)
{
    return ReadExactNumber(slope) == X1 && ReadExactNumber(intercept) == Rational(YA);
}

std::string NumberNote(const std::string &typed)
{
    if (IsBlank(typed))
        return {};
    const auto value = ReadExactNumber(typed);
    if (!value)
        return "\xE2\x80\x9E" + Trimmed(typed) + "\xE2\x80\x9C ist keine Zahl.";  // „…“
    // A fraction not in lowest terms: "4/2", "6/4"; its reduced form differs in its digits.
    const std::size_t slash = typed.find('/');
    if (slash == std::string::npos)
        return {};
    const auto numerator = ReadExactNumber(typed.substr(0, slash));
    // Reducing a fraction changes a nonzero numerator: "4/2" has 4 against 2 and gets the note,
    // "3/4" has 3 against 3 and does not. The negated comparison keeps a sign that moved out of
    // the denominator from looking like a reduction. A numerator of 0 gets no note.
    if (numerator && *numerator != Rational() && numerator->Num() != value->Num() && Neg(*numerator).Num() != value->Num())
        return "K\xC3\xBCrze noch: " + NumberText(*value) + ".";
    return {};
}

Linear LineThroughPoints(TPoint P, TPoint Q)
{
    const Rational m = SlopeThrough(P, Q);
    // Solves P.Y = m·P.X + c for c: P = (2, 5) with slope 3/2 gives 5 − 3 = 2. Both results are
    // dereferenced unchecked, so the coordinates must be small enough not to overflow.
    const Rational c = *Sub(Rational(P.Y), *Mul(m, Rational(P.X)));
    return {m, c};
}

std::string TwoPointsVerdict(TPoint P, TPoint Q, const std::string &slope, const std::string &intercept)
{
    const Linear line = LineThroughPoints(P, Q);
    return "Die Steigung" + Entry(slope, ReadExactNumber(slope), line.a) + " und der y-Achsenabschnitt"
           + Entry(intercept, ReadExactNumber(intercept), line.b);
}

bool TwoPointsRight(TPoint P, TPoint Q, const std::string &slope, const std::string &intercept)
{
    const Linear line = LineThroughPoints(P, Q);
    return ReadExactNumber(slope) == line.a && ReadExactNumber(intercept) == line.b;
}

std::string ProportionalSlopeVerdict(Rational m, const std::string &slope)
{
    return "Die Steigung" + Entry(slope, ReadExactNumber(slope), m);
}

bool ProportionalSlopeRight(Rational m, const std::string &slope) { return ReadExactNumber(slope) == m; }

bool OnProportional(Rational m, TPoint pixel) { return OnGraph(m, 0, pixel); }

bool AtOrigin(TPoint pixel)
{
    // The region is a square, not a circle: (0.15, 0.15) is inside, while a distance of exactly
    // 0.2 in either direction is outside.
    return std::llabs(plane::HundredthsX(pixel.X)) < kToleranceHundredths
           && std::llabs(plane::HundredthsY(pixel.Y)) < kToleranceHundredths;
}

std::string ProportionalPointVerdict(Rational m, std::optional<TPoint> click)
{
    if (!click)
        return kOnePointMissing;
    // Must come before the line test, since the origin itself satisfies y = m·x for every m.
    if (AtOrigin(*click))
        return "Jede Ursprungsgerade geht durch den Ursprung: klicke einen anderen Punkt der Geraden an";
    return OnProportional(m, *click) ? "Der Punkt ist richtig" : "Der Punkt ist falsch";
}

bool ProportionalPointRight(Rational m, std::optional<TPoint> click)
{
    // The test for a click comes first because the other two dereference it.
    return click && !AtOrigin(*click) && OnProportional(m, *click);
}
